/*
 * Brings dates, phone numbers and postal codes into document form, mostly by filtering out
 * characters that are not wanted.
 */
#include "framework/filing/Texts.h"

#include <QLocale>

#include <algorithm>
#include <iterator>

namespace {

template <class Predicate>
QString only(const QString& text, Predicate isKept)
{
    QString kept;
    std::copy_if(text.begin(), text.end(), std::back_inserter(kept), isKept);
    return kept;
}

QString digitsOf(const QString& text)
{
    // Compared with ASCII digits because QChar::isDigit() would also keep those of other scripts.
    return only(text, [](QChar each) { return each >= '0' && each <= '9'; });
}

} // namespace

CString FormatQDate(QDate date, DateFormat format)
{
    // A null date gives an empty text, which the replacement leaves empty.
    const QString dashed = date.toString(Qt::ISODate);
    return format == SlashedDate ? QString(dashed).replace('-', '/') : dashed;
}

CString GetDateStr(const CDateField& field, DateFormat format)
{
    return FormatQDate(field.value, format);
}

CString GetRawDate(const QString& date)
{
    return digitsOf(date);
}

CString GetCurTime(TimeFormat)
{
    // The C locale keeps the digits independent of the user's settings.
    return QLocale::c().toString(QDateTime::currentDateTime(), QStringLiteral("MMddHHmmss"));
}

CString GetRawPhoneStr(const QString& phone)
{
    const QString digits = digitsOf(phone);
    // "000-000-0000" has ten digits and ten zeros, so it counts as empty; with no digits at all, 0
    // equals 0.
    return digits.count('0') == digits.size() ? QString() : digits;
}

CString GetRawPostcode(const QString& postalCode)
{
    return only(postalCode, [](QChar each) { return !each.isSpace() && each != '-'; });
}
