#include "framework/widgets/StringLineEdit.h"

#include <algorithm>

StringLineEdit::StringLineEdit(QWidget* parent) : FieldLineEdit(parent) {}

void StringLineEdit::limitTyping(int length)
{
    m_typingLimit = std::min(length, maxLength());
    makeRoomFor(text());
}

void StringLineEdit::showValue(const QString& value)
{
    if (!hasPendingEntry())
        makeRoomFor(value);
    showText(value);
}

std::optional<QString> StringLineEdit::takeEntry()
{
    if (!hasPendingEntry())
        return std::nullopt;
    const QString entry = text();
    accept(entry);
    return entry;
}

/// A value longer than the limit is shown whole. Cut here, it would be stored cut by the next edit.
void StringLineEdit::makeRoomFor(const QString& value)
{
    const int room = std::max(m_typingLimit.value_or(maxLength()), value.size());
    if (room != maxLength())
        setMaxLength(room); // does nothing where there is an input mask
}
