/*
 * Checks the yearly calculation, the filed records and the change to a new year. Chart A works out
 * a limit in fld_chartA_17, which caps fld_7; fld_7 then counts towards the year's total in fld_a.
 * The totals fld_a and fld_b enter the running totals fld_16 and fld_19, whose difference is
 * fld_c. Calculation and filing go through the form's key, while the year change calls the data
 * class directly.
 */
#include "forms/T936New/TaxData_T936New.h"
#include "tests/support/Forms.h"

namespace {

const QString key = "T936New";

} // namespace

class tst_T936New : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        QTest::newRow("chart A") << example(key, {{"fld_chartA_17", 1}})
                                 << Values{{"fld_chartA_5", 18000}, {"fld_chartA_7", 20000}, {"fld_chartA_8", 10000},
                                           {"fld_chartA_9", 4000},  {"fld_68150", 1800},     {"fld_chartA_16", 900},
                                           {"fld_chartA_17", 3100}};
        // 4,200 + 2,600 + 900 + 350 + 125 + 480.60 + 1,500 against 3,100 + 700 + 220 + 310.25 + 60 + 3,100
        QTest::newRow("cumulative loss") << example(key)
                                         << Values{{"fld_7", 1500},     {"fld_a", 10155.6},   {"fld_13", 3100},
                                                   {"fld_b", 7490.25},  {"fld_14", 10155.6},  {"fld_16", 28655.6},
                                                   {"fld_17", 7490.25}, {"fld_19", 18690.25}, {"fld_c", 9965.35}};
        // The 5,000 exceeds the chart's 3,100 and is cut to it, whereas the 1,500 in the row above
        // fits and is kept.
        QTest::newRow("chart A caps line 7") << example(key, {{"m_line25300Amount", 5000}}) << Values{{"fld_7", 3100}};
        QTest::newRow("more income than expenses") << example(key, {{"fld_18", 30000}}) << Values{{"fld_c", 0}};
        QTest::newRow("negative entries in chart A")
            << Values{{"fld_chartA_1", 500}, {"fld_chartA_2", -10}, {"fld_chartA_3", -20},
                      {"fld_chartA_4", -40}, {"fld_68140", -80},    {"fld_Box30T3Slip", 5}}
            << Values{{"fld_chartA_3", 0}, {"fld_chartA_5", -50}, {"fld_chartA_7", 0},
                      {"fld_68140", 0},    {"fld_68150", 0},      {"fld_chartA_17", 500}};
        QTest::newRow("no gains left") << example(key, {{"fld_chartA_1", 9000}})
                                       << Values{{"fld_chartA_9", 0}, {"fld_chartA_17", 0}, {"fld_7", 0}};
        // Here negatives count in full: -5 - 10 gives -15, -20 - 40 gives -60, and -15 less -60
        // leaves 45.
        QTest::newRow("the year's totals have no floor")
            << Values{{"m_line25300Amount", -5}, {"fld_6808", -10}, {"fld_6810", -20}, {"fld_6811", -40}}
            << Values{{"fld_7", -5}, {"fld_a", -15}, {"fld_b", -60}, {"fld_c", 45}};
    }

    void calculates() { checkCalculation(key); }

    void files()
    {
        const auto recordsWith = [](const Values& changes) { return run(key, example(key, changes)).records(); };
        const QStringList always{"68080=481", "68100=310", "68110=60"};
        QCOMPARE(recordsWith({}), always + QStringList({"68140=3000", "68150=1800"}));
        // Even 0.009 is filed, as 1, while the 0.005 in the next check leaves the record out
        // altogether.
        QCOMPARE(recordsWith({{"fld_68140", 0.009}}), always + QStringList({"68140=1", "68150=1"}));
        QCOMPARE(recordsWith({{"fld_68140", 0.005}, {"fld_Box30T3Slip", -100}}), always);
    }

    void carriesNothingWithinTheSameYear()
    {
        TaxData_T936New form;
        form.fld_16 = 1500;
        form.fld_19 = 400;
        // With true passed, the closing totals 1,500 and 400 must not move into the opening
        // fields; otherwise the same year would count twice.
        form.ChangeToNewYearData(true);
        QCOMPARE(form.fld_15.value, 0.0);
        QCOMPARE(form.fld_18.value, 0.0);
    }
};

QTEST_MAIN(tst_T936New)
#include "tst_T936New.moc"
