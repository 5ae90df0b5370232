/*
 * Sums the year's investment expenses and income, adds the totals of earlier years to each and
 * keeps the excess of expenses as the cumulative loss. Chart A has to be worked out first, because
 * its last line feeds both sums. The totals of the last calculation become the opening balances of
 * a new year.
 */
#include "forms/T936New/TaxData_T936New.h"

#include "forms/T936New/TaxForm_T936New.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{32};

/// The taxable share of a capital gain.
constexpr double inclusionRate = 0.5;

} // namespace

TaxData_T936New::TaxData_T936New() : CTaxData_Form(formIdentifier) {}

TaxData_T936New::~TaxData_T936New() = default;

int TaxData_T936New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T936New_tab1, TaxForm_T936New_tab2>(pages, this, parent);
}

void TaxData_T936New::ChangeToNewYearData(bool sameYear)
{
    // Both totals are read before the base class runs, because it puts them back to zero.
    const double cumulativeExpenses = fld_16;
    const double cumulativeIncome = fld_19;
    CTaxData_Form::ChangeToNewYearData(sameYear);
    if (sameYear)
        return;

    fld_15 = cumulativeExpenses;
    fld_18 = cumulativeIncome;
}

int TaxData_T936New::Calculate01()
{
    calculateChartA();
    calculateExpenses();
    calculateIncome();
    calculateCumulativeLoss();
    return 0;
}

/// The taxable capital gains that count as investment income. Of the entered lines, only 3 and 10 cannot be negative.
void TaxData_T936New::calculateChartA()
{
    fld_chartA_3 = notBelowZero(fld_chartA_3);
    fld_chartA_5 = fld_chartA_2 + fld_chartA_3 + fld_chartA_4;
    fld_chartA_7 = notBelowZero(fld_chartA_5 + fld_chartA_6);
    fld_chartA_8 = inclusionRate * fld_chartA_7;
    fld_chartA_9 = notBelowZero(fld_chartA_1 - fld_chartA_8);

    fld_68140 = notBelowZero(fld_68140);
    fld_68150 = notBelowZero(fld_68140 - fld_Box30T3Slip);
    fld_chartA_16 = inclusionRate * fld_68150;                  // line 13
    fld_chartA_17 = notBelowZero(fld_chartA_9 - fld_chartA_16); // line 14
}

/// Lines 7 and A.
void TaxData_T936New::calculateExpenses()
{
    // Losses of other years count only up to the gains left in chart A: 900 against 450 gives 450.
    fld_7 = lesserOf(m_line25300Amount, fld_chartA_17);
    fld_a = fld_1 + fld_2 + fld_3 + fld_4 + fld_5 + fld_6808 + fld_7;
}

/// Lines 13 and B.
void TaxData_T936New::calculateIncome()
{
    fld_13 = fld_chartA_17;
    fld_b = fld_8 + fld_9 + fld_10 + fld_6810 + fld_6811 + fld_13;
}

/// Lines 14 to C.
void TaxData_T936New::calculateCumulativeLoss()
{
    fld_14 = fld_a;
    fld_16 = fld_14 + fld_15;
    fld_17 = fld_b;
    fld_19 = fld_17 + fld_18;
    // Expenses of 5,000 against income of 3,000 leave 2,000; the reverse leaves zero, not a
    // negative loss.
    fld_c = notBelowZero(fld_16 - fld_19);
}

void TaxData_T936New::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    NETFILE_DOLLAR_FIELD_Func(68080, fld_6808, state);
    NETFILE_DOLLAR_FIELD_Func(68100, fld_6810, state);
    NETFILE_DOLLAR_FIELD_Func(68110, fld_6811, state);

    // The two T3 amounts go together or not at all.
    if (!isZero(fld_68140)) {
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(68140, fld_68140, state);
        NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(68150, fld_68150, state);
    }
}
