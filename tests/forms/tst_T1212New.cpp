/*
 * Covers the T1212New balance from calculation through filing, import and carrying into another
 * year, and the loading of a line saved under a former name. The tests fix how benefits reduce the
 * balance, which amounts are filed and when a remaining balance matters.
 */
#include "forms/T1212New/TaxData_T1212New.h"
#include "tests/support/Forms.h"

namespace {

const QString key = "T1212New";

struct FormerT1212 : CTaxData_Form
{
    FormerT1212() : CTaxData_Form(ENUMTYPE_FORM{18}) {}
    TAX_FIELD(fld_6521, amount());
};

} // namespace

class tst_T1212New : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        QTest::newRow("a balance remains")
            << example(key) << Values{{"fld_TotalBnft", 10500.5}, {"fld_65220", 31499.5}};
        // The total is held to the opening balance of 5000, so the remainder stops at 0 rather
        // than going negative.
        QTest::newRow("benefits above the balance")
            << example(key, {{"fld_1", 5000}}) << Values{{"fld_TotalBnft", 5000}, {"fld_65220", 0}};
        QTest::newRow("negative benefits") << Values{{"fld_1", 1000}, {"fld_65200", -100}, {"fld_65210", -200}}
                                           << Values{{"fld_65200", 0}, {"fld_65210", 0}, {"fld_65220", 1000}};
        // The opening balance stays -50 and also caps the total, leaving -50 minus -50, which is
        // 0.
        QTest::newRow("negative opening balance")
            << Values{{"fld_1", -50}} << Values{{"fld_1", -50}, {"fld_TotalBnft", -50}, {"fld_65220", 0}};
    }

    void calculates() { checkCalculation(key); }

    void files()
    {
        QCOMPARE(run(key, example(key)).records(), QStringList({"65200=6001", "65210=4500", "65220=31500"}));
        // With a balance of only 1000 the two benefit records keep their full amounts; just the
        // remainder drops to 0. Amounts are filed in whole dollars, 6,000.50 becoming 6001.
        QCOMPARE(run(key, example(key, {{"fld_1", 1000}})).records(),
                 QStringList({"65200=6001", "65210=4500", "65220=0"}));
    }

    void reportsLine67910()
    {
        // Half of 6,000.50 and a third of 4,500
        EXPECT_VALUES(run(key, example(key)).results, Values{{"getF67910", 4500.25}});
    }

    void isImportedOnlyWithABalance()
    {
        TaxData_T1212New form;
        // The cut-off lies above 0.005, so a leftover that small does not count as a balance.
        for (const auto& [balance, imported] : {std::pair(0.009, true), {0.005, false}, {-100, false}}) {
            form.fld_65220 = balance;
            QCOMPARE(form.ShouldBeImported(0, PROVINCE_NONE), imported);
        }
    }

    void carriesTheBalanceOnlyIntoAnotherYear()
    {
        TaxData_T1212New form;
        form.fld_65220 = 700;
        // The order matters: the first pass leaves 700 in both fields, so the second proves that a
        // same-year change clears them.
        for (const auto& [sameYear, balance] : {std::pair(false, 700.0), {true, 0.0}}) {
            form.ChangeToNewYearData(sameYear);
            QCOMPARE(form.fld_1.value, balance);
            QCOMPARE(form.fld_65220.value, balance);
        }
    }

    void loadsLine3UnderItsFormerName()
    {
        FormerT1212 former;
        former.fld_6521 = 300;
        TaxData_T1212New form;
        QVERIFY(load(form, saved(former)));
        QCOMPARE(form.fld_65210.value, 300.0);
    }
};

QTEST_MAIN(tst_T1212New)
#include "tst_T1212New.moc"
