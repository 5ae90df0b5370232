#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T2205, amounts from a spousal or common-law partner RRSP, RRIF or SPP to include in income. The spouse or partner
/// reports them up to what he or she contributed in the last three years, and the taxpayer reports the rest.
class DALVENN_EXPORT CTaxData_T2205 : public CTaxData_Form
{
public:
    CTaxData_T2205();
    ~CTaxData_T2205() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    int Calculate01();
    /// The form has no worksheets: these two change nothing.
    int CalculateEarningByWorkSheet();
    int CalculateContributionByWorkSheet();

    TAX_FIELD(fld_year, text(8));
    TAX_FIELD(fld_Name, text(160));
    TAX_FIELD(fld_SIN, text(10)); // from the host
    TAX_FIELD(fld_SpouseName, text(160));
    TAX_FIELD(fld_SpouseSIN, text(10));

    // RRSPs and SPPs
    TAX_FIELD(fld_1, amount(1)); // received
    TAX_FIELD(fld_2, amount(2)); // of that, transferred or used to buy an annuity
    TAX_FIELD(fld_3, calculated(3));
    TAX_FIELD(fld_4, amount(4)); // the spouse's contributions
    TAX_FIELD(fld_5, amount(5)); // of those, already in the spouse's income
    TAX_FIELD(fld_6, calculated(6));
    TAX_FIELD(fld_7, calculated(7));
    TAX_FIELD(fld_8, amount(8)); // the spouse's income
    TAX_FIELD(fld_9, amount(9)); // the taxpayer's income

    // RRIFs
    TAX_FIELD(fld_10, amount(10)); // T4RIF box 20
    TAX_FIELD(fld_11, amount(11)); // T4RIF box 24
    TAX_FIELD(fld_12, amount(12)); // of that, transferred or used to buy an annuity
    TAX_FIELD(fld_13, calculated(13));
    TAX_FIELD(fld_14, calculated(14));
    TAX_FIELD(fld_15, calculated(15));
    TAX_FIELD(fld_16, amount(16));
    TAX_FIELD(fld_17, calculated(17));
    TAX_FIELD(fld_18, amount(18)); // T4RIF boxes 16 and 20
    TAX_FIELD(fld_19, amount(19)); // the spouse's income
    TAX_FIELD(fld_20, amount(20)); // the taxpayer's income

private:
    void splitRrspAmounts();
    void splitRrifAmounts();
};
