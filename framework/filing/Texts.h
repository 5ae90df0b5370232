#pragma once

#include "framework/fields/Fields.h"

// Dates, times, phone numbers and postal codes as documents want them.

enum DateFormat {
    DashedDate = 2,  ///< yyyy-MM-dd
    SlashedDate = 10 ///< yyyy/MM/dd
};

/// Empty for no date.
CORVANE_EXPORT CString FormatQDate(QDate date, DateFormat format);
CORVANE_EXPORT CString GetDateStr(const CDateField& field, DateFormat format);
/// A formatted date without its separators: yyyyMMdd.
CORVANE_EXPORT CString GetRawDate(const QString& date);

enum TimeFormat {
    CompactTime = 0 ///< MMddHHmmss
};

/// The local time now.
CORVANE_EXPORT CString GetCurTime(TimeFormat format);

/// The digits of a phone number; empty when it holds none but the zeros of its pattern.
CORVANE_EXPORT CString GetRawPhoneStr(const QString& phone);
/// A postal code without blanks and dashes.
CORVANE_EXPORT CString GetRawPostcode(const QString& postalCode);
