/*
 * Checks farm credits that can be split among eight provinces: the expense total, the allocation
 * by income and salaries, the credits of each province and their sum, the messages and the filed
 * records. allProvinces builds input in which every province has a different multiple of the same
 * amounts, so that a value landing in the wrong province shows up. The page tests cover the
 * captions and the tick that decides whether the multi-province part counts.
 */
#include "tests/support/Gui.h"

#include <QLabel>

namespace {

const QString key = "T2043";
const QString multiJurisdiction = "If yes is answered to field 67062, you need to prepare a multi-jurisdiction return.";
const QString tooSmall = "If Field 67061 is less than $25000.0, a credit amount on line 5A and 5B cannot be claimed.";
const QString badExpenses = "Field 67061 cannot be less than the sum of Field 67063 to 67066, and 67091 to 67094.";
const QString badIncome = "Field 67075 cannot be less than the sum of Field 67067 to 67070, and 67095 to 67098.";
const QString badSalaries = "Field 67076 cannot be less than the sum of Field 67071 to 67074, and 67099 to 67102.";

// These four lists run in parallel: the same index means the same province in each, so an entry
// must be added, removed or moved in all of them together.
const QStringList provinces{"ON", "MB", "SK", "AB", "NS", "PE", "NL", "NB"};
const QStringList expenseLines{"67063", "67064", "67065", "67066", "67091", "67092", "67093", "67094"};
const QStringList multiProvinceLines{"4A", "4B", "4C", "4D", "NS", "PE", "NL", "NB"};
const QStringList partnershipLines{"67079", "67080", "67081", "67082", "67103", "67104", "67105", "67106"};

/// Every line of every province, the second having twice the amounts of the first, and so on: 36 times in all.
Values allProvinces(bool ticked)
{
    // 40,000 covers the 36,000 that the expense lines add up to, 1,000 times 1 + 2 + ... + 8.
    Values values{{"fld_b67062", ticked}, {"fld_ChartA_line1", 40000}};
    for (int i = 0; i < provinces.size(); ++i) {
        const int times = i + 1;
        values["fld_" + expenseLines[i]] = 1000 * times;
        values["fld_part4_" + multiProvinceLines[i]] = 2 * times;
        values["fld_" + partnershipLines[i]] = 1.25 * times;
        // The totals in columns 2 and 5 stay the same while the parts grow, so the first province
        // has 2 % and 1 %, the second 4 % and 2 %, and so on.
        values["fld_chartB_1_" + provinces[i]] = 100 * times;
        values["fld_chartB_2_" + provinces[i]] = 5000;
        values["fld_chartB_4_" + provinces[i]] = 10 * times;
        values["fld_chartB_5_" + provinces[i]] = 1000;
    }
    return values;
}

} // namespace

