/*
 * Follows a capital gains deduction through the yearly limits and a chain of blocks, each switched
 * on by a Yes or No and passing a running result to the next, down to the final claim. The data
 * functions pair answers and amounts with expected values for checkCalculation. answering keeps
 * the limits high, so that a row tests the blocks unless it lowers a limit itself. The remaining
 * tests check that corrections last on an open form, and that the pages agree with the calculation
 * and the field list.
 */
#include "forms/T657New/TaxData_T657New.h"
#include "framework/widgets/DoubleLineEdit.h"
#include "host/core/Paper.h"
#include "tests/support/Gui.h"

#include <QLabel>
#include <QRadioButton>

namespace {

const QString key = "T657New";
const QString claim = "fld_CapGainDeduction_Final";
// The letters of the questions in block order. The last two, y and z, switch on blocks 3r and 3s.
const QString everyBlock = "abcdefghijklmnopqyz";
// These match the numbers of the radio buttons: fld_bPart3z_0 is the Yes of question z and
// fld_bPart3z_1 its No.
constexpr int yes = 0;
constexpr int no = 1;
constexpr int unanswered = -1;

/// Yes to the questions of those letters, under gains limits of 5,000,000 unless the values lower them.
Values answering(const QString& letters, Values values = {})
{
    for (const QChar letter : letters)
        values.insert(QString("fld_bPart3") + letter, yes);
    // The default is taken only when no number was given, so a row can still set an explicit 0.
    // Half of 20,000,000 is well above the 5,000,000 of fld_5, which therefore decides the limit.
    values.insert("fld_FromSch3", values.value("fld_FromSch3").toDouble(20'000'000));
    values.insert("fld_5", values.value("fld_5").toDouble(5'000'000));
    return values;
}

} // namespace

