/*
 * Checks one form from four sides: calculated fields, validation messages, filed records and
 * typing into the open form. The first two are table-driven, with each data method filling rows
 * that the method of the same name passes to a shared check. The other two drive the form
 * directly, one through a run on the example data and one through an open window. The value of
 * fld_ws_method decides which claim is expected: 1 for the detailed method and 0 for the flat
 * rate.
 */
#include "tests/support/Gui.h"

namespace {

const QString key = "T777Covid19";
const QString noMethod = "Please choose the option of using method 1 or 2 to claim employment expense.";
const QString noClaim = "Remove T777S if there is no work-at-home expense calculated from this form.";

} // namespace

class tst_T777Covid19 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // Two dollars a day up to 500: 100.5 days give 201, 250 days reach the limit exactly and
        // day 251 adds nothing. The first element is written out as a std::pair so that the list's
        // type can be deduced; the braced ones convert to it.
        for (const auto& [days, claim] : {std::pair(100.5, 201), {250, 500}, {251, 500}}) {
            QTest::addRow("flat rate for %g days", days)
                << Values{{"fld_ws_method", 0}, {"fld_option1_days", days}} << Values{{"fld_9939", claim}};
        }
        // 40 % of 12.5 % of 20,800
        QTest::newRow("detailed method")
            << example(key, {{"fld_home_4", 800}, {"fld_home_6", 1}, {"fld_9945", 1}, {"fld_home_11", 1}})
            << Values{{"fld_after_9270", 228.9},    {"fld_home_6", 20800},  {"fld_EmpUseAmount", 1040},
                      {"fld_homeSubtotal", 1160},   {"fld_home_11", 58400}, {"fld_home_12", 1048.9},
                      {"fld_IncAdjusted", 57351.1}, {"fld_Future", 0},      {"fld_9945", 1160},
                      {"fld_9368", 1388.9},         {"fld_9939", 0}};
        QTest::newRow("the flat rate clears only line 5")
            << example(key, {{"fld_ws_method", 0}})
            << Values{{"fld_9939", 360}, {"fld_after_9270", 228.9}, {"fld_9945", 1120}, {"fld_9368", 0}};
        // 200 % of 1,000 would be 2,000, but the result stops at the 1,000 entered.
        QTest::newRow("the share is at most the whole")
            << Values{{"fld_home_1", 1000}, {"fld_SpacePcnt", 200}, {"fld_TimePcnt", 100}}
            << Values{{"fld_EmpUseAmount", 1000}};
        // 5,000 - 4,400 leaves room for 600 of the 1,120
        QTest::newRow("the income limits the claim")
            << example(key, {{"m_employmentIncome", 5000}, {"fld_home_12", 4400}})
            << Values{{"fld_IncAdjusted", 600}, {"fld_9945", 600}, {"fld_Future", 520}, {"fld_9368", 828.9}};
        // The entered 50 is lifted to 228.9. As 200 less 228.9 is below zero, no income is left,
        // the whole 1,120 moves to fld_Future and only the 228.9 is claimed.
        QTest::newRow("line 3 raises line 16 above the income")
            << example(key, {{"m_employmentIncome", 200}, {"fld_home_12", 50}})
            << Values{{"fld_home_12", 228.9},
                      {"fld_IncAdjusted", 0},
                      {"fld_9945", 0},
                      {"fld_Future", 1120},
                      {"fld_9368", 228.9}};
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        addValidationColumns();
        QTest::newRow("new form") << Values() << QStringList{noMethod, noClaim};
        QTest::newRow("days but no method") << Values{{"fld_option1_days", 10}} << QStringList{noMethod};
        QTest::newRow("flat rate") << Values{{"fld_ws_method", 0}, {"fld_option1_days", 10}} << QStringList();
        // Together with the next row this pins the threshold: 0.005 still counts as no claim, 0.01
        // counts as one.
        QTest::newRow("half a cent") << Values{{"fld_ws_method", 1}, {"fld_8810", 0.005}} << QStringList{noClaim};
        QTest::newRow("a cent") << Values{{"fld_ws_method", 1}, {"fld_8810", 0.01}} << QStringList();
    }

    void validates() { checkValidation(key); }

    void filesTheChosenMethod()
    {
        const Outcome detailed = run(key, example(key));
        // Records hold whole dollars, while getResult keeps the cents: 1,120 + 228.9 is filed as
        // 1349 but returned as 1348.9.
        QCOMPARE(detailed.records(), QStringList({"8810=142", "9270=87", "9945=1120", "9368=1349"}));
        EXPECT_VALUES(detailed.results, Values{{"getResult", 1348.9}});

        // With no method chosen (-1) the form files the same single field as with the flat rate
        // (0).
        for (const int method : {0, -1}) {
            const Outcome flatRate = run(key, example(key, {{"fld_ws_method", method}}));
            QCOMPARE(flatRate.efile, "<sfd:EmploymentExpenseCovidData><Field code=\"9939\">360</Field>"
                                     "</sfd:EmploymentExpenseCovidData>");
            EXPECT_VALUES(flatRate.results, Values{{"getResult", 360}});
        }
    }

    void typedIncomeStaysOnlyWhenOverwritten()
    {
        OpenForm form(key, {{"m_employmentIncome", 5000}, {"fld_8810", 100}});
        // Until the overwrite box is ticked, recalculation puts the income of 5,000 back over the
        // typed figure. Once it is ticked the 9,000 stays, and less the 100 of expenses it gives
        // 8,900.
        form.enter("fld_home_11", "9,000");
        QCOMPARE(form.shown("fld_home_11"), "5,000.00");
        form.click("fld_ws_overwrite_11");
        form.enter("fld_home_11", "9,000");
        QCOMPARE(form.shown("fld_IncAdjusted_1"), "8,900.00");
    }
};

QTEST_MAIN(tst_T777Covid19)
#include "tst_T777Covid19.moc"
