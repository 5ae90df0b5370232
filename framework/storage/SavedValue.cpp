/*
 * Turns a field's value into a tag byte and a payload, and back. Writing picks the tag from the
 * QVariant's type, and reading picks the payload's form from the tag, so the two switches must
 * stay in step. Neither returns an error: a bad value fails the stream, and a caller has to look
 * at its status before using what was read. savedValueFits() is a separate check of the value's
 * type against the field's kind.
 */
#include "framework/storage/SavedValue.h"

#include "framework/storage/MyDataStream.h"

#include <cmath>

namespace {

// These numbers are part of the saved data, so each must keep its meaning.
enum Tag : quint8 { NumberTag = 1, IntegerTag = 2, TextTag = 3, DateTag = 4, DateTimeTag = 5 };

void checkYear(MyDataStream& stream, QDate date)
{
    if (date.year() < 1 || date.year() > CDateField::lastYear)
        stream.fail();
}

/// A date is its Julian day, and 0 for none.
void writeDate(MyDataStream& stream, QDate date)
{
    if (date.isValid())
        checkYear(stream, date);
    // March 15, 2024 is written as 2460385. Zero is free to mean none, because that day lies
    // before year 1, which checkYear() refuses.
    stream << qint32(date.isValid() ? date.toJulianDay() : 0);
}

template <class Value>
Value read(MyDataStream& stream)
{
    Value value{};
    stream >> value;
    return value;
}

QDate readDate(MyDataStream& stream)
{
    const auto day = read<qint32>(stream);
    if (day == 0)
        return {};
    const QDate date = QDate::fromJulianDay(day);
    checkYear(stream, date);
    return date;
}

QDateTime readDateTime(MyDataStream& stream)
{
    const QDate date = readDate(stream);
    // The time is read even when there is no date, since the writer puts out both. A count below 0
    // or from 86,400,000 up makes an invalid time.
    const QTime time = QTime::fromMSecsSinceStartOfDay(read<qint32>(stream));
    if (!time.isValid())
        stream.fail();
    return date.isValid() && stream.isOk() ? QDateTime(date, time) : QDateTime();
}

} // namespace

void writeSavedValue(MyDataStream& stream, const QVariant& value)
{
    switch (value.userType()) {
    case QMetaType::Double:
        if (!std::isfinite(value.toDouble()))
            stream.fail();
        stream << quint8(NumberTag) << value.toDouble();
        break;
    case QMetaType::Int:
        stream << quint8(IntegerTag) << qint32(value.toInt());
        break;
    case QMetaType::QString: {
        const QByteArray bytes = value.toString().toUtf8();
        stream << quint8(TextTag);
        // The length counts UTF-8 bytes, not characters, so an accented letter can count as 2.
        stream.writeBytes(bytes.constData(), uint(bytes.size()));
        break;
    }
    case QMetaType::QDate:
        stream << quint8(DateTag);
        writeDate(stream, value.toDate());
        break;
    case QMetaType::QDateTime: {
        // The clock time as it was entered, so that it reads the same in any time zone.
        const QDateTime moment = value.toDateTime();
        stream << quint8(DateTimeTag);
        writeDate(stream, moment.date());
        stream << qint32(moment.time().msecsSinceStartOfDay());
        break;
    }
    default:
        stream.fail();
    }
}

QVariant readSavedValue(MyDataStream& stream)
{
    switch (read<quint8>(stream)) {
    case NumberTag: {
        const auto number = read<double>(stream);
        if (!std::isfinite(number))
            stream.fail();
        return number;
    }
    case IntegerTag:
        return read<qint32>(stream);
    case TextTag: {
        const QByteArray bytes = stream.readBlock();
        return QString::fromUtf8(bytes.constData(), bytes.size());
    }
    case DateTag:
        return readDate(stream);
    case DateTimeTag:
        return readDateTime(stream);
    default:
        stream.fail();
        return {};
    }
}

bool savedValueFits(const QVariant& value, FieldKind kind)
{
    // The types must match exactly: an Int does not fit an Amount, although QVariant could convert
    // it.
    const int type = value.userType();
    switch (kind) {
    case FieldKind::Amount:
    case FieldKind::Percentage:
        return type == QMetaType::Double;
    case FieldKind::Choice:
    case FieldKind::CheckBox:
        return type == QMetaType::Int;
    case FieldKind::Text:
        return type == QMetaType::QString;
    case FieldKind::Date:
        return type == QMetaType::QDate;
    case FieldKind::DateTime:
        return type == QMetaType::QDateTime || type == QMetaType::QDate; // a signature date that gained its time
    }
    return false;
}
