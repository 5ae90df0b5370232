#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T746, the deduction for a refund of unused RRSP, PRPP and SPP contributions.
class DALVENN_EXPORT TaxData_T746New : public CTaxData_Form
{
public:
    TaxData_T746New();
    ~TaxData_T746New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Calculate01();

    // The unused contributions
    TAX_FIELD(fld_year1, text(4));
    TAX_FIELD(fld_line2, amount()); // contributed in that year
    TAX_FIELD(fld_line3, amount()); // deducted, or to be deducted
    TAX_FIELD(fld_line4, calculated());

    // The withdrawals. From line 9 on, the numbers in the names are not those of the form.
    TAX_FIELD(fld_year5, text(4));
    TAX_FIELD(fld_line6, amount());      // T4RSP box 20
    TAX_FIELD(fld_line7, amount());      // T4RSP box 22
    TAX_FIELD(fld_line8, amount());      // T4RIF box 24
    TAX_FIELD(fld_Box194T4A, amount());  // line 9, from a PRPP
    TAX_FIELD(fld_Box16T4A, amount());   // line 10, from an SPP: T4A box 18
    TAX_FIELD(fld_line9, amount());      // line 11, withdrawn by the spouse or partner
    TAX_FIELD(fld_line10, calculated()); // line 12, the total

    TAX_FIELD(fld_line11, calculated()); // line 13, the deduction
};
