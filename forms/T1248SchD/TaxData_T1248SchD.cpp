/*
 * Keeps the single residency answer of Schedule D and derives from it whether the return may be
 * filed electronically. Loading translates the codes of older data into today's, so the other
 * methods only deal with the current enumeration. A negative code means unanswered, which Validate
 * reports and setDefaultOptionIfNotSet replaces.
 */
#include "forms/T1248SchD/TaxData_T1248SchD.h"

#include "forms/T1248SchD/TaxForm_T1248SchD.h"
#include "framework/storage/MyDataStream.h"
#include "library/Validation.h"

#include <array>

namespace {

using Schedule = TaxData_T1248SchD;

constexpr ENUMTYPE_FORM formIdentifier{207};

// The answers have been renumbered twice. These are the meanings of the saved codes 0 to 3 before version 66097, and
// in that one version.
constexpr unsigned interimVersion = 66097;
// The position in each array is the saved code, so the order of the entries must not change.
constexpr std::array earliestCodes{Schedule::NotApplicable, Schedule::FactualResident, Schedule::NonResident,
                                   Schedule::DeemedNonResident};
constexpr std::array interimCodes{Schedule::FactualResident, Schedule::NonResident, Schedule::DeemedNonResident,
                                  Schedule::NotApplicable};

// A saved 0 becomes NotApplicable, 3, if it is older than the interim version, and
// FactualResident, 2, if it is from that version. Later data pass unchanged.
int currentCode(int savedCode, unsigned version)
{
    // Negative codes are kept, so an unanswered schedule stays unanswered.
    if (savedCode < 0 || version > interimVersion)
        return savedCode;
    const auto& codes = version == interimVersion ? interimCodes : earliestCodes;
    // A code beyond the table counts as NotApplicable.
    return size_t(savedCode) < codes.size() ? codes[size_t(savedCode)] : Schedule::NotApplicable;
}

} // namespace

TaxData_T1248SchD::TaxData_T1248SchD() : CTaxData_Form(formIdentifier) {}

TaxData_T1248SchD::~TaxData_T1248SchD() = default;

int TaxData_T1248SchD::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1248SchD_tab1>(pages, this, parent);
}

void TaxData_T1248SchD::Serialize(unsigned version, const CString& name, MyDataStream& stream)
{
    // The base class has to read the field first, since the translation below works on the loaded
    // value.
    CTaxData_Form::Serialize(version, name, stream);
    // After a save or a failed load, the field still holds one of today's codes.
    if (stream.IsLoading() && stream.isOk())
        fld_17700 = currentCode(fld_17700, version);
}

int TaxData_T1248SchD::Validate(unsigned char, std::list<CString>& messages)
{
    Findings findings(messages);
    findings.addIf(!isAnswered(), pleaseChoose("residency type or remove this form"));
    return findings.count();
}

int TaxData_T1248SchD::Calculate01()
{
    return 0;
}

int TaxData_T1248SchD::ValidateWithT1(unsigned char, CString&, bool, bool, bool, bool)
{
    return 0;
}

int TaxData_T1248SchD::setDefaultOptionIfNotSet()
{
    if (!isAnswered())
        fld_17700 = NotApplicable;
    return 0;
}

bool TaxData_T1248SchD::isEligibleForNetFile() const
{
    // This leaves NonResident and DeemedNonResident as the answers that rule out electronic
    // filing.
    return !isAnswered() || isFactualResident() || fld_17700 == NotApplicable;
}

bool TaxData_T1248SchD::isEligibleForEFile() const
{
    return isEligibleForNetFile();
}

bool TaxData_T1248SchD::isFactualResident() const
{
    return fld_17700 == FactualResident;
}

bool TaxData_T1248SchD::isAnswered() const
{
    return fld_17700 >= 0;
}
