/*
 * Adds up the claims of the nine shelters and files the total alone, so Calculate01 has to run
 * before WriteNetfile.
 */
#include "forms/T5004/TaxData_T5004.h"

#include "forms/T5004/TaxForm_T5004.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{55};

} // namespace

TaxData_T5004::TaxData_T5004() : CTaxData_Form(formIdentifier) {}

TaxData_T5004::~TaxData_T5004() = default;

int TaxData_T5004::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T5004_tab1>(pages, this, parent);
}

int TaxData_T5004::Calculate01()
{
// The comma belongs to the macro: it turns the nine rows into one list for sumOf.
#define SHELTER_CLAIM(n) fld_amount_##n,
    fld_amount_10 = sumOf({ TAX_ROWS(1, 9, SHELTER_CLAIM) });
#undef SHELTER_CLAIM
    return 0;
}

void TaxData_T5004::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    NETFILE_DOLLAR_FIELD_Func(67650, fld_amount_10, state);
}
