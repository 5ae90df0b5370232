/*
 * Fixes how amounts become text and how typed text becomes an amount. formatAmount gives plain
 * digits, displayAmount adds separators for thousands, and parseAmount returns either a number or
 * nothing. The tables hold the borderline cases of rounding, sign, grouping and range, and the
 * slots share no state.
 */
#include "framework/fields/Numbers.h"

#include <QTest>

class tst_Numbers : public QObject
{
    Q_OBJECT

private slots:
    void roundsHalfAwayFromZero()
    {
        // Most decimal fractions have no exact double: 1.005 is stored slightly below its written
        // value, yet has to give 1.01, while 1.00499 must stay at 1.00. Rounding 1.495 to dollars
        // passes through 1.50 and gives 2, where a single step would give 1. A negative amount
        // that rounds to zero loses its sign.
        const struct
        {
            double amount;
            const char* cents;
            const char* dollars;
        } cases[] = {
            {1.005, "1.01", "1"},
            {-1.005, "-1.01", "-1"},
            {1.00499, "1.00", "1"},
            {1000.005 - 1000, "0.01", "0"},
            {-2.5, "-2.50", "-3"},
            {1.495, "1.50", "2"}, // to cents first
            {1.494, "1.49", "1"},
            {-0.004, "0.00", "0"},
            {-0.4, "-0.40", "0"},
            {999999999999.99, "999999999999.99", "1000000000000"},
            {1e20, "100000000000000000000.00", "100000000000000000000"},
        };
        for (const auto& each : cases) {
            QCOMPARE(formatAmount(each.amount), each.cents);
            QCOMPARE(formatAmount(each.amount, 0), each.dollars);
        }
    }

    void separatesThousands()
    {
        QCOMPARE(displayAmount(-123456.7), "-123,456.70");
        // Rounding has to come before grouping: 999.995 gains a fourth digit and with it a
        // separator.
        QCOMPARE(displayAmount(999.995), "1,000.00");
        QCOMPARE(displayAmount(1234567, 0), "1,234,567");
    }

    void readsMoneyAsPeopleTypeIt()
    {
        // Empty text is an amount of zero, not a refusal. A minus sign or a pair of parentheses
        // makes the amount negative.
        const std::pair<const char*, double> cases[] = {
            {"1,234.5", 1234.5},    {"$12", 12}, {"-20", -20},    {"(20.00)", -20}, {"-$5", -5},
            {"($5)", -5},           {" 7. ", 7}, {"1,000", 1000}, {".5", 0.5},      {"", 0},
            {"1,2345.50", 12345.5},
        };
        // An optional without a value equals no number, so a refused text fails here too, even
        // where 0 is expected.
        for (const auto& [text, amount] : cases)
            QVERIFY2(parseAmount(text) == amount, text);
    }

    void refusesWhatIsNoAmount()
    {
        // A comma with two digits after it, or one after a lone zero, may be meant as a decimal
        // comma, so it is refused rather than read as a hundredfold or thousandfold amount. The
        // last text is 1e12, the first whole number out of range.
        for (const char* text : {"abc", "1O0", "-", "$", ".", "12,50", "0,125", "1.234,50", "1.2.3", "(20", "20)",
                                 "(-20)", "--2", "1e5", "inf", "nan", "1 2", "1000000000000"})
            QVERIFY2(!parseAmount(text), text);
    }
};

QTEST_GUILESS_MAIN(tst_Numbers)
#include "tst_Numbers.moc"
