/*
 * Follows an investment credit from the entered expenditures to the claim, the carryback, the
 * refund and the balance carried forward. The data functions hand entered and expected values to
 * checkCalculation through the slots of the same name. Most rows start from the shared example or
 * from smallClaim, so that one changed entry explains the result. Other tests call the calculation
 * stages and Validate directly on the form data, compare the filed records, or type into open
 * pages.
 */
#include "forms/T2038New/TaxData_T2038New.h"
#include "tests/support/Gui.h"

namespace {

const QString key = "T2038New";

/// A refundable credit of 3,000 against a federal tax of 1,000: H = 1,000, and K = M = 2,000.
Values smallClaim(Values more)
{
    // Inserting replaces a value that is already there, so these two amounts hold whatever the
    // caller passes for the same fields.
    more.insert("fld_6712", 20000);
    more.insert("fld_F40600", 1000);
    return more;
}

} // namespace

class tst_T2038New : public QObject
{
    Q_OBJECT

private slots:
    void eachStageCalculatesItsOwnLines()
    {
        TaxData_T2038New form;
        form.fld_6712 = 20000;
        form.fld_F40600 = 1000;
        // Reads the result of each stage anew at every call. The zeros in the comparisons show
        // that a stage leaves the lines of the later stages alone: 3,000 is there after the first,
        // the claim of 1,000 only after the last.
        const auto lines = [&] { return QList<double>{form.fld_PartDLineF, form.fld_LessFandG, form.fld_ITC_claim}; };
        form.CalculateToLineC();
        QCOMPARE(lines(), QList<double>({3000, 0, 0}));
        form.CalculateToLineD();
        QCOMPARE(lines(), QList<double>({3000, 1000, 0}));
        form.CalculateToEnd(false);
        QCOMPARE(lines(), QList<double>({3000, 1000, 1000}));
    }

    void calculatesTheExample_data()
    {
        addCalculationColumns();
        // The 1 put into the calculated fld_6712_a must be overwritten. 6,000.06 + 300 + 1,800 and
        // the 125.55 that is filed as 67135 make 8,225.61.
        QTest::newRow("refundable credits")
            << example(key, {{"fld_6712_a", 1}})
            << Values{{"fld_6712_a", 6000.06}, {"fld_6715_a", 300}, {"fld_6714_a", 1800}, {"fld_a", 8225.61}};
        // The credits add up to line F: 840 + 975 + 3,250 + 80 + 135 = 5,280. The last two also
        // make the 215 of fld_RepaySRED.
        QTest::newRow("non-refundable credits")
            << example(key)
            << Values{{"fld_6717", 5600},     {"fld_67170_a", 840},  {"fld_67175", 3250}, {"fld_67175_a", 975},
                      {"fld_67180", 32500},   {"fld_67180_a", 3250}, {"fld_67184_a", 80}, {"fld_67185_a", 135},
                      {"fld_RepaySRED", 215}, {"fld_LineF", 5280}};
        // 180 + 140 = 320, and 320 + 925 = 1,245.
        QTest::newRow("recapture") << example(key)
                                   << Values{{"fld_6726a", 180},      {"fld_6713a", 140}, {"fld_PartCLine3", 320},
                                             {"fld_PartCLine7", 625}, {"fld_67197", 925}, {"fld_406", 1245}};
        // 8,225.61 + 5,280 = 13,505.61 is the credit before the other adjustments, which bring it
        // to 14,755.61. Each lesser-of line then compares that with a tax amount, 6,675 or 4,295.
        // The claim takes 6,675 here because amt_applies is not set.
        QTest::newRow("claim") << example(key)
                               << Values{{"fld_col_2", 8225.61},       {"fld_col_3", 5280},
                                         {"fld_PartDLine4", 13505.61}, {"fld_PartDLine5", 14905.61},
                                         {"fld_PartDLineF", 14755.61}, {"fld_AfterF41000", 7125},
                                         {"fld_AfterF41400", 6675},    {"fld_LessFandG", 6675},
                                         {"fld_after_F405S1", 6895},   {"fld_allowable_claim_AMT", 4295},
                                         {"fld_LessFandI", 4295},      {"fld_ITC_claim", 6675}};
        // 14,755.61 - 1,400 = 13,355.61 is available, of which the claim uses 6,675 - 1,400 =
        // 5,275, leaving 8,080.61. The entered year 1999 must be replaced.
        QTest::newRow("carryback") << example(key, {{"fld_6720_year", "1999"}})
                                   << Values{{"fld_PartELine1", 14755.61},
                                             {"fld_PartELine2", 1400},
                                             {"fld_CurYCreditAvail", 13355.61},
                                             {"fld_PartELine4", 6675},
                                             {"fld_PartELine5", 1400},
                                             {"fld_NotAllowedPart", 5275},
                                             {"fld_ITC_Avail_Carryback", 8080.61},
                                             {"fld_6720_year", "2021"},
                                             {"fld_6721_year", "2022"},
                                             {"fld_6722_year", "2023"},
                                             {"fld_totalcarryback", 3250.75}};
        // The claim and the carryback use up non-refundable credits first: 5,275 + 3,250.75 -
        // 5,280 = 3,245.75 comes out of the refundable 8,075.61. That leaves 4,829.86, and 40 % of
        // it is the refund.
        QTest::newRow("refund") << example(key) << Values{{"fld_PartELine7", 8225.61},
                                                          {"fld_PartELine8", 150},
                                                          {"fld_CurRefAvail", 8075.61},
                                                          {"fld_ITC_claim_1", 6675},
                                                          {"fld_PartELine11", 1400},
                                                          {"fld_CurYClaim", 5275},
                                                          {"fld_TotalCarryBack", 3250.75},
                                                          {"fld_PartELine14", 8525.75},
                                                          {"fld_NonRefTC", 5280},
                                                          {"fld_PartELine16", 3245.75},
                                                          {"fld_ITC_Avail_Refund", 4829.86},
                                                          {"fld_ITCRefundUsingAmount", 4829.86},
                                                          {"fld_ITC_refund", 1931.944}};
        // What is carried forward is the credit less the claim, the carryback and the refund
        // itself, not the larger amount designated for the refund: 14,755.61 - 11,857.694 =
        // 2,897.916.
        QTest::newRow("carryforward") << example(key)
                                      << Values{{"fld_PartFLine1", 14755.61},     {"fld_PartFCurNonRefTC", 6675},
                                                {"fld_PartFCarryback", 3250.75},  {"fld_PartFITCRef", 1931.944},
                                                {"fld_PartFSubtotal", 11857.694}, {"fld_BalForward", 2897.916}};
        // With amt_applies the claim falls to the lower limit of 4,295. The 2,380 no longer
        // claimed reappears in what is available for carryback and refund: 8,080.61 becomes
        // 10,460.61.
        QTest::newRow("minimum tax") << example(key, {{"amt_applies", true}})
                                     << Values{{"fld_ITC_claim", 4295},
                                               {"fld_PartELine4", 4295},
                                               {"fld_ITC_Avail_Carryback", 10460.61},
                                               {"fld_ITC_Avail_Refund", 7209.86},
                                               {"fld_ITC_refund", 2883.944},
                                               {"fld_BalForward", 4325.916}};
    }

