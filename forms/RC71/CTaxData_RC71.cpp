#include "forms/RC71/CTaxData_RC71.h"

#include "forms/RC71/TaxForm_RC71.h"
#include "framework/filing/Netfile.h"
#include "framework/filing/Texts.h"
#include "library/Amounts.h"
#include "library/Signature.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{53};
constexpr int taxYear = 2024;

// The law has a discounter pay at least 85 % of the first $300 of the refund and 95 % of the rest.
constexpr double firstTier = 300;
constexpr double firstTierRate = 0.85;
constexpr double remainderRate = 0.95;

constexpr int discounterCodeLength = 8;

} // namespace

CTaxData_RC71::CTaxData_RC71() : CTaxData_Form(formIdentifier)
{
    fld_ws_ESignedDate = QDateTime::currentDateTime();
    addFieldOldName("fld_ws_ESignedDate", "fld_6509");
}

CTaxData_RC71::~CTaxData_RC71() = default;

int CTaxData_RC71::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_RC71_tab1>(pages, this, parent);
}

int CTaxData_RC71::Calculate01()
{
    fld_year = QString::number(taxYear);
    CalculateF6505();
    calculateAmountOwed();
    calculateAmountPayable();
    fld_discounter_name = fld_name;
    updateSignaturePrintTexts(fld_ws_ESignedDate, fld_printSignDate, fld_printSignTime);
    return 0;
}

int CTaxData_RC71::CalculateF6505()
{
    fld_6505_c1 = 0;
    fld_6505_d1 = lesserOf(fld_6505_d1, fld_6505_orig);
    fld_6505 = fld_6505_orig - fld_6505_d1; // never negative, after the cap above
    return 0;
}

/// Boxes B and C.
void CTaxData_RC71::calculateAmountOwed()
{
    fld_085part = firstTierRate * lesserOf(fld_6505, firstTier);
    fld_095part = remainderRate * notBelowZero(fld_6505 - firstTier);
    fld_b = fld_085part + fld_095part;

    // A discounter may owe more than the minimum, but no more than the refund.
    const double offered = fld_overwrite_6507 ? greaterOf(fld_6507, fld_b) : fld_b;
    fld_6507 = lesserOf(offered, fld_6505);
}

/// Boxes D to F.
void CTaxData_RC71::calculateAmountPayable()
{
    // Of the four taxes, only the QST may be negative.
    fld_gst = notBelowZero(fld_gst);
    fld_hst = notBelowZero(fld_hst);
    fld_pst = notBelowZero(fld_pst);
    fld_d = fld_gst + fld_hst + fld_qst + fld_pst;

    fld_e = fld_6507 - fld_d;
    fld_f = fld_6505 - fld_6507;
}

int CTaxData_RC71::Validate(unsigned char flags, std::list<CString>& messages)
{
    if (!checksForFiling(flags))
        return 0;

    Findings findings(messages);
    findings.addIf(fld_ws_ESignedDate.value.date().year() < taxYear,
                   "Client certification date at line 6509 is not valid.");
    findings.addIf(fld_code.value.GetLength() != discounterCodeLength, "Discounter code should be 8 digits.");
    return findings.count();
}

void CTaxData_RC71::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state)
{
    if (mode != efileMode)
        return;

    const CString certifiedOn = GetRawDate(FormatQDate(fld_ws_ESignedDate.value.date(), SlashedDate));
    NETFILE_DOLLARCENT_VALUE_Func(65050, fld_6505, state);
    NETFILE_DOLLARCENT_VALUE_Func(65070, fld_6507, state);
    NETFILE_STRING_VALUE_Func(65090, certifiedOn.toUtf8(), 8, state);
}
