/*
 * Tests the RC71 form at three levels: the calculation, the checks and filing records, and the
 * page that shows them. The calculation pays 85 % of the first 300 of a refund and 95 % of the
 * rest, then derives the fee and the amount left after the taxes. The page tests enter values as a
 * user would and read back what the calculation made of them, which is why this program needs the
 * widget application of QTEST_MAIN.
 */
#include "forms/RC71/CTaxData_RC71.h"
#include "forms/RC71/TaxForm_RC71.h"
#include "framework/filing/Netfile.h"
#include "tests/support/Gui.h"

namespace {

const QString key = "RC71";
const QString badDate = "Client certification date at line 6509 is not valid.";
const QString badCode = "Discounter code should be 8 digits.";

} // namespace

class tst_RC71 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // 85 % of 300 and 95 % of 700
        QTest::newRow("both tiers") << Values{{"fld_6505_orig", 1000}, {"fld_6507", 1}, {"fld_name", "Ada"}}
                                    << Values{{"fld_6505", 1000}, {"fld_085part", 255}, {"fld_095part", 665},
                                              {"fld_b", 920},     {"fld_6507", 920},    {"fld_e", 920},
                                              {"fld_f", 80},      {"fld_year", "2024"}, {"fld_discounter_name", "Ada"}};
        // 200 stays within the first tier: 85 % is 170, the second tier is 0 and the fee is 200 -
        // 170 = 30.
        QTest::newRow("first tier only") << Values{{"fld_6505_orig", 200}}
                                         << Values{{"fld_085part", 170}, {"fld_095part", 0}, {"fld_f", 30}};
        // An adjustment above the refund is cut to the refund, so the balance stops at 0 instead
        // of going negative.
        QTest::newRow("adjustment capped") << Values{{"fld_6505_orig", 1000}, {"fld_6505_d1", 1500}}
                                           << Values{{"fld_6505_d1", 1000}, {"fld_6505", 0}, {"fld_6507", 0}};
        // A negative adjustment raises the refund to 1,100, which gives 255 + 95 % of 800 = 1,015.
        QTest::newRow("negative adjustment")
            << Values{{"fld_6505_orig", 1000}, {"fld_6505_d1", -100}} << Values{{"fld_6505", 1100}, {"fld_b", 1015}};
        // An override is held between the calculated minimum and the full refund: 500 is raised to
        // 920, 950 stands and 1,200 is cut to 1,000. The fee follows as the remainder: 80, 50 and
        // 0.
        for (const auto& [entered, owed] : {std::pair(500, 920), {950, 950}, {1200, 1000}}) {
            QTest::addRow("override of %d", entered)
                << Values{{"fld_6505_orig", 1000}, {"fld_overwrite_6507", true}, {"fld_6507", entered}}
                << Values{{"fld_6507", owed}, {"fld_f", 1000 - owed}};
        }
        // The payment is 85 and the taxes add up to 100, so fld_e becomes -15; it is not stopped
        // at zero.
        QTest::newRow("taxes above box C")
            << Values{{"fld_6505_orig", 100}, {"fld_gst", 10}, {"fld_hst", 20}, {"fld_qst", 30}, {"fld_pst", 40}}
            << Values{{"fld_d", 100}, {"fld_e", -15}};
        // Negative GST, HST and PST are reset to 0 before the sum, so the total is the QST alone.
        QTest::newRow("only the QST may be negative")
            << Values{{"fld_gst", -1}, {"fld_hst", -2}, {"fld_qst", -5}, {"fld_pst", -3}}
            << Values{{"fld_gst", 0}, {"fld_hst", 0}, {"fld_qst", -5}, {"fld_pst", 0}, {"fld_d", -5}};
        QTest::newRow("print texts") << Values{{"fld_ws_ESignedDate", "2011-01-01T08:05:09"}}
                                     << Values{{"fld_printSignDate", "20110101"}, {"fld_printSignTime", "080509"}};
        // One second before 2011 the signature date is cleared, and both print texts are emptied
        // with it.
        QTest::newRow("signed too long ago")
            << Values{{"fld_ws_ESignedDate", "2010-12-31T23:59:59"}, {"fld_printSignDate", "x"}}
            << Values{{"fld_ws_ESignedDate", QJsonValue()}, {"fld_printSignDate", ""}, {"fld_printSignTime", ""}};
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        addValidationColumns();
        // These two rows mark the boundary: the first second of the tax year 2024 is accepted, the
        // last one of 2023 is not.
        QTest::newRow("signed in the tax year")
            << example(key, {{"fld_ws_ESignedDate", "2024-01-01T00:00:00"}}) << QStringList();
        QTest::newRow("signed before it")
            << example(key, {{"fld_ws_ESignedDate", "2023-12-31T23:59:59"}}) << QStringList{badDate};
        QTest::newRow("long code") << example(key, {{"fld_code", "123456789"}}) << QStringList{badCode};
        QTest::newRow("neither") << Values{{"fld_ws_ESignedDate", QJsonValue()}} << QStringList{badDate, badCode};
    }

    void validates() { checkValidation(key); }

    void files()
    {
        // 1,850.40 - 50.40; 255 + 95 % of 1,500
        QCOMPARE(run(key, example(key)).records(), QStringList({"65050=1800.00", "65070=1680.00", "65090=20250314"}));
    }

    void checksAndFilesOnlyWhenAsked()
    {
        CTaxData_RC71 form;
        std::list<CString> messages{"earlier"};
        // The argument 2 skips the checks and returns 0, although the list already holds a
        // message.
        QCOMPARE(form.Validate(2, messages), 0);
        QCOMPARE(form.Validate(1, messages), 1);

        CString records;
        NetfileGenObjParamStru state(records);
        // WriteNetfile follows the same rule: called with 2, it adds nothing to the string behind
        // state.
        form.WriteNetfile(2, state);
        QVERIFY(records.isEmpty());
    }

    void pageShowsWhatTheCalculationMakesOfAnEntry()
    {
        OpenForm form(key, {{"fld_6505_orig", 2000}});
        form.enter("fld_6505_d1", "1,000");
        // Without the override the typed 950 is replaced by the calculated 920, as the balance is
        // 2,000 - 1,000. Once the box is ticked the same entry stands, so it has to be typed again
        // after the click.
        form.enter("fld_6507", "950");
        QCOMPARE(form.shown("fld_6507"), "920.00");
        form.click("fld_overwrite_6507");
        form.enter("fld_6507", "950");
        QCOMPARE(form.shown("fld_f"), "50.00");
    }

    void buttonsAskForTheSignature()
    {
        CTaxData_RC71 form;
        const QStringList buttons{"btnRC71_REQ_ESIGN", "btnRC71_GET_ESIGN"};
        QCOMPARE(eventsOfButtons(TaxForm_RC71_tab1(1, &form, nullptr), buttons), QList<int>({1871, 1872}));
        // A page built by name, or one without a form, is expected to send no events.
        QCOMPARE(eventsOfButtons(TaxForm_RC71_tab1("byName", &form, nullptr), buttons), QList<int>());
        QCOMPARE(eventsOfButtons(TaxForm_RC71_tab1(1, nullptr, nullptr), buttons), QList<int>());
    }
};

QTEST_MAIN(tst_RC71)
#include "tst_RC71.moc"
