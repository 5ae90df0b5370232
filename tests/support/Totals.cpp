/*
 * Builds lists of field names and checks forms that add up, running the form once for each amount
 * that is not itself a total.
 */
#include "tests/support/Totals.h"

#include "host/core/FormDriver.h"
#include "host/core/Values.h"
#include "tests/support/Forms.h"

QStringList lines(const QString& prefix, std::initializer_list<int> numbers)
{
    QStringList names;
    for (const int number : numbers)
        names << prefix + QString::number(number);
    return names;
}

void checkTotals(const QString& key, const LinesOfTotals& totals)
{
    // Negative, so a floor at zero would show, and with three decimals, so rounding to cents would
    // too.
    constexpr double entry = -20.125;
    constexpr double staleTotal = 999;

    const auto blank = catalogueEntry(key).makeDriver();
    for (const CField* field : blank->data().fields()) {
        const QString name = QString::fromStdString(field->name);
        if (field->kind() != FieldKind::Amount || totals.contains(name))
            continue;

        Values given{{name, entry}};
        // Starting from the blank form's values makes a change in any other listed field a
        // mismatch.
        Values expected = fieldValues(blank->data());
        expected[name] = entry;
        for (auto total = totals.begin(); total != totals.end(); ++total) {
            // A total that the form fails to recalculate keeps 999 and is caught.
            given[total.key()] = staleTotal;
            expected[total.key()] = total->contains(name) ? entry : 0;
        }
        const QString mismatch = differences(run(key, given).fields, expected);
        QVERIFY2(mismatch.isEmpty(), qUtf8Printable("With only " + name + " entered:\n" + mismatch));
    }
}
