/*
 * Supplies the T1044's two pages and adds up its receipts, assets and liabilities.
 */
#include "forms/T1044/TaxData_T1044.h"

#include "forms/T1044/TaxForm_T1044.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{186};

} // namespace

TaxData_T1044::TaxData_T1044() : CTaxData_Form(formIdentifier) {}

TaxData_T1044::~TaxData_T1044() = default;

int TaxData_T1044::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1044_tab1, TaxForm_T1044_tab2>(pages, this, parent);
}

int TaxData_T1044::Calculate()
{
    // None of the three totals reads another, so their order is free. Texts such as fld_106_other
    // do not count.
    fld_107 = fld_100 + fld_101 + fld_102 + fld_103 + fld_104 + fld_105 + fld_106;
    fld_116 = fld_108 + fld_109 + fld_110 + fld_111 + fld_112 + fld_113 + fld_114 + fld_115;
    fld_119 = fld_117 + fld_118;
    return 0;
}
