/*
 * Checks how a previous and a revised amount become a sign and an unsigned difference, row by row.
 * calculates_data supplies entered and expected values to calculates, and pageReplacesATypedSign
 * follows the same rule through an open page.
 */
#include "tests/support/Gui.h"

namespace {

const QString key = "T1ADJ";

} // namespace

class tst_T1ADJ : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        QTest::newRow("each row by itself")
            << Values{{"fld_previousamt_1", 1000}, {"fld_revisedamt_1", 1250}, {"fld_previousamt_2", 1000},
                      {"fld_revisedamt_2", 700},   {"fld_previousamt_3", 5},   {"fld_revisedamt_3", -3},
                      {"fld_revisedamt_4", 40}}
            << Values{{"fld_diffsign_1", "+"}, {"fld_diffamt_1", 250}, {"fld_diffsign_2", "-"}, {"fld_diffamt_2", 300},
                      {"fld_diffsign_3", "-"}, {"fld_diffamt_3", 8},   {"fld_diffsign_4", "+"}, {"fld_diffamt_4", 40}};
        // A difference of 0.009 still gets a sign, in either direction, while 0.0089 counts as no
        // change: the sign stays empty and the amount is 0.
        QTest::newRow("the smallest change")
            << Values{{"fld_revisedamt_1", 0.009}, {"fld_previousamt_2", 0.009}, {"fld_revisedamt_3", 0.0089}}
            << Values{{"fld_diffsign_1", "+"},
                      {"fld_diffsign_2", "-"},
                      {"fld_diffamt_2", 0.009},
                      {"fld_diffsign_3", ""},
                      {"fld_diffamt_3", 0}};
    }

    void calculates() { checkCalculation(key); }

    void pageReplacesATypedSign()
    {
        OpenForm form(key, {{"fld_previousamt_2", 1000}});
        form.enter("fld_revisedamt_2", "750");
        // Going from 1,000 to 750 is a decrease, so the typed plus must give way to a minus.
        form.enter("fld_diffsign_2", "+");
        QCOMPARE(form.shown("fld_diffsign_2"), "-");
        QCOMPARE(form.shown("fld_diffamt_2"), "250.00");

        // Equal amounts have to clear the old sign.
        form.enter("fld_revisedamt_2", "1,000");
        QCOMPARE(form.shown("fld_diffsign_2"), "");
    }
};

QTEST_MAIN(tst_T1ADJ)
#include "tst_T1ADJ.moc"
