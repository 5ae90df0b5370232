#include "framework/widgets/StringLineEdit.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

QString lettersAndDigits(QString text)
{
    static const QRegularExpression others(R"([^\p{L}\p{N}])");
    return text.remove(others);
}

} // namespace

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

    // A mask drops what does not fit it, and the page would show another number than the one that is filed.
    if (!hasPendingEntry() && !inputMask().isEmpty() && lettersAndDigits(text()) != lettersAndDigits(value)) {
        setInputMask({});
        makeRoomFor(value);
        accept(value);
    }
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
