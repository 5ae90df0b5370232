#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"
#include "library/Rows.h"

/// T2038, the investment tax credit (ITC) of an individual: what was earned, and how much of it is claimed, carried
/// back, refunded and carried forward.
class DALVENN_EXPORT TaxData_T2038New : public CTaxData_Form
{
public:
    TaxData_T2038New();
    ~TaxData_T2038New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    // The calculation has three stages, to be run in this order: each reads what those before it wrote.

    /// Parts A to C, and part D down to amount F, the credit available.
    int CalculateToLineC();
    /// Amounts G and H, the limit that the federal tax sets.
    int CalculateToLineD();
    /// The limit under the alternative minimum tax, the claim, and parts E and F.
    int CalculateToEnd(bool minimumTaxApplies);

    // Several identifiers are the agency's former four-digit line numbers, from which today's do not follow.

    // Part A, the refundable credits
    TAX_FIELD(fld_6712, amount(6712));               // line 67120, SR&ED expenditures
    TAX_FIELD(fld_6712_a, amount());                 // 1
    TAX_FIELD(fld_6715, amount(6715));               // line 67130, contributions to agricultural organizations
    TAX_FIELD(fld_6715_a, amount());                 // 2
    TAX_FIELD(fld_6725, since(66032, amount(6725))); // 3, line 67135, from a partnership
    TAX_FIELD(fld_6714, since(65685, amount(6714))); // line 67140, qualified property
    TAX_FIELD(fld_6714_a, amount());                 // 4
    TAX_FIELD(fld_a, calculated());                  // A

    // Part B, the non-refundable credits: mineral and critical mineral exploration
    TAX_FIELD(fld_ws_6717_from_T1229, amount());
    TAX_FIELD(fld_ws_6717_other, amount());
    TAX_FIELD(fld_6717, amount(6717));    // line 67170
    TAX_FIELD(fld_67170_a, calculated()); // B
    TAX_FIELD(fld_ws_67175_from_T1229, amount());
    TAX_FIELD(fld_ws_67175_other, amount());
    TAX_FIELD(fld_67175, amount(67175));
    TAX_FIELD(fld_67175_a, calculated()); // C

