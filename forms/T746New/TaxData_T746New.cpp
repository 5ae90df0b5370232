#include "forms/T746New/TaxData_T746New.h"

#include "forms/T746New/TaxForm_T746New.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{105};

} // namespace

TaxData_T746New::TaxData_T746New() : CTaxData_Form(formIdentifier) {}

TaxData_T746New::~TaxData_T746New() = default;

int TaxData_T746New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T746New_tab1>(pages, this, parent);
}

int TaxData_T746New::Calculate01()
{
    fld_line4 = notBelowZero(fld_line2 - fld_line3);
    fld_line10 = fld_line6 + fld_line7 + fld_line8 + fld_Box194T4A + fld_Box16T4A + fld_line9; // line 12
    fld_line11 = lesserOf(fld_line4, fld_line10);                                              // line 13
    return 0;
}
