/*
 * Checks how the instalment form adds up what is owing, splits it into payments and hands the
 * schedule back as results. Slots ending in _data supply the rows for the test of the same name.
 * payments() and schedule() write out complete sets of expected values, so a payment that should
 * be zero is checked as well. The last tests call Calculate() directly with a null argument and
 * work the form through its window.
 */
#include "forms/InstalmentCalc/TaxData_InstalmentCalc.h"
#include "host/core/Values.h"
#include "tests/support/Gui.h"

namespace {

const QString key = "InstalmentCalc";

// The results expected from one calculation. The rows use indicator 1 when there is a schedule and
// 0 when there is none.
Values schedule(int indicator, double march, double june, double september, double december,
                const char* dueDate = "2025-12-15")
{
    return {{"instalment_indicator", indicator}, {"march_amount", march},       {"june_amount", june},
            {"september_amount", september},     {"december_amount", december}, {"december_due_date", dueDate}};
}

// Even with nothing to pay, the December due date is expected to be 2025-12-15.
const Values noSchedule = schedule(0, 0, 0, 0, 0);

/// The seven payment fields: those given, and `others` in the rest.
Values payments(Values given = {}, double others = 0)
{
    // Serves both sides of a test: with 0 for the rest it gives expected fields, with 99 it gives
    // leftovers that the calculation has to clear.
    for (const char* name : {"fld_PayMarch15_1", "fld_PayIune15_1", "fld_PaySep15_1", "fld_PayDec15_1",
                             "fld_PaySep15_2", "fld_PayDec15_2", "fld_PayDec15_3"}) {
        // insert() would replace a value that was given, hence the test.
        if (!given.contains(name))
            given.insert(name, others);
    }
    return given;
}

} // namespace

