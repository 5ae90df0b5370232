/*
 * Holds the entries and results of Schedule 12 as fields that the two private calculation steps
 * share. Expense rows, reimbursements and other people's claims go in; the qualifying amount and
 * the credit come out.
 */
#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"
#include "library/Rows.h"

/// Schedule 12, the multigenerational home renovation tax credit.
class DALVENN_EXPORT TaxData_Sch12_MultigHomeReno : public CTaxData_Form
{
public:
    TaxData_Sch12_MultigHomeReno();
    ~TaxData_Sch12_MultigHomeReno() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    /// The whole schedule.
    int Calculate01();

    // Step 1, the qualifying expenditures
#define EXPENSE_FIELDS(n)                      \
    TAX_FIELD(fld_date_##n, date());           \
    TAX_FIELD(fld_SupplierName_##n, text(40)); \
    TAX_FIELD(fld_GSTNumber_##n, text(20));    \
    TAX_FIELD(fld_Desc_##n, text(80));         \
    TAX_FIELD(fld_Amount_##n, amount());
    // The range must match the one in calculateQualifyingExpenditures(): a row added only here
    // would be missing from fld_TotalAmount. Of the five fields in a row, only the amount is used
    // in the calculation.
    TAX_ROWS(1, 15, EXPENSE_FIELDS)
#undef EXPENSE_FIELDS
    TAX_FIELD(fld_TotalAmount, calculated()); // line 1
    TAX_FIELD(fld_Reimbursed, amount());      // line 2
    TAX_FIELD(fld_3, calculated(3));
    // Reduces the shared maximum, not this claimant's expenses.
    TAX_FIELD(fld_OtherClaimed, amount()); // line 5
    TAX_FIELD(fld_Avail, calculated());    // line 6
    // The lesser of fld_3 and fld_Avail, and the sole input of step 2.
    TAX_FIELD(fld_QualAmt, calculated());  // line 7

    // Step 2, the credit
    TAX_FIELD(fld_45354, amount(45354));     // line 8
    TAX_FIELD(fld_45355, calculated(45355)); // line 10

private:
    void calculateQualifyingExpenditures();
    void calculateCredit();
};