    // Part B: apprentices
#define APPRENTICE_FIELDS(n)                     \
    TAX_FIELD(fld_6718_SIN_##n, text(80));       \
    TAX_FIELD(fld_6718_TradeName_##n, text(80)); \
    TAX_FIELD(fld_6718_salary_##n, amount());
    TAX_ROWS(1, 4, APPRENTICE_FIELDS)
#undef APPRENTICE_FIELDS
    TAX_FIELD(fld_67180, calculated(67180));
    TAX_FIELD(fld_67180_a, calculated()); // D

    // Part B: repayments of assistance, and the total
    TAX_FIELD(fld_67184, amount(67184));
    TAX_FIELD(fld_67184_a, calculated());
    TAX_FIELD(fld_67185, amount(67185));
    TAX_FIELD(fld_67185_a, calculated());
    TAX_FIELD(fld_RepaySRED, calculated()); // E
    TAX_FIELD(fld_LineF, calculated());     // F

    // Part C, the recapture
    TAX_FIELD(fld_6726, amount(6726));  // line 67193
    TAX_FIELD(fld_6726a, calculated()); // 1
    TAX_FIELD(fld_6713, amount(6713));  // line 67195
    TAX_FIELD(fld_6713a, calculated()); // 2
    TAX_FIELD(fld_PartCLine3, calculated());
    TAX_FIELD(fld_PartCLine4, amount());
    TAX_FIELD(fld_PartCLine5, amount());
    TAX_FIELD(fld_PartCLine6, amount());
    TAX_FIELD(fld_PartCLine7, calculated());
    TAX_FIELD(fld_67197, calculated(67197));
    TAX_FIELD(fld_406, calculated(406)); // 8

    // Part D: the credit available
    TAX_FIELD(fld_col_1, amount()); // 1, the opening balance
    TAX_FIELD(fld_col_2, amount()); // 2, refundable
    TAX_FIELD(fld_col_3, amount()); // 3, non-refundable
    TAX_FIELD(fld_PartDLine4, calculated());
    TAX_FIELD(fld_PartDLine5, calculated());
    TAX_FIELD(fld_col_4, amount()); // 6, allocated to the beneficiaries of an estate
    TAX_FIELD(fld_PartDLineF, calculated());

    // Part D: the limits, and the claim
    TAX_FIELD(fld_F40600, amount());                  // 7, federal tax
    TAX_FIELD(fld_F41000, amount());                  // 8, political contribution credit
    TAX_FIELD(fld_AfterF41000, calculated());         // 9
    TAX_FIELD(fld_F41400, amount());                  // 10, labour-sponsored funds credit
    TAX_FIELD(fld_AfterF41400, calculated());         // G, and 11
    TAX_FIELD(fld_LessFandG, calculated());           // H
    TAX_FIELD(fld_F405S1, amount());                  // 12, foreign tax credit
    TAX_FIELD(fld_after_F405S1, calculated());        // 13
    TAX_FIELD(fld_Line59FromT691, amount());          // 14, the minimum amount
    TAX_FIELD(fld_allowable_claim_AMT, calculated()); // I
    TAX_FIELD(fld_LessFandI, calculated());           // J
    TAX_FIELD(fld_ITC_claim_overwrite, clearedAtNewYear(checkBox()));
    TAX_FIELD(fld_ITC_claim, amount()); // 15

    // Part E: the credit available for carryback
    TAX_FIELD(fld_PartELine1, amount());
    TAX_FIELD(fld_PartELine2, amount());
    TAX_FIELD(fld_CurYCreditAvail, calculated()); // 3
    TAX_FIELD(fld_PartELine4, amount());
    TAX_FIELD(fld_PartELine5, amount());
    TAX_FIELD(fld_NotAllowedPart, calculated());      // 6
    TAX_FIELD(fld_ITC_Avail_Carryback, calculated()); // K

    // Part E: the carryback to the third, second and first previous year
    TAX_FIELD(fld_6720_year, text(4));
    TAX_FIELD(fld_6720, amount(6720)); // line 67200
    TAX_FIELD(fld_6721_year, text(4));
    TAX_FIELD(fld_6721, amount(6721)); // line 67210
    TAX_FIELD(fld_6722_year, text(4));
    TAX_FIELD(fld_6722, amount(6722));           // line 67220
    TAX_FIELD(fld_totalcarryback, calculated()); // L
    TAX_FIELD(fld_6274, date(6274));             // line 62740, the signature date

    // Part E: the refund
    TAX_FIELD(fld_PartELine7, amount());
    TAX_FIELD(fld_PartELine8, amount());
    TAX_FIELD(fld_CurRefAvail, calculated()); // 9
    TAX_FIELD(fld_ITC_claim_1, calculated()); // 10
    TAX_FIELD(fld_PartELine11, calculated());
    TAX_FIELD(fld_CurYClaim, calculated());      // 12
    TAX_FIELD(fld_TotalCarryBack, calculated()); // 13, which repeats fld_totalcarryback
    TAX_FIELD(fld_PartELine14, calculated());
    TAX_FIELD(fld_NonRefTC, calculated()); // 15
    TAX_FIELD(fld_PartELine16, calculated());
    TAX_FIELD(fld_ITC_Avail_Refund, calculated()); // M
    TAX_FIELD(fld_overwrite_refund, clearedAtNewYear(checkBox()));
    TAX_FIELD(fld_ITCRefundUsingAmount, amount()); // 17
    TAX_FIELD(fld_ITC_refund, calculated());       // N, for line 45400 of the return

    // Part F, the carryforward: amounts 1 to 6
    TAX_FIELD(fld_PartFLine1, calculated());
    TAX_FIELD(fld_PartFCurNonRefTC, calculated());
    TAX_FIELD(fld_PartFCarryback, calculated());
    TAX_FIELD(fld_PartFITCRef, calculated());
    TAX_FIELD(fld_PartFSubtotal, calculated());
    TAX_FIELD(fld_BalForward, calculated());

private:
    void calculateRefundableCredits();
    void calculateNonRefundableCredits();
    void calculateRecapture();
    void calculateCreditAvailable();
    void calculateMinimumTaxLimit();
    void calculateAvailableForCarryback(double claimLimit);
    void calculateCarryback();
    void calculateRefund();
    void calculateCarryforward();
};
