#include "framework/widgets/DoubleLineEdit.h"

#include "framework/fields/Numbers.h"

#include <cmath>

namespace {

constexpr int usualLength = 13; // 99,999,999.99

} // namespace

DoubleLineEdit::DoubleLineEdit(QWidget* parent) : FieldLineEdit(parent), m_roomFor(usualLength)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void DoubleLineEdit::showValue(double value)
{
    if (value != m_value)
        showText(textFor(value));
}

std::optional<double> DoubleLineEdit::takeEntry()
{
    if (!hasPendingEntry())
        return std::nullopt;

    QString entry = text().trimmed();
    if (format == PercentFormat && entry.size() > 1 && entry.endsWith('%'))
        entry.chop(1);
    const std::optional<double> value = parseAmount(entry);
    if (!value) {
        refuse(tr("\"%1\" is not an amount that this box can take.").arg(text()));
        return std::nullopt;
    }
    accept(textFor(*value));
    return value;
}

/// Notes the value as the one shown, and makes room for it: an amount with its first digits hidden is a wrong amount.
QString DoubleLineEdit::textFor(double value)
{
    m_value = value;
    const bool isPartOfOne = format == CountFormat && value != std::trunc(value); // half a day is not shown as a day
    QString valueText = displayAmount(value, isPartOfOne ? AmountFormat : format);
    if (valueText.size() > m_roomFor) {
        m_roomFor = valueText.size();
        updateGeometry();
    }
    return valueText;
}

QSize DoubleLineEdit::sizeHint() const
{
    constexpr int frameAndMargins = 6;
    return {fontMetrics().horizontalAdvance('0') * m_roomFor + frameAndMargins, FieldLineEdit::sizeHint().height()};
}
