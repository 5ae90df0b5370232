#include "forms/T3010/TaxData_T3010.h"

#include "forms/T3010/TaxForm_T3010.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{187};

} // namespace

TaxData_T3010::TaxData_T3010() : CTaxData_Form(formIdentifier) {}

TaxData_T3010::~TaxData_T3010() = default;

int TaxData_T3010::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T3010_tab1, TaxForm_T3010_tab2, TaxForm_T3010_tab3, TaxForm_T3010_tab4,
                       TaxForm_T3010_tab5, TaxForm_T3010_tab6, TaxForm_T3010_tab7, TaxForm_T3010_tab8>(pages, this,
                                                                                                       parent);
}

int TaxData_T3010::Calculate()
{
    // A charity fills out either section D or schedule 6, so nothing is carried between them: an empty schedule would
    // wipe the assets and liabilities that a small charity entered on lines 4200 and 4350.
    calculateSectionD();
    calculateSchedule6Position();
    calculateSchedule6Operations();
    return 0;
}

void TaxData_T3010::calculateSectionD()
{
    // Lines 4505 and 4571 only single out parts of the revenue, as lines 5000 and 5010 do of line 4950.
    fld_4700 = fld_4500 + fld_4510 + fld_4530 + fld_4570 + fld_4575 + fld_4630 + fld_4640 + fld_4650;
    fld_4950 = fld_4860 + fld_4810 + fld_4920;
    fld_5100 = fld_4950 + fld_5050;
}

/// The statement of financial position.
void TaxData_T3010::calculateSchedule6Position()
{
    // Accumulated amortization, line 4166, is added like the rest: it lowers the total when entered as a negative.
    // Lines 4180 and 4250 only single out parts of the assets.
    fld_sch6_4200 = fld_4100 + fld_4110 + fld_4120 + fld_4130 + fld_4140 + fld_4150 + fld_4155 + fld_4160 + fld_4165 +
                    fld_4166 + fld_4170;
    fld_sch6_4350 = fld_4300 + fld_4310 + fld_4320 + fld_4330;
}

/// The statement of operations.
void TaxData_T3010::calculateSchedule6Operations()
{
    // Lines 5610, 4505 and 4571 only single out parts of the revenue. Dispositions count at their net proceeds, line
    // 4600, not at the gross proceeds of line 4590.
    fld_sch6_4700 = fld_sch6_4500 + fld_sch6_4510 + fld_sch6_4530 + fld_sch6_4540 + fld_sch6_4550 + fld_sch6_4560 +
                    fld_sch6_4575 + fld_sch6_4580 + fld_sch6_4600 + fld_sch6_4610 + fld_sch6_4620 + fld_sch6_4630 +
                    fld_sch6_4640 + fld_sch6_4650;

    // Lines 5000 to 5040 only break line 4950 down.
    fld_sch6_4950 = fld_sch6_4800 + fld_sch6_4810 + fld_sch6_4820 + fld_sch6_4830 + fld_sch6_4840 + fld_sch6_4850 +
                    fld_sch6_4860 + fld_sch6_4870 + fld_sch6_4880 + fld_sch6_4890 + fld_sch6_4891 + fld_sch6_4900 +
                    fld_sch6_4910 + fld_sch6_4920;
    fld_sch6_5100 = fld_sch6_4950 + fld_sch6_5050;
}
