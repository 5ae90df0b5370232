#include "tests/support/Forms.h"

namespace {

const QString key = "T746New";

} // namespace

class tst_T746New : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // 3,200 + 850.25 + 400 + 275 + 120 + 600
        QTest::newRow("all six withdrawals count")
            << example(key) << Values{{"fld_line4", 6500}, {"fld_line10", 5445.25}, {"fld_line11", 5445.25}};
        QTest::newRow("more withdrawn than was unused")
            << example(key, {{"fld_line3", 16000}}) << Values{{"fld_line4", 2000}, {"fld_line11", 2000}};
        QTest::newRow("nothing unused") << example(key, {{"fld_line3", 19000}})
                                        << Values{{"fld_line4", 0}, {"fld_line11", 0}};
        QTest::newRow("the deduction has no floor") << Values{{"fld_line6", -40}} << Values{{"fld_line11", -40}};
    }

    void calculates() { checkCalculation(key); }
};

QTEST_MAIN(tst_T746New)
#include "tst_T746New.moc"
