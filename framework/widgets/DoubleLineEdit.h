#pragma once

#include "framework/widgets/FieldLineEdit.h"

#include <optional>

/// The editor of an amount, a percentage or a count.
class CORVANE_EXPORT DoubleLineEdit : public FieldLineEdit
{
    Q_OBJECT

public:
    /// Each format is its number of decimals.
    enum Format { CountFormat = 0, AmountFormat = 2, PercentFormat = 4 };

    explicit DoubleLineEdit(QWidget* parent = nullptr);

    void setFormat(int decimals) { format = decimals; }

    /// For a display copy, the name of the field that it repeats.
    QString copyOf() const { return m_copyOf; }
    void setCopyOf(const QString& fieldName) { m_copyOf = fieldName; }

    void showValue(double value);
    /// The number that the user typed, once. Nothing when there is no entry or the entry is refused.
    std::optional<double> takeEntry();

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

    int format = AmountFormat;

private:
    QString textFor(double value);

    QString m_copyOf;
    std::optional<double> m_value;
    int m_roomFor; // how many characters the editor is wide
};
