#include "forms/T1212New/TaxData_T1212New.h"

#include "forms/T1212New/TaxForm_T1212New.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{18};

// Line 67910 takes one half of the benefits from before June 25, 2024, and one third of the later ones.
constexpr double earlierBenefitsDivisor = 2;
constexpr double laterBenefitsDivisor = 3;

} // namespace

TaxData_T1212New::TaxData_T1212New() : CTaxData_Form(formIdentifier)
{
    addFieldOldName("fld_65210", "fld_6521");
}

TaxData_T1212New::~TaxData_T1212New() = default;

int TaxData_T1212New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1212New_tab1>(pages, this, parent);
}

bool TaxData_T1212New::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return exceeds(fld_65220, 0);
}

void TaxData_T1212New::ChangeToNewYearData(bool sameYear)
{
    const double closingBalance = fld_65220;
    CTaxData_Form::ChangeToNewYearData(sameYear);
    if (sameYear)
        return;

    fld_1 = closingBalance;
    fld_65220 = closingBalance;
}

int TaxData_T1212New::Calculate01()
{
    fld_65200 = notBelowZero(fld_65200);
    fld_65210 = notBelowZero(fld_65210);
    // Only the total is held to the opening balance: lines 2 and 3 stay, and are filed, as they were entered.
    fld_TotalBnft = lesserOf(fld_65200 + fld_65210, fld_1);
    fld_65220 = fld_1 - fld_TotalBnft;
    return 0;
}

double TaxData_T1212New::getF67910() const
{
    return fld_65200 / earlierBenefitsDivisor + fld_65210 / laterBenefitsDivisor;
}

void TaxData_T1212New::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    NETFILE_DOLLAR_FIELD_Func(65200, fld_65200, state);
    NETFILE_DOLLAR_FIELD_Func(65210, fld_65210, state);
    NETFILE_DOLLAR_FIELD_Func(65220, fld_65220, state);
}
