/*
 * Tests Schedule 15, which works out how much of the FHSA contributions and transfers can be
 * deducted and what stays unused. The calculation rows follow the chain from the net transfers to
 * the annual limit, then to the room under the 40,000 lifetime limit, and finally to the deduction
 * in fld_20805. Several rows pin which lines stop at zero and which may go negative, because later
 * lines build on those values. The remaining slots cover the age and amount checks, the filed
 * records, and an entry that has to reach a second page.
 */
#include "tests/support/Gui.h"

namespace {

const QString key = "Sch15";
const QString badAge = "Schedule 15 is only valid for tax payer aged between 18 and 70.";
const QString noWithdrawal = "Field 68940 requires an amount in field 68960.";
const QString line2TooHigh = "Field 68940 cannot be greater than field 68935.";
const QString line6TooHigh = "Field 68945 cannot be greater than field 68935.";
const QString line15TooHigh = "Field 68955 cannot be greater than field 68950.";

} // namespace

class tst_Sch15 : public QObject
{
    Q_OBJECT

private slots:
    void calculates_data()
    {
        addCalculationColumns();
        // Transfers in of 5,500 less 600 moved to the RRSP leave 4,900 net. Of that, 1,300 belongs
        // to last year, so 3,600 counts against the 10,000 and the limit is 6,400.
        QTest::newRow("annual limit") << example(key)
                                      << Values{{"fld_AfterF68940", 7000.5},
                                                {"fld_b4_F68945", 7250.5},
                                                {"fld_ContriAvail", 6950.5},
                                                {"fld_Line10", 10000},
                                                {"fld_ToFHSATotal", 5500},
                                                {"fld_ToRRSPTotal", 600},
                                                {"fld_NetToFHSA", 4900},
                                                {"fld_ToFHSALastY_1", 1500},
                                                {"fld_ToRRSPLastY_1", 200},
                                                {"fld_NetToFHSALastY", 1300},
                                                {"fld_AllowedToFHSALastY", 1300},
                                                {"fld_Line22", 3600},
                                                {"fld_Line23", 10000},
                                                {"fld_Line24", 3600},
                                                {"fld_Line25", 6400},
                                                {"fld_FHSALimit", 6400}};
        QTest::newRow("deduction") << example(key) << Values{{"fld_FHSALimit_1", 6400}, {"fld_Line29", 11100},
                                                             {"fld_Line31", 7000},      {"fld_FHSALeftover", 35900},
                                                             {"fld_NetToFHSA_1", 4900}, {"fld_FHSARoom", 31000},
                                                             {"fld_FHSAMaxDed", 7000},  {"fld_Line39", 7000.5},
                                                             {"fld_Line40", 7850.5},    {"fld_68945_1", 300},
                                                             {"fld_Line42", 7550.5},    {"fld_20805", 7000},
                                                             {"fld_FHSAUnused", 550.5}};
        // The 1 typed into fld_20805 is replaced, as the override is not set.
        QTest::newRow("contributions within the limit")
            << Values{{"fld_68935", 3000}, {"fld_20805", 1}} << Values{{"fld_FHSALimit", 3000}, {"fld_20805", 3000}};
        QTest::newRow("lines 3 and 7 stop at zero, line 42 does not")
            << Values{{"fld_68935", 100}, {"fld_68940", 200}, {"fld_68945", 50}}
            << Values{{"fld_AfterF68940", 0}, {"fld_ContriAvail", 0}, {"fld_Line42", -50}, {"fld_FHSAUnused", -50}};
        QTest::newRow("line 20 stops at zero, lines 17 and 22 do not")
            << Values{{"fld_ToRRSPLastY", 700}}
            << Values{{"fld_NetToFHSALastY", 0}, {"fld_NetToFHSA", -700}, {"fld_Line22", -700}, {"fld_Line25", 8700}};
        QTest::newRow("transfers use up all the room")
            << Values{{"fld_ToFHSALastY", 10000}, {"fld_68950", 31000}}
            << Values{{"fld_AllowedToFHSALastY", 8000}, {"fld_Line22", 33000}, {"fld_Line25", 0}, {"fld_FHSARoom", 0}};
        // 40,000 - 37,000 leaves 3,000 to deduct; the other 5,000 of the contribution stays
        // unused.
        QTest::newRow("near the lifetime limit") << Values{{"fld_68935", 8000}, {"fld_from30", 37000}}
                                                 << Values{{"fld_20805", 3000}, {"fld_FHSAUnused", 5000}};
        // The maximum itself stays at 1,000 - 1,500 = -500, and only the deduction is raised to 0.
        QTest::newRow("negative maximum, and line 33 left empty")
            << Values{{"fld_68935", 1000}, {"fld_FHSADeductionLastY", 1500}}
            << Values{
                   {"fld_FHSALeftover", 40000}, {"fld_FHSAMaxDed", -500}, {"fld_20805", 0}, {"fld_FHSAUnused", 1000}};
        // Nothing was contributed, yet the full 2,000 is deducted, which leaves the unused amount
        // at -2,000.
        QTest::newRow("line 42 does not cap the deduction")
            << Values{{"fld_FHSALimitLastY", 2000}} << Values{{"fld_20805", 2000}, {"fld_FHSAUnused", -2000}};
        // An override is held between 0 and the maximum of 8,000, and the unused amount follows
        // the corrected value, not the typed one.
        for (const auto& [entered, deducted] : {std::pair(5000, 5000), {9000, 8000}, {-1, 0}}) {
            QTest::addRow("override of %d", entered)
                << Values{{"fld_68935", 10000}, {"fld_20805_overwrite", true}, {"fld_20805", entered}}
                << Values{{"fld_20805", deducted}, {"fld_FHSAUnused", 10000 - deducted}};
        }
    }