class tst_T657New : public QObject
{
    Q_OBJECT

private slots:
    void calculatesTheLimits_data()
    {
        addCalculationColumns();
        // Line k adds what remains of b, d and f after c, e and g, then h and j, and subtracts i:
        // 1,000 + 300 + 200 + 60 + 50 - 10 + 5 = 1,605.
        QTest::newRow("Chart 2") << Values{{"fld_a", 1000}, {"fld_b", 400}, {"fld_d", 300}, {"fld_f", 90},
                                           {"fld_h", 50},   {"fld_i", 10},  {"fld_j", 5}}
                                 << Values{{"fld_c", 100}, {"fld_e", 100}, {"fld_g", 30}, {"fld_k", 1605}};
        // The -100 in line b becomes 0 and adds nothing. Line k may go negative: 100 less a third
        // of it, less 100, is -33.33.
        QTest::newRow("line b has a floor and line k none")
            << Values{{"fld_b", -100}, {"fld_d", 100}, {"fld_i", 100}}
            << Values{{"fld_b", 0}, {"fld_c", 0}, {"fld_k", -100.0 / 3}};
        // Line 8 is the lesser of 172,000 and 177,000. Part 3 gives 33,500 + 172,000, which line 14 cuts down.
        QTest::newRow("the example") << example(key)
                                     << Values{{"fld_FromT2017", 64'000},
                                               {"fld_3", 344'000},
                                               {"fld_line5minusline6", 177'000},
                                               {"fld_EglTaxCapGain", 172'000},
                                               {"fld_9", 4'500},
                                               {"fld_24", 7'000},
                                               {"fld_AnualGainLimit", 165'000},
                                               {"fld_CumElgTaxCapGain", 275'050},
                                               {"fld_27", 101'450.5},
                                               {"fld_CumGainLimit", 173'599.5},
                                               {"fld_QFFPLatest_result", 205'500},
                                               {claim, 165'000}};
        // The calculation writes over entries that break its rules: 120 is raised to the 160 of
        // the yearly limit, and 2,500 is cut to 2,000. Differences that would be negative come out
        // as 0.
        QTest::newRow("entries corrected") << Values{{"fld_FromSch3", 400}, {"fld_5", 180}, {"fld_line176S3", 40},
                                                     {"fld_Line25300", 30}, {"fld_9b", 50}, {"fld_CapGainTo2014", 120},
                                                     {"fld_21", 2500}}
                                           << Values{{"fld_9", 0},
                                                     {"fld_AnualGainLimit", 160},
                                                     {"fld_CapGainTo2014", 160},
                                                     {"fld_21", 2000},
                                                     {"fld_CumGainLimit", 0}};
        QTest::newRow("losses above the gains") << Values{{"fld_Line21700", 10}} << Values{{"fld_AnualGainLimit", 0}};
    }

    void calculatesTheLimits() { checkCalculation(key); }

    void chainsTheBlocks_data()
    {
        addCalculationColumns();
        // Without a Yes the claim is 0, and amounts left over in a block, such as the two 9s, are
        // cleared. Half of box 30 is still shown as the gain, 40 of 80, but does not reach the
        // block's amounts. Some questions are set to No while others stay unanswered.
        QTest::newRow("nothing answered") << answering("", {{"t2017Line6", 100},
                                                            {"fld_j", 7},
                                                            {"fld_in2016_fldk", 9},
                                                            {"fld_in2016_T2017_LineB", 9},
                                                            {"fld_t3box30_in2019", 80}})
                                          << Values{{"fld_bPart3a", no},           {"fld_bPart3l", no},
                                                    {"fld_bPart3m", unanswered},   {"fld_bPart3z", unanswered},
                                                    {"fld_in2016_fldk", 0},        {"fld_in2016_GainAvail", 0},
                                                    {"fld_in2016_T2017_LineB", 0}, {"fld_2019_gain", 40},
                                                    {"fld_in2019_amt2", 0},        {claim, 0}};
        // 3a adds 1,100, 3b 2,100, and each later year 3,100 and half of its box 30. 3r adds half of 76,200.
        QTest::newRow("every yearly block")
            << answering("abdfhjlnpy", {{"t2017Line3", 2000},
                                        {"t2017Line7", 4000},
                                        {"t2017Line6", 6000},
                                        {"t2017Line11", 200},
                                        {"fld_t3box30_in2019", 2},
                                        {"fld_t3box30_in2020", 4},
                                        {"fld_t3box30_in2021", 8},
                                        {"fld_t3box30_in2022", 16},
                                        {"sch3Line10700", 10'000},
                                        {"sch3Line11000", 20'000},
                                        {"sch3Line12400", 40'000}})
            << Values{{"fld_in2014_amt2", 1100},     {"fld_in2015_result", 3200},   {"fld_in2016_result", 6300},
                      {"fld_in2017_result", 9400},   {"fld_in2018_result", 12'500}, {"fld_in2019_result", 15'601},
                      {"fld_in2020_result", 18'703}, {"fld_in2021_result", 21'807}, {"fld_in2022_result", 24'915},
                      {"fld_latest_F110S3", 20'000}, {"fld_latest_result", 63'015}, {claim, 63'015}};
        // Each adds 3,000 and half of its box 30, and is then cut back to those same gains. 3s is not cut back.
        QTest::newRow("every farm block") << answering("cegikmoqz", {{"t2017Line6", 6000},
                                                                     {"fld_QFFPt3box30_in2019", 2},
                                                                     {"fld_QFFPt3box30_in2020", 4},
                                                                     {"fld_QFFPt3box30_in2021", 8},
                                                                     {"fld_QFFPt3box30_in2022", 16},
                                                                     {"sch3Line10700", 10'000},
                                                                     {"sch3Line11000", 20'000},
                                                                     {"sch3Line12400", 40'000}})
                                          << Values{{"fld_20150420_amt3", 3000},
                                                    {"fld_QFFP2016_amt3", 6000},
                                                    {"fld_QFFP2017_amt3", 6000},
                                                    {"fld_QFFP2018_result", 3000},
                                                    {"fld_QFFP2019_result", 3001},
                                                    {"fld_QFFP2020_result", 3002},
                                                    {"fld_QFFP2021_result", 3004},
                                                    {"fld_QFFP2022_amt3", 6012},
                                                    {"fld_QFFP2022_result", 3008},
                                                    {"fld_QFFPLatest_F110S3", 20'000},
                                                    {claim, 36'008}};
        // 3a gives half of 2,000. The farm block of 2015 does not apply and its own result is 0,
        // yet the 1,000 must reach the next block, so the running result is kept apart from a
        // block's own.
        QTest::newRow("blocks that do not apply pass the result on") << answering("a", {{"t2017Line3", 2000}})
                                                                     << Values{{"fld_in2015_result", 1000},
                                                                               {"fld_20150420_amt3", 1000},
                                                                               {"fld_20150420_result", 0},
                                                                               {"fld_in2016_LastResult", 1000},
                                                                               {claim, 1000}};
        // 3j does not apply, so its own result of 1,000 - 300 is not the running one.
        QTest::newRow("a farm block carries its yearly block's result")
            << answering("a", {{"t2017Line3", 2000}, {"fld_t3box30_in2019", -600}})
            << Values{{"fld_QFFP2019_LastResult", 700}, {"fld_in2020_LastResult", 1000}};
        // The 405,000 already deducted exhausts 3a completely, but the higher maximum of 3b leaves
        // 1,800. That caps its gain, half of 10,000, and becomes the claim.
        QTest::newRow("previous deductions use up the maximum")
            << answering("ab", {{"fld_j", 405'000}, {"t2017Line11", 10'000}})
            << Values{
                   {"fld_in2014_fldk", 405'000}, {"fld_in2014_GainAvail", 0}, {"fld_in2015_amt2", 1800}, {claim, 1800}};
        // Half of the 100,000 is both what the block adds and what it is cut back to, so the
        // result is 50,000 without any other gain.
        QTest::newRow("box 30 alone in a farm block") << answering("k", {{"fld_QFFPt3box30_in2019", 100'000}})
                                                      << Values{{"fld_QFFP2019_gain", 50'000},
                                                                {"fld_QFFP2019_amt3", 50'000},
                                                                {"fld_QFFP2019_result", 50'000},
                                                                {claim, 50'000}};
        // The block still shows a result, the running 1,000 cut back to its gain of 300. As it
        // does not apply, that result is not passed on, and the claim stays at 1,000.
        QTest::newRow("the same, answered No")
            << answering("a", {{"t2017Line3", 2000}, {"fld_QFFPt3box30_in2019", 600}})
            << Values{{"fld_QFFP2019_amt2", 0}, {"fld_QFFP2019_result", 300}, {claim, 1000}};
        // The negative amount remains visible on its own line, but the total built from it stops
        // at 0. Otherwise every later block would reduce the 1,000 from 3a.
        QTest::newRow("a negative total takes nothing away")
            << answering("adfhjlnpy", {{"t2017Line3", 2000}, {"t2017Line6", -400}})
            << Values{
                   {"fld_in2016_T2017_LineB", -400}, {"fld_in2016_amt1_a", 0}, {"fld_latest_amt1", 0}, {claim, 1000}};
        // With one source there is no sum to floor: half of -400 is carried as -200, and only the
        // block's result stops at 0.
        QTest::newRow("a single source stays negative") << answering("cz", {{"t2017Line6", -400}})
                                                        << Values{{"fld_20150420_amt1", -200},
                                                                  {"fld_20150420_amt3", -200},
                                                                  {"fld_20150420_result", 0},
                                                                  {"fld_QFFPLatest_amt1_a", 0}};
        // The explicit 0 keeps out the large default gain, so the yearly limit has to come from
        // the reserves alone: half of 3,000 + 1,000 is 2,000.
        QTest::newRow("a reserve alone gives a claim")
            << answering("b", {{"fld_FromSch3", 0}, {"t2017Line7", 3000}, {"t2017Line11", 1000}})
            << Values{{"fld_FromT2017", 4000}, {claim, 2000}};
    }

    void chainsTheBlocks() { checkCalculation(key); }

    /// 3d has 12,088 left of its maximum, and 3e 100,000. One of the three amounts at a time falls short of 12,088.
    void forcesAFarmBlockToNo_data()
    {
        addCalculationColumns();
        // The tolerance lies between these two values: 0.008 below 12,088 leaves the Yes of 3e
        // standing, and 0.01 below turns it into No.
        for (const auto& [shortfall, forced] : {std::pair(0.008, false), {0.01, true}}) {
            const double amount = 12'088 - shortfall;
            const std::map<QString, Values> cases{
                {"line 14", {{"t2017Line6", 60'000}, {"fld_5", amount}, {"fld_13", 1000}}},
                {"line 31", {{"t2017Line6", 60'000}, {"fld_26", 5'000'000 - amount}}},
                {"line 64", {{"t2017Line6", 2 * amount}}}};
            // Taken as a copy, because values is extended below while cases is const.
            for (auto [line, values] : cases) {
                // With 400,000 deducted before, both 3d and 3e still have room, which is where the
                // 12,088 and the 100,000 come from.
                values.insert("fld_j", 400'000);
                QTest::addRow("%s short by %g", qPrintable(line), shortfall)
                    << answering("de", values)
                    << Values{{"fld_bPart3e", forced ? no : yes},
                              {"fld_QFFP2016_GainAvail", forced ? 0 : 100'000},
                              {"fld_in2017_LastResult", line == "line 64" ? amount
                                                        : forced          ? 12'088
                                                                          : 30'000}};
            }
        }
        // The calculation can also set No where nothing was answered: question z changes here,
        // while q stays open.
        QTest::newRow("unanswered") << answering("y") << Values{{"fld_bPart3z", no}, {"fld_bPart3q", unanswered}};
    }

    void forcesAFarmBlockToNo() { checkCalculation(key); }

    /// Part 3 allows 1,000.
    void boundsTheClaim_data()
    {
        addCalculationColumns();
        const auto add = [](const char* name, Values values, double expected) {
            // Half of this gain is the 1,000 that every row below starts from; it replaces a value
            // given for the same field.
            values.insert("sch3Line10700", 2000);
            QTest::newRow(name) << answering("y", values) << Values{{claim, expected}};
        };
        const QString overwrite = "fld_Overwrite_Final";
        // Without the override the entered 400 is replaced by the calculated 1,000.
        add("an entry without the override", {{claim, 400}}, 1000);
        add("line 14", {{"fld_5", 700}, {"fld_13", 5000}}, 700);
        // 5,000,000 - 4,999,400 leaves a cumulative limit of 600.
        add("line 31", {{"fld_26", 4'999'400}}, 600);
        // The override can only lower the claim. An entry is kept up to the smallest of the limits
        // and the Part 3 result, and a negative one becomes 0.
        add("a lower entry", {{overwrite, true}, {claim, 400}}, 400);
        add("a higher entry", {{overwrite, true}, {claim, 1000.01}}, 1000);
        add("an entry above a limit", {{overwrite, true}, {claim, 900}, {"fld_5", 700}}, 700);
        add("a negative entry", {{overwrite, true}, {claim, -5}}, 0);

        // 3r and 3s both count the gains of line 11000: 485,595 - k and 500,000 - k, above the lifetime maximum.
        for (const auto& [before, expected] : {std::pair(0, 500'000), {100'000, 400'000}}) {
            // The gain of 800,000 fills both maxima, and earlier deductions reduce each of them:
            // with 100,000 before, 385,595 + 400,000 = 785,595. The claim must still stop at the
            // 400,000 left of the lifetime maximum.
            QTest::addRow("3r and 3s, with %d deducted before", before)
                << answering("yz", {{"sch3Line11000", 1'600'000}, {"fld_5", 800'000}, {"fld_j", before}})
                << Values{{"fld_QFFPLatest_result", 985'595 - 2 * before}, {claim, expected}};
        }
        // Every block takes in the reserve of line 6, and 3s on its own would allow 500,000.
        QTest::newRow("a reserve in every block")
            << answering(everyBlock, {{"t2017Line6", 2'000'000}}) << Values{{claim, 500'000}};
    }

    void boundsTheClaim() { checkCalculation(key); }

    void whatTheCalculationCorrectsStaysCorrected()
    {
        // After 400,000 deducted before, 3r has 85,595 available and 3s 100,000. Half of 180,000
        // is a gain of 90,000, enough for the Yes of question z to stand at first.
        OpenForm form(key, answering("yz", {{"fld_j", 400'000}, {"sch3Line11000", 180'000}}));
        const auto isChosen = [&](const char* name) {
            return qobject_cast<QRadioButton*>(form.widget(name))->isChecked();
        };
        QVERIFY(isChosen("fld_bPart3z_0"));

        // The yearly limit is now too low for 3s, which turns its question to No.
        // fld_CapGainTo2014 was raised to the earlier limit of 5,000,000 and stays there when the
        // limit drops.
        form.enter("fld_5", "80,000"); // below the 85,595 that 3r has available
        QCOMPARE(form.shown("fld_CapGainTo2014"), "5,000,000.00");
        // Raising the limit again does not bring back the Yes, because the correction replaced the
        // answer itself. Only the 85,595 of 3r can be claimed.
        form.enter("fld_5", "90,000");
        QVERIFY(isChosen("fld_bPart3z_1"));
        QCOMPARE(form.shown(claim), "85,595.00");

        // Only a new click restores it. Both blocks together then exceed the yearly limit of
        // 90,000, which becomes the claim.
        form.click("fld_bPart3z_0");
        QCOMPARE(form.shown(claim), "90,000.00");
    }

    /// The maxima are stated twice, in the table of blocks and on the pages, and are updated by hand.
    void eachPagePrintsTheMaximumThatItsBlockUses()
    {
        TaxData_T657New form;
        // With every block on and no earlier deductions entered, the available amount of a block
        // is its whole maximum, the figure its page prints.
        for (const QChar letter : everyBlock)
            form.findField("fld_bPart3" + std::string(1, letter.toLatin1()))->setVariant(yes);
        form.fld_FromSch3 = form.fld_5 = form.t2017Line6 = form.t2017Line7 = 2'000'000; // no block is forced to No
        // The calculation has to run before the pages are opened, as the available amounts are
        // read from their editors below.
        form.Calculate01();

        QWidget owner;
        const std::vector<BaseTaxPage*> pages = openPages(form, owner);
        // The first two pages belong to no block; after them comes one page for each letter.
        QCOMPARE(int(pages.size()), 2 + everyBlock.size());
        for (auto page = pages.begin() + 2; page != pages.end(); ++page) {
            QStringList printed;
            for (const QLabel* label : (*page)->findChildren<QLabel*>()) {
                if (label->text().startsWith('$'))
                    printed << label->text();
            }
            // Here the dollar sign ends the pattern, so any field name ending in _GainAvail
            // matches. Comparing whole lists also fails a page that prints no maximum or more than
            // one.
            const auto available = (*page)->findChildren<DoubleLineEdit*>(QRegularExpression("_GainAvail$"));
            QCOMPARE(printed, QStringList('$' + available.value(0)->text()));
        }
    }

    void eachFieldIsOnThePagesOnceAndReadOnlyIfCalculated()
    {
        TaxData_T657New form;
        QWidget owner;
        std::vector<CField*> shown;
        for (const BaseTaxPage* page : openPages(form, owner)) {
            // Only direct children of a page are visited. A child named differently from its
            // field, such as a radio button with a number after the name, is skipped, so that a
            // field does not count twice.
            for (const QObject* child : page->children()) {
                CField* field = page->fieldOf(child);
                if (!field || child->objectName().toStdString() != field->name)
                    continue;
                shown.push_back(field);
                // Only amounts are checked for this property: a calculated one must be read-only
                // and an entered one must not be.
                if (const auto* amount = dynamic_cast<CFloatField*>(field))
                    QVERIFY2(child->property("readOnly") == amount->calculated, field->name.c_str());
            }
        }
        QCOMPARE(int(shown.size()), 253);
        // Compares the fields themselves and their order, so one that is absent, shown twice or
        // out of sequence fails even if the count is right.
        QVERIFY(shown == form.fields());
    }
};

QTEST_MAIN(tst_T657New)
#include "tst_T657New.moc"
