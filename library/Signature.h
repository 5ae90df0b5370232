#pragma once

#include "framework/fields/Fields.h"

/// Whether a form can have been signed on that day: there is a date, and it is in 2011 or later.
bool isSignatureDate(QDate date);

/// Fills the texts in which an e-signature's date and time are printed. A date on which no form can have been signed
/// is cleared, and the texts with it.
void updateSignaturePrintTexts(CDateTimeField& signedAt, CStringField& printDate, CStringField& printTime);
