#pragma once

#include "framework/Export.h"

#include <QString>

// Each check answers true for a text that is well formed. Blanks around it do not matter.

/// "K1A 0B1", in either case, with or without the blank.
CORVANE_EXPORT bool CheckCAPostCode(const QString& postalCode);
CORVANE_EXPORT bool CheckCityName(const QString& city);
CORVANE_EXPORT bool CheckAddress(const QString& street);
/// A partnership's account number: nine digits, "RZ" and four digits.
CORVANE_EXPORT bool CheckPartnershipID(const QString& number);
CORVANE_EXPORT bool checkEmail(const QString& address);
/// A North American number with its area code, however it is punctuated.
CORVANE_EXPORT bool CheckPhoneFlatEditNumber(const QString& phone);

/// False for an empty text, an empty mask and the pattern "(000)-0000000".
CORVANE_EXPORT bool ChkPhoneStrHasSomething(const QString& phone);
/// Whether the text holds any of the characters.
CORVANE_EXPORT bool StringHasChars(const QString& text, const char* characters);