class tst_T2043 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // The percentages of income and of salaries are averaged: (30 + 35) / 2 = 32.5, and 32.5 %
        // of 370,000.40 is 120,250.13. The 1 entered in 67061 must be replaced by the calculated
        // expenses.
        QTest::newRow("example") << example(key, {{"fld_67061", 1}})
                                 << Values{{"fld_ChartA_line5", 41999.6}, {"fld_ChartA_line6", 370000.4},
                                           {"fld_67061", 370000.4},       {"fld_chartB_3_MB", 30},
                                           {"fld_chartB_6_MB", 35},       {"fld_chartB_7_MB", 65},
                                           {"fld_chartB_8_MB", 32.5},     {"fld_chartB_9_MB", 120250.13},
                                           {"fld_chartB_9_ON", 0}};
        QTest::newRow("adjustments above the expenses")
            << Values{{"fld_ChartA_line1", 1000}, {"fld_ChartA_line4", 1200}}
            << Values{{"fld_ChartA_line6", 0}, {"fld_67061", 0}};
        // Only one percentage exists for each province, so it is used whole: 50 / 100 gives 50 %,
        // and 20 / 80 gives 25 %. The income of 70 in NB has no total to be divided by and counts
        // as 0 %.
        QTest::newRow("income alone, or salaries alone, is not halved")
            << Values{{"fld_ChartA_line1", 40000}, {"fld_chartB_1_ON", 50}, {"fld_chartB_2_ON", 100},
                      {"fld_chartB_1_NB", 70},     {"fld_chartB_4_NB", 20}, {"fld_chartB_5_NB", 80}}
            << Values{{"fld_chartB_8_ON", 50},
                      {"fld_chartB_9_ON", 20000},
                      {"fld_chartB_3_NB", 0},
                      {"fld_chartB_8_NB", 25},
                      {"fld_chartB_9_NB", 10000}};
        // The credit has no floor at zero: -10,000 at 0.229 % is -22.90.
        QTest::newRow("negative expenses") << Values{{"fld_67092", -10000}} << Values{{"fld_part5_5D", -22.9}};
        // Each sum is 36 times the amount of the first province: 2.29 gives 82.44, 2 gives 72 and
        // 1.25 gives 45, together 199.44.
        QTest::newRow("ticked") << allProvinces(true) << Values{{"fld_b67062", true},    {"fld_TotalFarmCredit", 82.44},
                                                                {"fld_part4_total", 72}, {"fld_part5_5A", 82.44},
                                                                {"fld_part5_5B", 72},    {"fld_part5_5C", 45},
                                                                {"fld_part5_5D", 199.44}};
        // Without the tick the entered part 4 amounts are cleared, and the total loses their 72:
        // 82.44 + 45 = 127.44.
        QTest::newRow("not ticked") << allProvinces(false)
                                    << Values{{"fld_part4_4A", 0},
                                              {"fld_part4_NB", 0},
                                              {"fld_part5_5B", 0},
                                              {"fld_part5_5D", 127.44}};
        // The allocation is worked out even without the tick, and the credit is 2.29 for each
        // 1,000 of expenses.
        for (int i = 0; i < provinces.size(); ++i) {
            // The first province has 2 % of the income and 1 % of the salaries: 1.5 % of 40,000.
            QTest::newRow(qPrintable(provinces[i])) << allProvinces(false)
                                                    << Values{{"fld_" + expenseLines[i] + "Credit", 2.29 * (i + 1)},
                                                              {"fld_chartB_9_" + provinces[i], 600 * (i + 1)}};
        }
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        addValidationColumns();
        // Half a cent below 25,000 is tolerated, both as the minimum and against the sum of the
        // lines. A whole cent in the next row breaks both rules.
        QTest::newRow("just enough expenses")
            << Values{{"fld_ChartA_line1", 24999.995}, {"fld_67063", 25000}} << QStringList();
        QTest::newRow("a cent short") << Values{{"fld_ChartA_line1", 24999.99}, {"fld_67094", 25000}}
                                      << QStringList{tooSmall, badExpenses};
        // The minimum applies to the expense credit and to part 4, not to the partnership lines.
        QTest::newRow("a partner needs no expenses") << Values{{"fld_67079", 50}} << QStringList();
        QTest::newRow("several provinces and no expenses")
            << Values{{"fld_b67062", true}, {"fld_part4_PE", 10}} << QStringList{multiJurisdiction, tooSmall};
        // The parts of all provinces are compared with the totals of all provinces: 60 + 41 = 101
        // exceeds 100. No minimum is reported, as no credit is claimed.
        QTest::newRow("income above its total")
            << Values{{"fld_chartB_1_ON", 60}, {"fld_chartB_1_NB", 41}, {"fld_chartB_2_ON", 100}}
            << QStringList{badIncome};
        QTest::newRow("salaries above their total")
            << Values{{"fld_chartB_4_ON", 60}, {"fld_chartB_4_NB", 41}, {"fld_chartB_5_ON", 100}}
            << QStringList{badSalaries};
    }

    void validates() { checkValidation(key); }

    void filesTheAllocationOnlyWhenTicked()
    {
        const QStringList total{"67061=40000"};
        const QStringList tick{"67062=1"};
        const QStringList expenses{"67063=1000", "67064=2000", "67065=3000", "67066=4000",
                                   "67091=5000", "67092=6000", "67093=7000", "67094=8000"};
        // 67075 and 67076 are the totals over all provinces, 8 times 5,000 and 8 times 1,000.
        const QStringList allocation{"67067=100", "67068=200", "67069=300", "67070=400", "67095=500",   "67096=600",
                                     "67097=700", "67098=800", "67071=10",  "67072=20",  "67073=30",    "67074=40",
                                     "67099=50",  "67100=60",  "67101=70",  "67102=80",  "67075=40000", "67076=8000"};
        const QStringList partnerships{"67079=1.25", "67080=2.50", "67081=3.75", "67082=5.00",
                                       "67103=6.25", "67104=7.50", "67105=8.75", "67106=10.00"};
        // The lists are compared in order, so the allocation has to come between the expenses and
        // the partnership lines, which alone keep their cents.
        QCOMPARE(run(key, allProvinces(false)).records(), total + expenses + partnerships);
        QCOMPARE(run(key, allProvinces(true)).records(), total + tick + expenses + allocation + partnerships);
    }

    void captionsShowTheRateThatIsApplied()
    {
        OpenForm form(key, {{"fld_67063", 100}});
        // On expenses of 100 the credit equals the rate in percent, so the captions are compared
        // with what the calculation really uses and not with a second constant.
        const QString percent = QString::number(form.fields().value("fld_67063Credit").toDouble());
        QStringList captions;
        for (const QLabel* label : form.view().findChildren<QLabel*>())
            captions << label->text();
        for (const QString& province : provinces)
            QVERIFY2(captions.contains("X " + province + " payment rate " + percent + '%'), qPrintable(province));
    }

    void theTickAndChartBOutliveTheCalculation()
    {
        OpenForm form(key);
        // Each entry below recalculates the form. If that cleared the tick, the 40 entered in part
        // 4 would be dropped from the total.
        form.click("fld_b67062");
        form.enter("fld_part4_NS", "40");
        form.enter("fld_chartB_1_NS", "100");
        form.enter("fld_chartB_2_NS", "300");
        QCOMPARE(form.shown("fld_chartB_8_NS"), "33.3333");
        QCOMPARE(form.shown("fld_part5_5D"), "40.00");
    }
};

QTEST_MAIN(tst_T2043)
#include "tst_T2043.moc"
