/*
 * Checks a credit on expenditures spread over several locations: the limits for each location and
 * for the year, the messages about exceeded limits, and the filed records. calculates_data and
 * validates_data feed the shared checks called by calculates and validates, and withRows fills
 * equal amounts into consecutive rows.
 */
#include "tests/support/Forms.h"

namespace {

const QString key = "T2039";
const QString badTotal = "The field 67085 cannot be greater $50000.0.";
const QString badOthers = "The field 67087 cannot be greater $50000.0.";
const QString badShare = "The field 67088 cannot be greater 100.0.";

/// The values, with the same amount in that column of the first rows.
Values withRows(const QString& column, int rows, double amount, Values values = {})
{
    // Rows are numbered from 1, and an amount already given for one of them is replaced.
    for (int row = 1; row <= rows; ++row)
        values[column + QString::number(row)] = amount;
    return values;
}

} // namespace

class tst_T2039 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // Others claimed 4,000 of the 10,000 allowed for the second location, so only 6,000 of its
        // 7,500.60 counts. 67085 adds up the net amounts before that limit, 67086 those after it.
        QTest::newRow("locations") << example(key)
                                   << Values{{"fld_NetExp_1", 10000},       {"fld_10Kminus_1", 10000},
                                             {"fld_RemainingExp_1", 10000}, {"fld_NetExp_2", 7500.6},
                                             {"fld_10Kminus_2", 6000},      {"fld_RemainingExp_2", 6000},
                                             {"fld_67085", 20650.85},       {"fld_67087", 4000},
                                             {"fld_67086", 19150.25}};
        // The share is 62.5 % of 50,000 = 31,250, which 19,150.25 does not reach. A quarter of
        // that is 4,787.5625, and the 310.75 filed as 67090 is added. The seeded 1s must be
        // overwritten.
        QTest::newRow("credit") << example(key, {{"fld_IndvCredit", 1}, {"fld_AITC", 1}})
                                << Values{{"fld_TotalExp", 19150.25},    {"fld_67088D", 31250},
                                          {"fld_VentExp", 19150.25},     {"fld_VentExp_1", 19150.25},
                                          {"fld_IndvCredit", 4787.5625}, {"fld_AITC", 5098.3125}};
        // Here the share does bind: 60 % of 50,000 is 30,000, and a quarter of it 7,500.
        QTest::newRow("above the share of the yearly limit")
            << withRows("fld_LocExp_", 6, 10000, {{"fld_67088", 60}})
            << Values{{"fld_TotalExp", 60000}, {"fld_VentExp", 30000}, {"fld_VentExp_1", 30000}, {"fld_AITC", 7500}};
        QTest::newRow("assistance above the expenditures")
            << Values{{"fld_LocExp_6", 500}, {"fld_LocAssis_6", 800}} << Values{{"fld_NetExp_6", 0}, {"fld_67086", 0}};
        // 10,000 - 12,000 must stop at 0; a limit of -2,000 would eat into the 3,000 of the first
        // location.
        QTest::newRow("an overclaimed location takes nothing from the others")
            << Values{{"fld_LocExp_1", 3000}, {"fld_LocExp_2", 5000}, {"fld_OtherClaimed_2", 12000}}
            << Values{{"fld_10Kminus_2", 0}, {"fld_RemainingExp_2", 0}, {"fld_67086", 3000}};
        QTest::newRow("agreement") << withRows("fld_Pcnt_", 10, 11.5) << Values{{"fld_TotalPcnt", 115}};
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        addValidationColumns();
        // An excess of half a cent passes; the next row shows that a whole cent is reported.
        QTest::newRow("at the yearly limit")
            << withRows("fld_LocExp_", 5, 10000, {{"fld_OtherClaimed_6", 50000.005}}) << QStringList();
        QTest::newRow("a cent above it") << withRows("fld_LocExp_", 5, 10000,
                                                     {{"fld_LocExp_6", 0.01}, {"fld_OtherClaimed_6", 50000.01}})
                                         << QStringList{badTotal, badOthers};
        // A share of 100 is accepted for this single location, but reported in the example, where
        // others have claimed 4,000. There 99.99 still passes.
        QTest::newRow("all of the limit, alone") << Values{{"fld_LocExp_1", 900}, {"fld_67088", 100}} << QStringList();
        QTest::newRow("all of it, beside others") << example(key, {{"fld_67088", 100}}) << QStringList{badShare};
        QTest::newRow("nearly all of it") << example(key, {{"fld_67088", 99.99}}) << QStringList();
        QTest::newRow("a share and no expenditures") << Values{{"fld_67088", 150}} << QStringList{badShare};
    }

    void validates() { checkValidation(key); }

    void files()
    {
        // Expenditures are filed rounded to whole dollars, 20,650.85 as 20651, while the share and
        // 67090 keep two decimals.
        QCOMPARE(run(key, example(key)).records(),
                 QStringList({"67085=20651", "67086=19150", "67087=4000", "67088=62.50", "67090=310.75"}));
    }
};

QTEST_MAIN(tst_T2039)
#include "tst_T2039.moc"
