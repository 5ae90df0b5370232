#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"
#include "library/Rows.h"

/// T5004, the claim for the losses and deductions of up to nine tax shelters.
class DALVENN_EXPORT TaxData_T5004 : public CTaxData_Form
{
public:
    TaxData_T5004();
    ~TaxData_T5004() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    int Calculate01();

    TAX_FIELD(fld_year, text(4)); // saved, but neither shown nor filed

    // The investor
    TAX_FIELD(fld_name, text(120));
    TAX_FIELD(fld_id, text(12));
    TAX_FIELD(fld_addr, text(120));

    // Each shelter: its number without the "TS", name, purchase date, claim, and the claim's line on the return
#define SHELTER_FIELDS(n)                \
    TAX_FIELD(fld_tsID_##n, text(6));    \
    TAX_FIELD(fld_tsname_##n, text(80)); \
    TAX_FIELD(fld_date_##n, date());     \
    TAX_FIELD(fld_amount_##n, amount()); \
    TAX_FIELD(fld_line_##n, text(6));
    TAX_ROWS(1, 9, SHELTER_FIELDS)
#undef SHELTER_FIELDS

    TAX_FIELD(fld_amount_10, calculated(67650)); // the total, not a tenth shelter
};