    void calculates() { checkCalculation(key); }

    void validates_data()
    {
        addValidationColumns();
        QTest::newRow("17") << Values{{"iTaxPayerAge", 17}} << QStringList{badAge};
        // The ages 18 and 70 are themselves valid; 17 and 71 are not.
        QTest::newRow("18") << Values{{"iTaxPayerAge", 18}} << QStringList();
        QTest::newRow("70") << Values{{"iTaxPayerAge", 70}} << QStringList();
        // 7,500.505 exceeds the 7,500.5 in field 68935 by half a cent and passes. The next row
        // shows that a full cent more does not.
        QTest::newRow("over by less than a cent")
            << example(key, {{"fld_68940", 7500.505}, {"fld_68945", 7500.505}, {"fld_68955", 4000.005}})
            << QStringList();
        // A withdrawal of 0.005 counts as none, so field 68940 is reported as lacking it.
        QTest::newRow("everything wrong")
            << example(key, {{"iTaxPayerAge", 71},
                             {"fld_68960", 0.005},
                             {"fld_68940", 7500.51},
                             {"fld_68945", 7500.51},
                             {"fld_68955", 4000.01}})
            << QStringList{badAge, noWithdrawal, line2TooHigh, line6TooHigh, line15TooHigh};
    }

    void validates() { checkValidation(key); }

    void files()
    {
        const QStringList amounts{"68935=7501", "68940=500", "68945=300", "68950=4000", "68955=400", "68960=15000"};
        // A ticked box is filed as 1 and an unticked one is left out. 68930 comes before the
        // amounts and 68965 after them, and 7,500.5 is filed as 7501.
        QCOMPARE(run(key, example(key, {{"fld_68965", false}})).records(), QStringList("68930=1") + amounts);
        QCOMPARE(run(key, example(key, {{"fld_68930", false}})).records(), amounts + QStringList("68965=1"));
    }

    void entryOnOnePageReachesTheOther()
    {
        OpenForm form(key, {{"fld_68935", 8000}});
        form.enter("fld_68950", "3000");
        // The first field is the copy of the transfer total on the other page; the second shows
        // the limit falling to 8,000 - 3,000.
        QCOMPARE(form.shown("fld_ToFHSATotal_1"), "3,000.00");
        QCOMPARE(form.shown("fld_20805"), "5,000.00");
    }
};

QTEST_MAIN(tst_Sch15)
#include "tst_Sch15.moc"
