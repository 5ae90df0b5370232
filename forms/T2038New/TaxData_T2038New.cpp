#include "forms/T2038New/TaxData_T2038New.h"

#include "forms/T2038New/TaxForm_T2038New.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{20};
constexpr int taxYear = 2024;

// Scientific research and experimental development (SR&ED). Repayments and recapture go by the rate at which the
// credit was earned, which was higher before 2014.
constexpr double researchRate = 0.15;
constexpr double formerResearchRate = 0.20;

constexpr double qualifiedPropertyRate = 0.10;
constexpr double mineralExplorationRate = 0.15;
constexpr double criticalMineralExplorationRate = 0.30;
constexpr double apprenticeshipRate = 0.10;
constexpr double apprenticeSalaryLimit = 20000;
constexpr double refundRate = 0.40;

/// The whole limit, unless the override box is ticked: then what was entered, between 0 and the limit.
double designated(bool overridden, double entered, double limit)
{
    return notBelowZero(overridden ? lesserOf(entered, limit) : limit);
}

} // namespace

TaxData_T2038New::TaxData_T2038New() : CTaxData_Form(formIdentifier) {}

TaxData_T2038New::~TaxData_T2038New() = default;

int TaxData_T2038New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2038New_tab1, TaxForm_T2038New_tab2, TaxForm_T2038New_tab3>(pages, this, parent);
}

int TaxData_T2038New::CalculateToLineC()
{
    calculateRefundableCredits();
    calculateNonRefundableCredits();
    calculateRecapture();
    calculateCreditAvailable();
    return 0;
}

int TaxData_T2038New::CalculateToLineD()
{
    fld_AfterF41000 = notBelowZero(fld_F40600 - fld_F41000);
    fld_AfterF41400 = notBelowZero(fld_AfterF41000 - fld_F41400);
    fld_LessFandG = lesserOf(fld_AfterF41400, fld_PartDLineF);
    return 0;
}

int TaxData_T2038New::CalculateToEnd(bool minimumTaxApplies)
{
    calculateMinimumTaxLimit();
    const double claimLimit = minimumTaxApplies ? fld_LessFandI : fld_LessFandG;
    fld_ITC_claim = designated(fld_ITC_claim_overwrite, fld_ITC_claim, claimLimit);

    calculateAvailableForCarryback(claimLimit);
    calculateCarryback();
    calculateRefund();
    calculateCarryforward();
    return 0;
}

/// Part A.
void TaxData_T2038New::calculateRefundableCredits()
{
    fld_6712_a = researchRate * fld_6712;
    fld_6715_a = researchRate * fld_6715;
    fld_6714_a = qualifiedPropertyRate * fld_6714;
    fld_a = fld_6712_a + fld_6714_a + fld_6725 + fld_6715_a;
}

/// Part B.
void TaxData_T2038New::calculateNonRefundableCredits()
{
    fld_6717 = fld_ws_6717_from_T1229 + fld_ws_6717_other;
    fld_67170_a = mineralExplorationRate * fld_6717;
    fld_67175 = fld_ws_67175_from_T1229 + fld_ws_67175_other;
    fld_67175_a = criticalMineralExplorationRate * fld_67175;

    fld_67180 = 0;
    for (CFloatField* salary : {&fld_6718_salary_1, &fld_6718_salary_2, &fld_6718_salary_3, &fld_6718_salary_4}) {
        *salary = lesserOf(*salary, apprenticeSalaryLimit);
        fld_67180 = fld_67180 + *salary;
    }
    fld_67180_a = apprenticeshipRate * fld_67180;

    fld_67184_a = formerResearchRate * fld_67184;
    fld_67185_a = researchRate * fld_67185;
    fld_RepaySRED = fld_67184_a + fld_67185_a;

    fld_LineF = fld_67170_a + fld_67175_a + fld_67180_a + fld_RepaySRED;
}

/// Part C.
void TaxData_T2038New::calculateRecapture()
{
    fld_6726a = researchRate * fld_6726;
    fld_6713a = formerResearchRate * fld_6713;
    fld_PartCLine3 = fld_6726a + fld_6713a;

    // Child care spaces
    fld_PartCLine7 = lesserOf(fld_PartCLine5, fld_PartCLine6);
    fld_67197 = fld_PartCLine7 + fld_PartCLine4;

    fld_406 = fld_PartCLine3 + fld_67197;
}

/// Part D, amounts 1 to F.
void TaxData_T2038New::calculateCreditAvailable()
{
    fld_col_2 = fld_a;
    fld_col_3 = fld_LineF; // all of part B, though the caption names its amount E
    fld_PartDLine4 = fld_col_2 + fld_col_3;
    fld_PartDLine5 = fld_col_1 + fld_PartDLine4;
    fld_PartDLineF = notBelowZero(fld_PartDLine5 - fld_col_4);
}

/// Part D, amounts 11 to J.
void TaxData_T2038New::calculateMinimumTaxLimit()
{
    fld_after_F405S1 = fld_AfterF41400 + fld_F405S1;
    fld_allowable_claim_AMT = notBelowZero(fld_after_F405S1 - fld_Line59FromT691);
    fld_LessFandI = lesserOf(fld_allowable_claim_AMT, fld_PartDLineF);
}