    void calculatesTheExample() { checkCalculation(key); }

    void limitsAmounts_data()
    {
        addCalculationColumns();
        // The ceiling of 20,000 applies to each salary before the sum, and a negative one still
        // counts: 20,000 - 100 + 19,999 + 20,000 = 59,899.
        QTest::newRow("salaries") << Values{{"fld_6718_salary_1", 25000},
                                            {"fld_6718_salary_2", -100},
                                            {"fld_6718_salary_3", 19999},
                                            {"fld_6718_salary_4", 20000.01}}
                                  << Values{{"fld_6718_salary_1", 20000},
                                            {"fld_6718_salary_4", 20000},
                                            {"fld_67180", 59899}};
        QTest::newRow("recapture of no more than was claimed")
            << Values{{"fld_PartCLine5", 100}, {"fld_PartCLine6", 250}} << Values{{"fld_PartCLine7", 100}};
        // The tax absorbs the whole credit, so the carryback entered in the example is cut to 0 as
        // well.
        QTest::newRow("more tax than credit") << example(key, {{"fld_F40600", 50000}})
                                              << Values{{"fld_LessFandG", 14755.61},
                                                        {"fld_LessFandI", 14755.61},
                                                        {"fld_6720", 0},
                                                        {"fld_ITC_refund", 0},
                                                        {"fld_BalForward", 0}};
        QTest::newRow("other credits above the tax")
            << Values{{"fld_F40600", 100}, {"fld_F41000", 300}, {"fld_F41400", 50}, {"fld_Line59FromT691", 70}}
            << Values{{"fld_AfterF41000", 0}, {"fld_AfterF41400", 0}, {"fld_allowable_claim_AMT", 0}};
        // Once the adjustment exceeds the credit, these lines stop at 0 and do not turn negative.
        QTest::newRow("adjustment above the credit")
            << Values{{"fld_col_1", 500}, {"fld_col_4", 800}, {"fld_67184", 1000}}
            << Values{{"fld_PartDLineF", 0},  {"fld_CurYCreditAvail", 0}, {"fld_NotAllowedPart", 0},
                      {"fld_CurRefAvail", 0}, {"fld_CurYClaim", 0},       {"fld_PartELine16", 0}};
        // The years draw in turn on the 2,000 available: 1,500 is kept, 900 is cut to the
        // remaining 500, and nothing is left for the last.
        QTest::newRow("carryback, earliest year first")
            << smallClaim({{"fld_6720", 1500}, {"fld_6721", 900}, {"fld_6722", 100}})
            << Values{{"fld_6720", 1500},
                      {"fld_6721", 500},
                      {"fld_6722", 0},
                      {"fld_totalcarryback", 2000},
                      {"fld_ITC_refund", 0}};
        // A negative entry is kept and makes room for the others: -100 + 2,050 leaves 50 of the
        // 2,000, to which the entered 80 is cut.
        QTest::newRow("negative carryback")
            << smallClaim({{"fld_6720", -100}, {"fld_6721", 2050}, {"fld_6722", 80}})
            << Values{{"fld_6720", -100}, {"fld_6721", 2050}, {"fld_6722", 50}, {"fld_totalcarryback", 2000}};
        // An overriding claim is held between 0 and the 1,000 of tax. The carryback limit stays at
        // 2,000 even for a claim of 400, whereas the refund can draw on everything left unclaimed,
        // 3,000 - 400 = 2,600.
        for (const auto& [entered, claim] : {std::pair(9000, 1000), {400, 400}, {-50, 0}}) {
            QTest::addRow("claim of %d", entered)
                << smallClaim({{"fld_ITC_claim_overwrite", true}, {"fld_ITC_claim", entered}})
                << Values{{"fld_ITC_claim", claim},
                          {"fld_ITC_Avail_Carryback", 2000},
                          {"fld_ITC_Avail_Refund", 3000 - claim}};
        }
        // After the claim of 1,000 the designated amount may lie between 0 and 2,000. The refund
        // is 40 % of the corrected amount, so an entry of 5,000 gives 800.
        for (const auto& [entered, designated] : {std::pair(5000, 2000), {500, 500}, {-20, 0}}) {
            QTest::addRow("refund of %d", entered)
                << smallClaim({{"fld_overwrite_refund", true}, {"fld_ITCRefundUsingAmount", entered}})
                << Values{{"fld_ITCRefundUsingAmount", designated}, {"fld_ITC_refund", 0.4 * designated}};
        }
        // Unless its override box is ticked, a typed amount is replaced by the calculated one.
        QTest::newRow("entries without their boxes")
            << smallClaim({{"fld_ITC_claim", 400}, {"fld_ITCRefundUsingAmount", 500}})
            << Values{{"fld_ITC_claim", 1000}, {"fld_ITCRefundUsingAmount", 2000}};
    }

