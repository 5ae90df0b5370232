#include "framework/fields/Numbers.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace {

/// The size of the amount in units of its last decimal, rounded.
double roundedUnits(double amount, int decimals)
{
    if (decimals == 0)
        return std::round(roundedUnits(amount, 2) / 100);

    // 1.005 is held as 1.00499999999999989: a nudge far below any real difference puts such halves on the right side.
    const double units = std::abs(amount) * std::pow(10, decimals);
    const double nudge = std::clamp(units * 4e-16, 1e-7, 0.1);
    return std::floor(units + 0.5 + nudge);
}

} // namespace

QString formatAmount(double amount, int decimals)
{
    const double units = roundedUnits(amount, decimals);
    if (!(units < 1e18))
        return QString::number(amount, 'f', decimals); // too large to have any decimals

    QString text = QString::number(qint64(units)).rightJustified(decimals + 1, '0');
    if (decimals > 0)
        text.insert(text.size() - decimals, '.');
    if (amount < 0 && units > 0)
        text.prepend('-');
    return text;
}

QString displayAmount(double amount, int decimals)
{
    QString text = formatAmount(amount, decimals);
    const int firstDigit = text.startsWith('-') ? 1 : 0;
    const int point = text.size() - (decimals > 0 ? decimals + 1 : 0);
    for (int position = point - 3; position > firstDigit; position -= 3)
        text.insert(position, ',');
    return text;
}

std::optional<double> parseAmount(const QString& text)
{
    // Before a decimal point, commas may stand anywhere: inserting a digit into "1,234.50" leaves them uneven.
    static const QRegularExpression pattern(
        QRegularExpression::anchoredPattern(R"((?<sign>\$?|-\$?|\$-|\+\$?|\(\$?|\$\()\s*)"
                                            R"((?<number>\d+|[1-9]\d{0,2}(?:,\d{3})+|\d[\d,]*\.\d*|\.\d+))"
                                            R"(\s*(?<close>\)?))"));

    const QString entry = text.trimmed();
    if (entry.isEmpty())
        return 0.0;
    const QRegularExpressionMatch match = pattern.match(entry);
    const QString sign = match.captured("sign");
    const bool bracketed = sign.contains('(');
    if (!match.hasMatch() || bracketed == match.captured("close").isEmpty())
        return std::nullopt;

    bool isNumber = false;
    const double size = match.captured("number").remove(',').toDouble(&isNumber);
    if (!isNumber || size >= amountLimit)
        return std::nullopt;
    return size > 0 && (bracketed || sign.contains('-')) ? -size : size;
}
