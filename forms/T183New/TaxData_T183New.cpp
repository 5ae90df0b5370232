/*
 * Holds the T183 declaration for electronic filing: its move to a new year, the repair of older
 * data, the printed texts and the checks before filing. The control number is stored as six
 * characters without the year; getDCN puts the year's two digits in front whenever the full number
 * is needed. Calculate01 refreshes the printed texts, among them the signing date that hasSignDate
 * looks at. Validate reads the entered fields and adds a message for each problem.
 */
#include "forms/T183New/TaxData_T183New.h"

#include "forms/T183New/TaxForm_T183New.h"
#include "framework/checks/Checks.h"
#include "framework/storage/MyDataStream.h"
#include "library/Entries.h"
#include "library/Signature.h"
#include "library/Validation.h"

#include <algorithm>

// In a Qt date pattern MM is the month and mm the minute, so the case of the letters matters.
const char* s_datetime_fmt = "yyyy/MM/dd HH:mm:ss";
const char* s_datetime_nullstr = "0000/01/01 00:00:00";

namespace {

constexpr ENUMTYPE_FORM formIdentifier{96};
// It also starts the document control number and sets the earliest year in which a representation
// may expire.
constexpr int taxYear = 2024; // the page shows its last two digits in Part D

constexpr int controlNumberLength = 6;
constexpr int efilerNumberLength = 5;
constexpr const char* uncheckedEfilerNumber = "A1234"; // a declaration under this number is not checked at all
constexpr const char* efilerNumberPattern = "ANNNN";

// An expiry date up to this year is not carried into a new year.
constexpr int lastStaleExpiryYear = 2000;
// Older data say "no expiry" with a date in this year.
constexpr int noExpiryYear = 1899;

// False for an unanswered choice as well, which is how Validate notices a missing one.
bool isContactMethod(int answer)
{
    return answer == TaxData_T183New::ContactPreparer || answer == TaxData_T183New::ContactClient;
}

} // namespace

TaxData_T183New::TaxData_T183New() : CTaxData_Form(formIdentifier)
{
    addFieldOldName("fld_email", "fld_ClientEmail");
}

TaxData_T183New::~TaxData_T183New() = default;

int TaxData_T183New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T183New_tab1>(pages, this, parent);
}

void TaxData_T183New::ChangeToNewYearData(bool sameYear)
{
    CTaxData_Form::ChangeToNewYearData(sameYear);
    // The control number is not carried over, so Validate asks for a new one before filing.
    fld_controlnum.value.Empty();
    // An expiry in 2024 moves on to 2025. The old "no expiry" year, 1899, falls under the limit
    // and becomes an empty date, which Validate also takes as no expiry.
    if (fld_expirydate.getYear() <= lastStaleExpiryYear)
        fld_expirydate.setZero();
    else
        fld_expirydate.moveOnOneYear();
}

void TaxData_T183New::Serialize(unsigned version, const CString& name, MyDataStream& stream)
{
    CTaxData_Form::Serialize(version, name, stream);
    if (!stream.IsLoading() || !stream.isOk())
        return;

    // Older data may hold a further contact method, and a control number with the year in front.
    fld_contactmethod = std::min<int>(fld_contactmethod, ContactClient);
    // Taking the lesser value turns any higher code into ContactClient and leaves lower ones, such
    // as a negative no answer, as they are.
    fld_contactmethod_post = std::min<int>(fld_contactmethod_post, ContactClient);
    // "24123456" is cut to "123456", while a number that is already six characters long does not
    // change.
    fld_controlnum = fld_controlnum.value.Right(controlNumberLength);
}

int TaxData_T183New::Calculate01()
{
    CString dcn;
    getDCN(dcn);
    // Prints "2024", or "2024R" when bPrintYearWithR is set.
    fld_TaxYearPrint = QString::number(taxYear) + (bPrintYearWithR ? "R" : "");
    fld_DCNPrint = fld_efilenum.value + dcn;
    // hasSignDate reads the date text refreshed here, so it follows a change of the signature only
    // after a calculation.
    updateSignaturePrintTexts(fld_ws_ESignedDate, fld_printSignDate, fld_printSignTime);
    return 0;
}

void TaxData_T183New::getDCN(CString& dcn) const
{
    // With "123456" entered, the result is "24123456". A shorter entry is not padded and gives a
    // shorter number.
    dcn = QString::number(taxYear).right(2) + fld_controlnum.value.Left(controlNumberLength);
}

bool TaxData_T183New::hasSignDate() const
{
    return isGiven(fld_printSignDate);
}

// Returns the number of findings. A 0 can also mean that nothing was checked, because the flags
// did not ask for filing checks or the EFiler number is the exempt one.
int TaxData_T183New::Validate(unsigned char flags, std::list<CString>& messages)
{
    const CString efilerNumber = fld_efilenum.GetTrimedString();
    if (!checksForFiling(flags) || efilerNumber.CompareNoCase(uncheckedEfilerNumber) == 0)
        return 0;

    // There are two ways to say "no expiry": an empty date, and the marker year of older data,
    // which would otherwise be reported as expired.
    const bool hasExpiry = !fld_expirydate.IsZero() && fld_expirydate.getYear() != noExpiryYear;

    Findings findings(messages);
    // The pattern has the right length itself, so it needs a test of its own. Length and pattern
    // are the only things checked here.
    findings.addIf(efilerNumber.GetLength() != efilerNumberLength ||
                       efilerNumber.CompareNoCase(efilerNumberPattern) == 0,
                   "EFiler number is missing or invalid. Correct it from section 'Tax preparer information' by menu "
                   "'Start | Preference'.");
    // Only the year counts: any day in 2024 passes, and 2023 is reported.
    findings.addIf(fld_represent && hasExpiry && fld_expirydate.getYear() < taxYear,
                   "Client representation expiry date is not valid.");
    findings.addIf(fld_SignupFlag && !checkEmail(fld_email.value),
                   "Please provide a valid email address if you choose to sign up for CRA online mail service.");
    // One of the four choices is enough, and setting several is not reported.
    findings.addIf(!fld_SignupFlag && !fld_SignedFlag && !fld_NOAFlag && !fld_MailFlag,
                   "Please specify the choice of receiving notice of assessment and reassessment in part F.");
    findings.addIf(!isContactMethod(fld_contactmethod) || !isContactMethod(fld_contactmethod_post),
                   "Please select pre-assessment and/or post-assessment contact method.");
    // The field holds six characters; the eight in the message include the two year digits that
    // getDCN adds.
    findings.addIf(fld_controlnum.value.GetLength() != controlNumberLength,
                   "Please enter 8 characters as document control number.");
    if (fld_ws_bESigned) {
        // The validity test comes first, so a missing date gets its own message and only a valid
        // one is compared with the computer's clock.
        if (!fld_ws_ESignedDate.value.date().isValid())
            findings.add("E-Signature datetime is empty or invalid.");
        else if (fld_ws_ESignedDate.value > QDateTime::currentDateTime())
            findings.add("E-Signature datetime is after current time.");
    }
    return findings.count();
}
