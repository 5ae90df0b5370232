/*
 * Computes the multigenerational home renovation credit from up to fifteen expense rows and files
 * the qualifying amount. Calculate01() first brings the payments down to the qualifying amount in
 * fld_QualAmt, then turns that into the credit, so the two steps cannot be swapped. WriteNetfile()
 * reads the result and must run after the calculation.
 */
#include "forms/Sch12_MultigHomeReno/TaxData_Sch12_MultigHomeReno.h"

#include "forms/Sch12_MultigHomeReno/TaxForm_Sch12_MultigHomeReno.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{133};

constexpr double maximumPerRenovation = 50000; // shared by everyone who claims the renovation
// At the full 50000 the credit is 7500.
constexpr double creditRate = 0.15;

} // namespace

TaxData_Sch12_MultigHomeReno::TaxData_Sch12_MultigHomeReno() : CTaxData_Form(formIdentifier) {}

TaxData_Sch12_MultigHomeReno::~TaxData_Sch12_MultigHomeReno() = default;

int TaxData_Sch12_MultigHomeReno::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_Sch12_MultigHomeReno_tab1>(pages, this, parent);
}

int TaxData_Sch12_MultigHomeReno::Calculate01()
{
    calculateQualifyingExpenditures();
    calculateCredit();
    return 0;
}

/// Step 1, lines 1 to 7.
void TaxData_Sch12_MultigHomeReno::calculateQualifyingExpenditures()
{
#define AMOUNT_PAID(n) fld_Amount_##n,
    // The macro ends each name with a comma, and a braced list accepts the last one.
    fld_TotalAmount = sumOf({ TAX_ROWS(1, 15, AMOUNT_PAID) });
#undef AMOUNT_PAID
    // With 60000 paid and 5000 reimbursed, 55000 remains and fld_3 becomes 50000.
    fld_3 = lesserOf(notBelowZero(fld_TotalAmount - fld_Reimbursed), maximumPerRenovation);
    fld_Avail = notBelowZero(maximumPerRenovation - fld_OtherClaimed);
    // If others claimed 20000, fld_Avail is 30000 and limits the 50000 of fld_3 to 30000, a credit
    // of 4500.
    fld_QualAmt = lesserOf(fld_Avail, fld_3);
}

/// Step 2, lines 8 to 10.
void TaxData_Sch12_MultigHomeReno::calculateCredit()
{
    fld_45354 = fld_QualAmt;
    fld_45355 = fld_45354 * creditRate;
}

void TaxData_Sch12_MultigHomeReno::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    // Only the expenditures go out here, not the credit in fld_45355.
    NETFILE_DOLLAR_FIELD_Func(45354, fld_45354, state);
}