class tst_InstalmentCalc : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // 8000 + 400 + 3000 + 50 = 11450 payable; less 1000 deducted leaves 10450; 700 and 90 more
        // make 11240. The 1 entered in fld_42000 has to give way to the 8000 from line_42000.
        QTest::newRow("payable") << Values{{"line_42000", 8000}, {"line_42200", 400}, {"line_42800", 3000},
                                           {"line_43200", 50},   {"line_42100", 700}, {"line_42120", 90},
                                           {"line_43700", 1000}, {"fld_42000", 1}}
                                 << Values{{"fld_42000", 8000}, {"fld_42200", 400},          {"fld_42800", 3000},
                                           {"fld_43200", 50},   {"fld_TotalPayable", 11450}, {"fld_NetOwing", 10450},
                                           {"fld_42100", 700},  {"fld_42120", 90},           {"fld_TotalOwing", 11240}};
        // Powers of two: no line can be left out or counted twice unnoticed.
        QTest::newRow("credits") << Values{{"line_43700", 1},    {"line_44000", 2},    {"line_44100", 4},
                                           {"line_45200", 8},    {"line_45300", 16},   {"line_45350", 32},
                                           {"line_45355", 64},   {"line_45400", 128},  {"line_45600", 256},
                                           {"line_46900", 512},  {"line_47555", 1024}, {"line_47556", 2048},
                                           {"line_47900", 4096}, {"fld_47557", 8192}}
                                 << Values{{"fld_TaxDeducted", 1}, {"fld_44000_44100", 6},    {"fld_45200", 8},
                                           {"fld_45300", 16},      {"fld_45350", 32},         {"fld_45535", 64},
                                           {"fld_45400", 128},     {"fld_45600", 256},        {"fld_46900", 512},
                                           {"fld_47555", 1024},    {"fld_47556", 2048},       {"fld_47900", 4096},
                                           {"fld_47557", 0},       {"fld_TotalCredit", 8191}, {"fld_NetOwing", -8191}};
        // The credits are 1000 - 300 - 200 = 500, which leaves 3600 - 500 = 3100. That is above
        // the threshold, so option 1 stands and a quarter is 775.
        QTest::newRow("the Yukon rebates come off the credits")
            << Values{{"line_42000", 3600},
                      {"line_47900", 1000},
                      {"fld_63855", 300},
                      {"fld_63856", 200},
                      {"fld_PayOption", 1}}
            << Values{{"fld_TotalCredit", 500}, {"fld_NetOwing", 3100}, {"fld_PayMarch15_1", 775}};
        // The total owing is 3500, but the net owing that is compared with 3000 is 2500, so option
        // 1 falls back to 0 and no payment is left.
        QTest::newRow("CPP does not count towards the threshold")
            << Values{{"line_42000", 2500}, {"line_42100", 1000}, {"fld_PayOption", 1}}
            << payments({{"fld_TotalOwing", 3500}, {"fld_PayOption", 0}});
    }

    void calculates() { checkCalculation(key); }

    void schedules_data()
    {
        QTest::addColumn<int>("option");
        QTest::addColumn<Values>("fields");
        QTest::addColumn<Values>("results");
        // Each of a total amount due of 10,000.01
        constexpr double quarter = 2500.0025;
        // A quarter of 10,000.01 is 2500.0025: the payments are expected unrounded, in the fields
        // and in the results alike.
        QTest::newRow("quarterly") << 1
                                   << payments({{"fld_PayMarch15_1", quarter},
                                                {"fld_PayIune15_1", quarter},
                                                {"fld_PaySep15_1", quarter},
                                                {"fld_PayDec15_1", quarter}})
                                   << schedule(1, quarter, quarter, quarter, quarter);
        // Three quarters, 7500.0075, fall in September and the last quarter in December.
        QTest::newRow("September and December")
            << 2 << payments({{"fld_PaySep15_2", 7500.0075}, {"fld_PayDec15_2", quarter}})
            << schedule(1, 0, 0, 7500.0075, quarter);
        // One payment of 66 percent, 0.66 x 10,000.01 = 6600.0066, with a later due date than the
        // other options have.
        QTest::newRow("farmer or fisher")
            << 3 << payments({{"fld_PayDec15_3", 6600.0066}}) << schedule(1, 0, 0, 0, 6600.0066, "2025-12-31");
        // Values outside 1 to 3 give no schedule, yet the option itself stays as it was entered.
        for (const int option : {-1, 0, 4})
            QTest::addRow("option %d", option) << option << payments({{"fld_PayOption", option}}) << noSchedule;
    }

    void schedules()
    {
        QFETCH(int, option);
        QFETCH(Values, fields);
        QFETCH(Values, results);
        // 9000 + 1000.01 makes the 10,000.01 that the rows assume, and 9000 alone is well above
        // the threshold. The seven payments start at 99, so one that the option doesn't use has to
        // be reset to 0.
        const Outcome outcome =
            run(key, payments({{"line_42000", 9000}, {"line_42100", 1000.01}, {"fld_PayOption", option}}, 99));
        EXPECT_VALUES(outcome.fields, fields);
        EXPECT_VALUES(outcome.results, results);
    }

    void appliesTheThreshold_data()
    {
        addCalculationColumns();
        // Each row starts with option 2 and expects it either kept or set back to 0.
        const auto addRow = [](int livesInQuebec, double netOwing, int option) {
            QTest::addRow("answer %d, owing %.3f", livesInQuebec, netOwing)
                << Values{{"fld_iLiveInQC", livesInQuebec}, {"line_42000", netOwing}, {"fld_PayOption", 2}}
                << Values{{"fld_PayOption", option}};
        };
        // Answer 0 lowers the threshold to 1800; answer 1 and no answer, -1, leave it at 3000.
        for (const auto& [livesInQuebec, threshold] : {std::pair(-1, 3000), {1, 3000}, {0, 1800}}) {
            addRow(livesInQuebec, threshold, 2);
            // Half a cent short still counts as reaching the threshold, a whole cent doesn't:
            // 2999.995 keeps the option and 2999.99 cancels it.
            addRow(livesInQuebec, threshold - 0.005, 2);
            addRow(livesInQuebec, threshold - 0.01, 0);
        }
    }

    void appliesTheThreshold() { checkCalculation(key); }

    void changesNothingWithoutBothObjects()
    {
        TaxData_InstalmentCalc form;
        // Values that a calculation would change, so that an unexpected one is noticed.
        form.fld_42000 = 5;
        form.fld_PayOption = 1;
        const Values before = fieldValues(form);
        TaxData_T1New mainReturn;
        TaxData_T1KSNew instalments;
        instalments.march_amount = 7;

        // With either argument null, Calculate() must return 0 and leave both the form and the
        // object it did get untouched.
        QCOMPARE(form.Calculate(&mainReturn, nullptr), 0);
        QCOMPARE(form.Calculate(nullptr, &instalments), 0);
        QCOMPARE(fieldValues(form), before);
        QCOMPARE(instalments.march_amount, 7.0);
    }

    void leavingQuebecCancelsASmallSchedule()
    {
        OpenForm form(key, {{"line_42000", 2000}});
        // The answer has to come before the option: at the threshold of 3000, an amount of 2000
        // would cancel the option at once. With answer 0 it passes 1800, and 66 percent of 2000 is
        // 1320.
        form.click("fld_iLiveInQC_0");
        form.click("fld_PayOption_3");
        QCOMPARE(form.shown("fld_PayDec15_3"), "1,320.00");

        // Raises the threshold to 3000 again, so the same 2000 is now too small. The option
        // button, the amount shown and the results all have to follow.
        form.click("fld_iLiveInQC_1");
        QVERIFY(form.widget("fld_PayOption_0")->property("checked").toBool());
        QCOMPARE(form.shown("fld_PayDec15_3"), "0.00");
        EXPECT_VALUES(form.driver().results(), noSchedule);
    }
};

QTEST_MAIN(tst_InstalmentCalc)
#include "tst_InstalmentCalc.moc"
