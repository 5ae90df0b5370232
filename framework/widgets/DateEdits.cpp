/*
 * Lays a plain line edit over the hidden one of QDateTimeEdit and keeps the real value in m_value,
 * where an invalid QDateTime means empty. Typed text goes through takeEntry() and parseEntry(),
 * and a calendar day through takeCalendarDate(). Both end in take(), which rewrites the text and
 * signals only a change. showValue() brings a value in from outside and emits no date signal. The
 * base's own date serves to place the calendar.
 */
#include "framework/widgets/DateEdits.h"

#include "framework/widgets/FieldLineEdit.h"

#include <QCalendarWidget>
#include <QKeyEvent>
#include <QRegularExpression>

#include <optional>

namespace {

/// An empty text is no date. A date without a time is the start of that day.
std::optional<QDateTime> parseEntry(const QString& text, bool withTime)
{
    // Both branches of each (?|...) number their groups alike, so 1 to 3 are the date and 4 to 6
    // the time, whichever form was typed. The look-behind asks for a space or a T before a time
    // with colons. Without it, "2024/3/12:30" would be read as day 1 at 2:30.
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(
        R"((\d{4})(?|(\d\d)(\d\d)|[/. -](\d\d?)[/. -](\d\d?)))"
        R"((?:[ T]*(?|(\d\d)(\d\d)(\d\d)?|(?<=[ T])(\d\d?):(\d\d)(?::(\d\d))?))?)"));

    const QString entry = text.trimmed();
    if (entry.isEmpty())
        return QDateTime();
    const QRegularExpressionMatch match = pattern.match(entry);
    const auto number = [&](int group) { return match.captured(group).toInt(); };
    const bool hasTime = match.capturedLength(4) > 0;
    // Groups that matched nothing give 0. So a date alone gets the valid time 0:00:00, and a text
    // that does not match gets the invalid date 0-0-0.
    const QDate date(number(1), number(2), number(3));
    const QTime time(number(4), number(5), number(6));
    if (!date.isValid() || !time.isValid() || (hasTime && !withTime))
        return std::nullopt;

    const QDateTime moment = hasTime ? QDateTime(date, time) : date.startOfDay();
    return moment.isValid() ? std::optional(moment) : std::nullopt;
}

} // namespace

OptionalDateTimeEdit::OptionalDateTimeEdit(const QString& format, QWidget* parent)
    : QDateTimeEdit(parent), m_entry(new FieldLineEdit(this))
{
    setDisplayFormat(format);
    setCalendarPopup(true);
    setFocusPolicy(Qt::StrongFocus);
    lineEdit()->hide();
    m_entry->setFrame(false);
    setFocusProxy(m_entry);
    connect(m_entry, &QLineEdit::editingFinished, this, &OptionalDateTimeEdit::takeEntry);
}

void OptionalDateTimeEdit::showValue(const QDateTime& value)
{
    m_value = value;
    m_entry->setPlaceholderText(specialValueText());
    m_entry->showText(textFor(value));
}

QSize OptionalDateTimeEdit::sizeHint() const
{
    constexpr int frameAndButton = 30;
    const int width = fontMetrics().horizontalAdvance('0') * displayFormat().size() + frameAndButton;
    return {width, m_entry->sizeHint().height() + 2};
}

bool OptionalDateTimeEdit::showsTime() const
{
    return displayedSections().testFlag(HourSection);
}

QString OptionalDateTimeEdit::textFor(const QDateTime& value) const
{
    return QLocale::c().toString(value, displayFormat());
}

void OptionalDateTimeEdit::takeEntry()
{
    if (!m_entry->hasPendingEntry())
        return;
    if (const std::optional<QDateTime> entered = parseEntry(m_entry->text(), showsTime()))
        take(*entered);
    else
        m_entry->refuse(
            tr("\"%1\" is not a real date of the form %2.").arg(m_entry->text(), displayFormat().toLower()));
}

void OptionalDateTimeEdit::takeCalendarDate(QDate day)
{
    const QDateTime atSameTime(day, m_value.time());
    take(atSameTime.isValid() ? atSameTime : day.startOfDay());
}

void OptionalDateTimeEdit::take(const QDateTime& value)
{
    // Accepting first ends the pending entry, so a listener that answers the signals with
    // showValue() can replace the text.
    m_entry->accept(textFor(value));
    if (value == m_value)
        return;
    m_value = value;
    emit dateChanged(value.date());
    emit dateTimeChanged(value);
}

void OptionalDateTimeEdit::mousePressEvent(QMouseEvent* event)
{
    takeEntry();
    {
        // Blocked, because setDate() would emit the base's dateChanged() as if the user had chosen
        // a day.
        const QSignalBlocker blocker(this);
        setDate(m_value.isValid() ? m_value.date() : QDate::currentDate()); // where the calendar opens
    }
    if (const QCalendarWidget* calendar = calendarWidget()) {
        const auto slot = &OptionalDateTimeEdit::takeCalendarDate;
        // This runs on every press, and UniqueConnection keeps the connections from piling up. A
        // day that both signals report is announced once, since take() ignores an equal value.
        connect(calendar, &QCalendarWidget::clicked, this, slot, Qt::UniqueConnection);
        connect(calendar, &QCalendarWidget::activated, this, slot, Qt::UniqueConnection);
    }
    QDateTimeEdit::mousePressEvent(event);
}

void OptionalDateTimeEdit::resizeEvent(QResizeEvent* event)
{
    QDateTimeEdit::resizeEvent(event);
    m_entry->setGeometry(lineEdit()->geometry());
}

// The base would step through its own hidden text on these.

void OptionalDateTimeEdit::focusInEvent(QFocusEvent*) {}

void OptionalDateTimeEdit::keyPressEvent(QKeyEvent* event)
{
    event->ignore();
}

void OptionalDateTimeEdit::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

bool OptionalDateTimeEdit::focusNextPrevChild(bool next)
{
    // Skips the base's version, which would let Tab step between its date sections.
    return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
}

StyledDateEdit::StyledDateEdit(QWidget* parent) : OptionalDateTimeEdit(QStringLiteral("yyyy/MM/dd"), parent) {}

StyledDateTimeEdit::StyledDateTimeEdit(QWidget* parent)
    : OptionalDateTimeEdit(QStringLiteral("yyyy/MM/dd HH:mm:ss"), parent)
{
}
