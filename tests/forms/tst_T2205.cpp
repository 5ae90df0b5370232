/*
 * Checks how contributions are divided between an RRSP and a RRIF, and what remains afterwards.
 * Each row replaces a few entries of the example or starts from an empty form, and calculates
 * compares the listed lines.
 */
#include "tests/support/Forms.h"

namespace {

const QString key = "T2205";

} // namespace

class tst_T2205 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        QTest::newRow("the RRIF takes what the RRSP leaves of the contributions")
            << example(key, {{"fld_8", 1}, {"fld_16", 1}, {"fld_19", 1}})
            << Values{{"fld_year", "2024"}, {"fld_3", 4500},  {"fld_6", 7000},    {"fld_7", 6000},  {"fld_8", 4500},
                      {"fld_9", 1500},      {"fld_13", 2500}, {"fld_14", 3300},   {"fld_15", 9000}, {"fld_16", 6500},
                      {"fld_17", 2500},     {"fld_19", 2500}, {"fld_20", 2900.75}};
        QTest::newRow("the RRSP takes them all")
            << example(key, {{"fld_4", 3000}})
            << Values{{"fld_8", 1000}, {"fld_9", 5000}, {"fld_17", 0}, {"fld_19", 0}, {"fld_20", 5400.75}};
        QTest::newRow("contributions to spare") << example(key, {{"fld_4", 20000}, {"fld_18", 3000}})
                                                << Values{{"fld_17", 13500}, {"fld_19", 3300}, {"fld_20", 0}};
        QTest::newRow("differences stop at zero")
            << Values{{"fld_1", -10}, {"fld_2", 20}, {"fld_5", 30}, {"fld_12", 40}}
            << Values{{"fld_3", 0}, {"fld_6", 0}, {"fld_9", 0}, {"fld_13", 0}, {"fld_17", 0}};
        QTest::newRow("sums do not") << Values{{"fld_5", -30}, {"fld_10", -100}, {"fld_18", 400}}
                                     << Values{{"fld_14", -100}, {"fld_16", -30}, {"fld_19", -100}, {"fld_20", 500}};
    }

    void calculates() { checkCalculation(key); }
};

QTEST_MAIN(tst_T2205)
#include "tst_T2205.moc"
