/*
 * Exercises the T1172New form's calculation, its filing records and the loading of data saved
 * under a former field name. Qt Test runs calculates_data first, then calculates once for each
 * row, where the first set of values is entered and the second is expected afterwards.
 */
#include "forms/T1172New/TaxData_T1172New.h"
#include "tests/support/Forms.h"

namespace {

const QString key = "T1172New";

struct FormerT1172 : CTaxData_Form
{
    FormerT1172() : CTaxData_Form(ENUMTYPE_FORM{17}) {}
    TAX_FIELD(fld_1, amount());
};

} // namespace

class tst_T1172New : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // 50000 less 5000 leaves 45000, which covers the 10000 in fld_7. The other 20000 at 0.2
        // gives 4000, and 0.6 of that is 2400. The entered fld_11 and fld_part_c must be
        // recalculated.
        QTest::newRow("a new form uses Part A")
            << Values{{"m_AIPAmount", 30000}, {"fld_2", 10000}, {"fld_5", 5000}, {"fld_11", 1}, {"fld_part_c", true}}
            << Values{{"fld_6827", 30000}, {"fld_3", 10000},      {"fld_4", 50000}, {"fld_6", 45000}, {"fld_7", 10000},
                      {"fld_8", 20000},    {"fld_9", 0.2},        {"fld_10", 4000}, {"fld_11", 0},    {"fld_12", 0.2},
                      {"fld_13", 0},       {"fld_part_c", false}, {"fld_14", 4000}, {"fld_15", 0.6},  {"fld_16", 2400}};
        QTest::newRow("contributions cover the payments")
            << Values{{"m_AIPAmount", 3000}, {"fld_2", 10000}} << Values{{"fld_3", 3000}, {"fld_10", 0}};
        // The remaining limit is not floored at zero: 30000 minus -10000 makes 40000, taxed to
        // 8000.
        QTest::newRow("lifetime limit overdrawn")
            << Values{{"m_AIPAmount", 30000}, {"fld_2", 10000}, {"fld_5", 60000}}
            << Values{{"fld_6", -10000}, {"fld_7", -10000}, {"fld_8", 40000}, {"fld_10", 8000}};
        // Both values move the full 30000 to fld_11 and reset the entered fld_6827.
        for (const int choice : {1, -1}) {
            QTest::addRow("choice %d is Part B", choice)
                << Values{{"fld_part_a", choice}, {"m_AIPAmount", 30000}, {"fld_6827", 1}, {"fld_2", 10000}}
                << Values{{"fld_6827", 0},  {"fld_10", 0},    {"fld_11", 30000},
                          {"fld_13", 6000}, {"fld_14", 6000}, {"fld_16", 3600}};
        }
        QTest::newRow("Quebec") << Values{{"m_iProv", 11}} << Values{{"fld_part_c", true}};
    }

    void calculates() { checkCalculation(key); }

    void files()
    {
        QCOMPARE(run(key, example(key)).records(), QStringList({"68270=30001", "68280=0"}));
        QCOMPARE(run(key, example(key, {{"fld_part_a", 1}})).records(), QStringList({"68270=0", "68280=30001"}));
    }

    void loadsLine1UnderItsFormerName()
    {
        FormerT1172 former;
        former.fld_1 = 1250;
        TaxData_T1172New form;
        QVERIFY(load(form, saved(former)));
        QCOMPARE(form.fld_6827.value, 1250.0);
    }
};

QTEST_MAIN(tst_T1172New)
#include "tst_T1172New.moc"