/// Part E, amounts 1 to K. Only what could not be claimed this year goes back, so claiming less frees nothing.
void TaxData_T2038New::calculateAvailableForCarryback(double claimLimit)
{
    fld_PartELine1 = fld_PartDLineF;
    fld_PartELine2 = fld_col_1;
    fld_CurYCreditAvail = notBelowZero(fld_PartELine1 - fld_PartELine2);
    fld_PartELine4 = claimLimit;
    fld_PartELine5 = fld_col_1;
    fld_NotAllowedPart = notBelowZero(fld_PartELine4 - fld_PartELine5);
    fld_ITC_Avail_Carryback = notBelowZero(fld_CurYCreditAvail - fld_NotAllowedPart);
}

/// Part E, lines 67200 to 67220 and amount L. The earliest year draws on amount K first.
void TaxData_T2038New::calculateCarryback()
{
    fld_6720_year = QString::number(taxYear - 3);
    fld_6721_year = QString::number(taxYear - 2);
    fld_6722_year = QString::number(taxYear - 1);

    double room = fld_ITC_Avail_Carryback;
    for (CFloatField* carriedBack : {&fld_6720, &fld_6721, &fld_6722}) {
        *carriedBack = lesserOf(*carriedBack, room);
        room -= *carriedBack;
    }
    fld_totalcarryback = lesserOf(fld_6720 + fld_6721 + fld_6722, fld_ITC_Avail_Carryback);
}

/// Part E, amounts 7 to N. The claim uses up the opening balance first; what is left of it and the carryback use up the
/// non-refundable credits before the refundable ones. The captions of amounts 15, M and N cite outdated numbers.
void TaxData_T2038New::calculateRefund()
{
    fld_PartELine7 = fld_col_2;
    fld_PartELine8 = fld_col_4;
    fld_CurRefAvail = notBelowZero(fld_PartELine7 - fld_PartELine8);

    fld_ITC_claim_1 = fld_ITC_claim;
    fld_PartELine11 = fld_col_1;
    fld_CurYClaim = notBelowZero(fld_ITC_claim_1 - fld_PartELine11);
    fld_TotalCarryBack = fld_totalcarryback;
    fld_PartELine14 = fld_CurYClaim + fld_TotalCarryBack;
    fld_NonRefTC = fld_col_3;
    fld_PartELine16 = notBelowZero(fld_PartELine14 - fld_NonRefTC);
    fld_ITC_Avail_Refund = notBelowZero(fld_CurRefAvail - fld_PartELine16);

    fld_ITCRefundUsingAmount = designated(fld_overwrite_refund, fld_ITCRefundUsingAmount, fld_ITC_Avail_Refund);
    fld_ITC_refund = refundRate * fld_ITCRefundUsingAmount;
}

/// Part F.
void TaxData_T2038New::calculateCarryforward()
{
    fld_PartFLine1 = fld_PartDLineF;
    fld_PartFCurNonRefTC = fld_ITC_claim;
    fld_PartFCarryback = fld_totalcarryback;
    fld_PartFITCRef = fld_ITC_refund;
    fld_PartFSubtotal = fld_PartFCurNonRefTC + fld_PartFCarryback + fld_PartFITCRef;
    fld_BalForward = notBelowZero(fld_PartFLine1 - fld_PartFSubtotal);
}

int TaxData_T2038New::Validate(unsigned char, std::list<CString>& messages)
{
    Findings findings(messages);
    findings.addIf(exceeds(fld_6720 + fld_6721 + fld_6722, fld_ITC_Avail_Carryback),
                   "The total of field 6720, field 6721 and field 6722 cannot be greater than field K in form T2038.");
    return findings.count();
}

void TaxData_T2038New::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    NETFILE_DOLLAR_FIELD_Func(67120, fld_6712, state);
    NETFILE_DOLLAR_FIELD_Func(67130, fld_6715, state);
    NETFILE_DOLLARCENT_VALUE_Func(67135, fld_6725, state);
    NETFILE_DOLLAR_FIELD_Func(67140, fld_6714, state);
    NETFILE_DOLLAR_FIELD_Func(67170, fld_6717, state);
    NETFILE_DOLLAR_FIELD_Func(67175, fld_67175, state);
    NETFILE_DOLLAR_FIELD_Func(67180, fld_67180, state);
    NETFILE_DOLLAR_FIELD_Func(67184, fld_67184, state);
    NETFILE_DOLLAR_FIELD_Func(67185, fld_67185, state);
    NETFILE_DOLLAR_FIELD_Func(67193, fld_6726, state);
    NETFILE_DOLLAR_FIELD_Func(67195, fld_6713, state);
    NETFILE_DOLLAR_FIELD_Func(67197, fld_67197, state);
    NETFILE_DOLLARCENT_VALUE_Func(67200, fld_6720, state);
    NETFILE_DOLLARCENT_VALUE_Func(67210, fld_6721, state);
    NETFILE_DOLLARCENT_VALUE_Func(67220, fld_6722, state);
}
