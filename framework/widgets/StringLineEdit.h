#pragma once

#include "framework/widgets/FieldLineEdit.h"

#include <optional>

/// The editor of a text.
class CORVANE_EXPORT StringLineEdit : public FieldLineEdit
{
    Q_OBJECT

public:
    explicit StringLineEdit(QWidget* parent = nullptr);

    /// Stops typing at that length, unless the layout stops it sooner.
    void limitTyping(int length);

    void showValue(const QString& value);
    /// The text that the user typed, once.
    std::optional<QString> takeEntry();

protected:
    bool typingReplacesValue() const override { return !inputMask().isEmpty(); }

private:
    void makeRoomFor(const QString& value);

    std::optional<int> m_typingLimit;
};
