/*
 * Splits RRSP and RRIF amounts between the spouse, up to the contributions not yet counted, and
 * the taxpayer, who gets the rest. Calculate01 handles the RRSP part first, because its result
 * fld_8 uses up contributions that the RRIF part would otherwise count again. Every subtraction
 * stops at zero.
 */
#include "forms/T2205/CTaxData_T2205.h"

#include "forms/T2205/TaxForm_T2205.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{124};
constexpr int taxYear = 2024;

} // namespace

CTaxData_T2205::CTaxData_T2205() : CTaxData_Form(formIdentifier) {}

CTaxData_T2205::~CTaxData_T2205() = default;

int CTaxData_T2205::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2205_tab1>(pages, this, parent);
}

int CTaxData_T2205::Calculate01()
{
    fld_year = QString::number(taxYear);
    splitRrspAmounts();
    splitRrifAmounts();
    return 0;
}

void CTaxData_T2205::splitRrspAmounts()
{
    fld_3 = notBelowZero(fld_1 - fld_2);
    fld_6 = notBelowZero(fld_4 - fld_5);
    fld_7 = fld_1;
    // Received 10,000 less 2,000 transferred is 8,000; contributions of 6,000 less 1,000 are
    // 5,000. The spouse reports 5,000 and the taxpayer 10,000 less 5,000.
    fld_8 = lesserOf(fld_3, fld_6);
    fld_9 = notBelowZero(fld_7 - fld_8);
}

void CTaxData_T2205::splitRrifAmounts()
{
    fld_13 = notBelowZero(fld_11 - fld_12);
    fld_14 = fld_10 + fld_13;
    fld_15 = fld_4;
    fld_16 = fld_5 + fld_8; // a contribution goes into the spouse's income only once
    fld_17 = notBelowZero(fld_15 - fld_16);
    fld_19 = lesserOf(fld_14, fld_17);
    fld_20 = notBelowZero(fld_18 - fld_19);
}

int CTaxData_T2205::CalculateEarningByWorkSheet()
{
    return 0;
}

int CTaxData_T2205::CalculateContributionByWorkSheet()
{
    return 0;
}
