/*
 * Checks a total over nine rows and its filing in whole dollars.
 */
#include "tests/support/Forms.h"

namespace {

const QString key = "T5004";

} // namespace

class tst_T5004 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // The rows hold 1, 2, 4 up to 256, so only counting each exactly once gives 511. The 5,000
        // already in the total must not be added.
        Values everyRow{{"fld_amount_10", 5000}};
        for (int row = 1; row <= 9; ++row)
            everyRow[QString("fld_amount_%1").arg(row)] = 1 << (row - 1);
        QTest::newRow("every row once, and not the old total") << everyRow << Values{{"fld_amount_10", 511}};
        // The total has no floor at zero: 40.25 - 100.50 = -60.25.
        QTest::newRow("negative total") << Values{{"fld_amount_1", 40.25}, {"fld_amount_9", -100.5}}
                                        << Values{{"fld_amount_10", -60.25}};
    }

    void calculates() { checkCalculation(key); }

    void files()
    {
        // 5,200 + 1,850.75 + 940 + 3,000 + 415.50
        QCOMPARE(run(key, example(key)).records(), QStringList("67650=11406"));
        // An empty form still files its total, as 0.
        QCOMPARE(run(key).records(), QStringList("67650=0"));
    }
};

QTEST_MAIN(tst_T5004)
#include "tst_T5004.moc"
