#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// Schedule 15: the year's contributions, transfers and withdrawals of first home savings accounts (FHSAs), the
/// deduction that they give, and what is left to deduct in later years.
class DALVENN_EXPORT TaxData_Sch15 : public CTaxData_Form
{
public:
    TaxData_Sch15();
    ~TaxData_Sch15() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    int Calculate01();

    // Step 1
    TAX_FIELD(fld_68930, clearedAtNewYear(since(65537, checkBox(68930)))); // an FHSA was opened in the year

    // Step 2, the annual limit. The fields that end in _1 are lines of their own, which the calculation fills.
    TAX_FIELD(fld_68935, amount(68935));      // 1, contributions
    TAX_FIELD(fld_68940, amount(68940));      // 2, those made after the first qualifying withdrawal
    TAX_FIELD(fld_AfterF68940, calculated()); // 3
    TAX_FIELD(fld_VarB, amount());            // 4, variable B of last year's limit
    TAX_FIELD(fld_b4_F68945, calculated());   // 5
    TAX_FIELD(fld_68945, amount(68945));      // 6, designated withdrawals
    TAX_FIELD(fld_ContriAvail, calculated()); // 7
    TAX_FIELD(fld_CaryFwd, amount());         // 9, the carryforward
    TAX_FIELD(fld_Line10, calculated());
    TAX_FIELD(fld_ToFHSALastY, amount());            // 11, last year's transfers from RRSPs
    TAX_FIELD(fld_68950, amount(68950));             // 12, this year's
    TAX_FIELD(fld_ToFHSATotal, calculated());        // 13
    TAX_FIELD(fld_ToRRSPLastY, amount());            // 14, last year's designated transfers to RRSPs and RRIFs
    TAX_FIELD(fld_68955, amount(68955));             // 15, this year's
    TAX_FIELD(fld_ToRRSPTotal, calculated());        // 16
    TAX_FIELD(fld_NetToFHSA, calculated());          // 17
    TAX_FIELD(fld_ToFHSALastY_1, calculated());      // 18
    TAX_FIELD(fld_ToRRSPLastY_1, calculated());      // 19
    TAX_FIELD(fld_NetToFHSALastY, calculated());     // 20
    TAX_FIELD(fld_AllowedToFHSALastY, calculated()); // 21
    TAX_FIELD(fld_Line22, calculated());
    TAX_FIELD(fld_Line23, calculated());
    TAX_FIELD(fld_Line24, calculated());
    TAX_FIELD(fld_Line25, calculated());
    TAX_FIELD(fld_FHSALimit, calculated()); // 26

    // Step 3, the deduction
    TAX_FIELD(fld_FHSALimit_1, calculated()); // 27
    TAX_FIELD(fld_FHSALimitLastY, amount());  // 28
    TAX_FIELD(fld_Line29, amount());
    TAX_FIELD(fld_FHSADeductionLastY, amount()); // 30
    TAX_FIELD(fld_Line31, amount());
    TAX_FIELD(fld_from30, amount());           // 33, which the user enters: it is not copied from line 30
    TAX_FIELD(fld_FHSALeftover, calculated()); // 34
    TAX_FIELD(fld_NetToFHSA_1, amount());      // 35
    TAX_FIELD(fld_FHSARoom, calculated());     // 36
    TAX_FIELD(fld_FHSAMaxDed, calculated());   // 37
    TAX_FIELD(fld_UnusedFHSA, amount());       // 38, unused contributions from last year
    TAX_FIELD(fld_Line39, amount());
    TAX_FIELD(fld_Line40, amount());
    TAX_FIELD(fld_68945_1, amount()); // 41
    TAX_FIELD(fld_Line42, amount());
    TAX_FIELD(fld_20805_overwrite, clearedAtNewYear(checkBox()));
    TAX_FIELD(fld_20805, amount(20805));     // 43, the deduction
    TAX_FIELD(fld_FHSAUnused, calculated()); // 44

    // Step 4
    TAX_FIELD(fld_68960, amount(68960));                     // 45, qualifying withdrawals
    TAX_FIELD(fld_68965, clearedAtNewYear(checkBox(68965))); // the home is at the address on the return

    /// In years. The host sets it.
    int iTaxPayerAge = 0;

private:
    void calculateContributions();
    void calculateTransfers();
    void calculateAnnualLimit();
    void calculateMaximumDeduction();
    void calculateDeduction();
};
