/*
 * Decides whether a signing date is plausible and turns it into print texts.
 */
#include "library/Signature.h"

#include <QLocale>

namespace {

constexpr int firstSignatureYear = 2011;

} // namespace

bool isSignatureDate(QDate date)
{
    return date.isValid() && date.year() >= firstSignatureYear;
}

void updateSignaturePrintTexts(CDateTimeField& signedAt, CStringField& printDate, CStringField& printTime)
{
    // Comes before the formatting: the cleared field holds an invalid date and time, which QLocale
    // turns into empty texts.
    if (!isSignatureDate(signedAt.value.date()))
        signedAt = QDateTime();
    printDate = QLocale::c().toString(signedAt.value.date(), QStringLiteral("yyyyMMdd"));
    printTime = QLocale::c().toString(signedAt.value.time(), QStringLiteral("HHmmss"));
}
