/*
 * Tests the multigenerational home renovation schedule, whose credit is 15 % of the costs after
 * reimbursements, limited to a maximum of 50,000 less what others claimed. The calculation rows
 * probe the limits and their order, and files() checks the one record that is filed.
 */
#include "tests/support/Forms.h"

namespace {

const QString key = "Sch12_MultigHomeReno";

} // namespace

class tst_Sch12_MultigHomeReno : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        Values everyRow{{"fld_Reimbursed", 2000}, {"fld_45354", 1}};
        // The 15 rows add up to 100 × 120 = 12,000, so a row missing from the sum shows in the
        // total.
        for (int row = 1; row <= 15; ++row)
            everyRow.insert(QString("fld_Amount_%1").arg(row), 100 * row);
        QTest::newRow("every row counts")
            << everyRow << Values{{"fld_TotalAmount", 12000}, {"fld_3", 10000},     {"fld_Avail", 50000},
                                  {"fld_QualAmt", 10000},     {"fld_45354", 10000}, {"fld_45355", 1500}};
        // 60,000 - 4,000 = 56,000 is then cut to 50,000. Capping before the subtraction would give
        // 46,000.
        QTest::newRow("the maximum applies after the reimbursement")
            << Values{{"fld_Amount_1", 60000}, {"fld_Reimbursed", 4000}}
            << Values{{"fld_TotalAmount", 60000}, {"fld_3", 50000}, {"fld_45355", 7500}};
        QTest::newRow("others claimed some of the maximum")
            << Values{{"fld_Amount_1", 40000}, {"fld_OtherClaimed", 30000}}
            << Values{{"fld_3", 40000}, {"fld_Avail", 20000}, {"fld_QualAmt", 20000}, {"fld_45355", 3000}};
        // What is left of the maximum stops at 0 rather than becoming -10,000.
        QTest::newRow("others claimed more than the maximum")
            << Values{{"fld_Amount_1", 10000}, {"fld_OtherClaimed", 60000}}
            << Values{{"fld_Avail", 0}, {"fld_45354", 0}, {"fld_45355", 0}};
        QTest::newRow("more was reimbursed than paid") << Values{{"fld_Amount_1", 10000}, {"fld_Reimbursed", 12000}}
                                                       << Values{{"fld_3", 0}, {"fld_45354", 0}, {"fld_45355", 0}};
    }

    void calculates() { checkCalculation(key); }

    void files()
    {
        // 42,450.75 paid, less 5,000 reimbursed
        QCOMPARE(run(key, example(key)).records(), QStringList{"45354=37451"});
        // An empty schedule still files its record, with the amount 0.
        QCOMPARE(run(key).records(), QStringList{"45354=0"});
    }
};

QTEST_GUILESS_MAIN(tst_Sch12_MultigHomeReno)
#include "tst_Sch12_MultigHomeReno.moc"
