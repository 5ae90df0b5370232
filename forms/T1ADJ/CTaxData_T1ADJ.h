#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"
#include "library/Rows.h"

/// T1ADJ, a request that the agency change lines of a return already filed.
class DALVENN_EXPORT CTaxData_T1ADJ : public CTaxData_Form
{
public:
    CTaxData_T1ADJ();
    ~CTaxData_T1ADJ() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    /// The sign and the size of each change.
    int Calculate01();

    // A, identification
    TAX_FIELD(fld_SIN, text(20));
    TAX_FIELD(fld_year, text(10));
    TAX_FIELD(fld_name, text(160));
    TAX_FIELD(fld_bSameAddr, choice()); // 0 as on the return, 1 as entered here
    TAX_FIELD(fld_addr_1, text(80));
    TAX_FIELD(fld_addr_2, text(80));

    // B, authorization
    TAX_FIELD(fld_PreparerName, text(80));
    TAX_FIELD(fld_PreparerAddr_1, text(80));
    TAX_FIELD(fld_RepID, text(10));
    TAX_FIELD(fld_EFilerID, text(10));
    TAX_FIELD(fld_T1013Before, choice()); // 0 submitted previously, 1 attached

    // C, adjustment details
#define ADJUSTMENT_FIELDS(n)                  \
    TAX_FIELD(fld_linenum_##n, text(20));     \
    TAX_FIELD(fld_linename_##n, text(80));    \
    TAX_FIELD(fld_previousamt_##n, amount()); \
    TAX_FIELD(fld_diffsign_##n, text(2));     \
    TAX_FIELD(fld_diffamt_##n, amount());     \
    TAX_FIELD(fld_revisedamt_##n, amount());
    TAX_ROWS(1, 4, ADJUSTMENT_FIELDS)
#undef ADJUSTMENT_FIELDS
    TAX_FIELD(fld_explain_1, text(180));
    TAX_FIELD(fld_explain_2, text(180));

    // D, certification
    TAX_FIELD(fld_date, date());
    TAX_FIELD(fld_homephone, text(20));
    TAX_FIELD(fld_busiphone, text(20));
};
