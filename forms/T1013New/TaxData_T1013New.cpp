/*
 * Sets the T1013's defaults, derives and checks its fields, and makes its document number.
 * Calculate() prepares what the XML reads, namely the filed access level and the printed name.
 * Validate() looks at the user's answers and only reports findings when the flags ask for filing
 * checks.
 */
#include "forms/T1013New/TaxData_T1013New.h"

#include "forms/T1013New/TaxForm_T1013New.h"
#include "library/Entities.h"
#include "library/Entries.h"
#include "library/Signature.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{117};

constexpr int sinLength = 9;
constexpr int notFiled = 0;

const char* levelAsFiled(int answer)
{
    switch (answer) {
    case TaxData_T1013New::DiscloseOnly:
        return "1";
    case TaxData_T1013New::DiscloseAndChange:
        return "2";
    default:
        // NoAnswer ends up here. The empty text makes getT1013XMLContent() leave out the
        // authorization section.
        return "";
    }
}

} // namespace

TaxData_T1013New::TaxData_T1013New() : CTaxData_Form(formIdentifier)
{
    fld_FileStatus = notFiled;
    // DiscloseOnly is 0, so a zero here would count as a chosen level.
    fld_ws_AuthLevel = NoAnswer;
    fld_SigDate = QDate::currentDate();
}

TaxData_T1013New::~TaxData_T1013New() = default;

int TaxData_T1013New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1013New_tab1>(pages, this, parent);
}

void TaxData_T1013New::ChangeToNewYearData(bool sameYear)
{
    // The base class goes first so that its handling of the fields cannot undo the two values set
    // below, which apply whatever sameYear says.
    CTaxData_Form::ChangeToNewYearData(sameYear);
    fld_SigDate = QDate::currentDate();
    fld_FileStatus = notFiled;
}

EntityEntry* TaxData_T1013New::deduceEntity()
{
    return newEntity(EntityEntry::Individual, fld_FirstName.value, fld_LastName.value, fld_ID);
}

int TaxData_T1013New::Calculate()
{
    fld_LevelOnline = levelAsFiled(fld_ws_AuthLevel);
    // The name is rebuilt at each calculation, so a typed name lasts only while
    // fld_IsRepresentative is set.
    if (!fld_IsRepresentative)
        fld_PrintName = fld_FirstName.value + ' ' + fld_LastName.value;
    if (!hasSignDate())
        fld_SigDate.setZero();
    return 0;
}

int TaxData_T1013New::Validate(unsigned char flags, std::list<CString>& messages)
{
    if (!checksForFiling(flags))
        return 0;

    // The three identifiers are alternatives. Two of them give a finding, one needs an access
    // level, and none passes only with a cancellation. One representative together with a
    // cancellation is allowed.
    const int representatives = countGiven(fld_Online_RepID, fld_Online_GroupID, fld_Online_BusiNumber);
    const bool hasLevel = fld_ws_AuthLevel == DiscloseOnly || fld_ws_AuthLevel == DiscloseAndChange;
    const bool cancels = fld_CancelOption == CancelRepresentative;

    Findings findings(messages);
    findings.addIf(fld_ID.GetTrimedString().GetLength() != sinLength,
                   "Social Insurance Number is a 9 digits number without spaces, dashes and must be valid.");
    findings.addIf(isGiven(fld_Online_BusiNumber) && !isGiven(fld_Online_Rep_BusiName),
                   "Enter the representative's business name.");
    findings.addIf(representatives > 1, "Only one online representative should be provided.");
    findings.addIf(representatives == 1 && !hasLevel, "Representative's online access level is empty or invalid.");
    findings.addIf(representatives == 0 && !cancels,
                   "Please make a claim option or complete one representative information.");
    findings.addIf(cancels && countGiven(fld_CancelRepID, fld_CancelBusiNumber) == 0,
                   "Please specify the canceled representative information.");
    // The expiry date is optional: an empty one passes, and only a date that was entered but is
    // invalid is reported.
    findings.addIf(!fld_ExpiryDate.IsZero() && !fld_ExpiryDate.IsValid(), "Expiry date is invalid.");
    findings.addIf(!isGiven(fld_PrintName), "Print name in signature section is empty or invalid.");
    findings.addIf(!fld_SigDate.IsValid(), "Date in signature section is not set.");
    return findings.count();
}

bool TaxData_T1013New::hasSignDate() const
{
    return isSignatureDate(fld_SigDate.value);
}

void TaxData_T1013New::GetUniqueDocNum(CString& number) const
{
    // The clock is read once, so that the day and the time belong to the same moment; separate
    // readings around midnight could pair the old day with the new time.
    const QDateTime now = QDateTime::currentDateTime();
    const QDate day = now.date();
    const QTime time = now.time();
    // The SIN is cut or padded on the left with spaces to nine characters, which keeps the number
    // at 25 characters. Day 32 at 09:05:07 gives 032090507666 after the year.
    number = fld_ID.value.left(sinLength).rightJustified(sinLength) +
             QString::asprintf("%04d%03d%02d%02d%02d666", day.year(), day.dayOfYear(), time.hour(), time.minute(),
                               time.second());
}