    void limitsAmounts() { checkCalculation(key); }

    /// The calculation would lower the amounts, so this form is not calculated.
    void reportsACarrybackAboveAmountK()
    {
        TaxData_T2038New form;
        form.fld_ITC_Avail_Carryback = 600;
        form.fld_6720 = 100;
        form.fld_6721 = 200;
        form.fld_6722 = 300.008;
        // The list already holds a message, so reading back() shows that Validate appends. An
        // excess of 0.008 over the 600 is tolerated, and one of 0.01 is reported.
        std::list<CString> messages{"earlier"};
        QCOMPARE(form.Validate(0, messages), 0);
        form.fld_6722 = 300.01;
        QCOMPARE(form.Validate(0, messages), 1);
        QCOMPARE(QString(messages.back()),
                 "The total of field 6720, field 6721 and field 6722 cannot be greater than field K in form T2038.");
    }

    void files()
    {
        // Most amounts are filed in whole dollars, but 67135 and the three carrybacks keep their
        // cents, even when these are zero.
        QCOMPARE(run(key, example(key)).records(),
                 QStringList({"67120=40000", "67130=2000", "67135=125.55", "67140=18000", "67170=5600", "67175=3250",
                              "67180=32500", "67184=400", "67185=900", "67193=1200", "67195=700", "67197=925",
                              "67200=1500.25", "67210=1000.00", "67220=750.50"}));
    }

    void anEntryReachesTheLaterPages()
    {
        OpenForm form(key, {{"fld_F40600", 1000}});
        form.enter("fld_6712", "20,000");
        QCOMPARE(form.shown("fld_PartDLine4_1"), "3,000.00");
        // The box has to be ticked before the amount is typed, or the calculation would put 1,000
        // back.
        form.click("fld_ITC_claim_overwrite");
        form.enter("fld_ITC_claim", "400");
        QCOMPARE(form.shown("fld_ITC_claim_1"), "400.00");
        QCOMPARE(form.shown("fld_ITC_refund"), "1,040.00"); // 40 % of 2,600
    }
};

QTEST_MAIN(tst_T2038New)
#include "tst_T2038New.moc"
