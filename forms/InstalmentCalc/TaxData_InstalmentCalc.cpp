/*
 * Works out what a taxpayer must pay by instalments in the coming year. Calculate copies the
 * return's lines into the worksheet, totals the tax payable and the credits, takes one from the
 * other and splits the result into payments. The steps pass their totals on through the
 * worksheet's own fields, so their order is fixed. The payment option, the Quebec answer and the
 * two rebate amounts are not taken from the return. At the end schedule() gathers the payments by
 * month for the caller's object.
 */
#include "forms/InstalmentCalc/TaxData_InstalmentCalc.h"

#include "forms/InstalmentCalc/TaxForm_InstalmentCalc.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{209};
constexpr int instalmentYear = 2025;

// Instalments are calculated from this net tax owing upwards.
constexpr double generalThreshold = 3000;
// Lower because Quebec collects its own income tax, so that only federal tax is counted here.
constexpr double quebecThreshold = 1800;

// Each payment's share of the total amount due
constexpr double quarterlyShare = 0.25;
constexpr double septemberShare = 0.75;
constexpr double decemberShare = 0.25;
constexpr double farmerOrFisherShare = 0.66; // as the worksheet prints it, not two thirds

constexpr int decemberDueDay = 15;
constexpr int farmerOrFisherDueDay = 31;

constexpr int yes = 0;

} // namespace

TaxData_InstalmentCalc::TaxData_InstalmentCalc() : CTaxData_Form(formIdentifier) {}

TaxData_InstalmentCalc::~TaxData_InstalmentCalc() = default;

int TaxData_InstalmentCalc::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_InstalmentCalc_tab1, TaxForm_InstalmentCalc_tab2>(pages, this, parent);
}

int TaxData_InstalmentCalc::Calculate(TaxData_T1New* mainReturn, TaxData_T1KSNew* instalments)
{
    // Returns 0 here as on success, so a caller cannot tell from the result whether anything was
    // calculated.
    if (!mainReturn || !instalments)
        return 0;

    calculatePayable(*mainReturn);
    calculateCredits(*mainReturn);
    calculateOwing(*mainReturn);
    calculatePayments();
    *instalments = schedule();
    return 0;
}

/// Lines 1 to 5.
void TaxData_InstalmentCalc::calculatePayable(const TaxData_T1New& mainReturn)
{
    fld_42000 = mainReturn.line_42000;
    fld_42200 = mainReturn.line_42200;
    fld_42800 = mainReturn.line_42800;
    fld_43200 = mainReturn.line_43200;
    fld_TotalPayable = fld_42000 + fld_42200 + fld_42800 + fld_43200;
}

/// Lines 6 to 21.
void TaxData_InstalmentCalc::calculateCredits(const TaxData_T1New& mainReturn)
{
    fld_TaxDeducted = mainReturn.line_43700;
    fld_44000_44100 = mainReturn.line_44000 + mainReturn.line_44100;
    fld_45200 = mainReturn.line_45200;
    fld_45300 = mainReturn.line_45300;
    fld_45350 = mainReturn.line_45350;
    fld_45400 = mainReturn.line_45400;
    fld_45600 = mainReturn.line_45600;
    fld_46900 = mainReturn.line_46900;
    fld_47555 = mainReturn.line_47555;
    fld_47556 = mainReturn.line_47556;
    fld_47557 = 0; // the air quality improvement credit no longer counts
    fld_47900 = mainReturn.line_47900;
    fld_45535 = mainReturn.line_45355;

    // Line 47900 includes the two Yukon carbon price rebates, which do not lower instalments.
    fld_TotalCredit = fld_TaxDeducted + fld_44000_44100 + fld_45200 + fld_45300 + fld_45350 + fld_45400 + fld_45600 +
                      fld_46900 + fld_47555 + fld_47556 + fld_47557 + fld_47900 + fld_45535 - fld_63855 - fld_63856;
}

/// Lines 22 to 25.
void TaxData_InstalmentCalc::calculateOwing(const TaxData_T1New& mainReturn)
{
    // Negative when the credits are larger than the tax, which also puts it below either
    // threshold.
    fld_NetOwing = fld_TotalPayable - fld_TotalCredit;
    fld_42100 = mainReturn.line_42100;
    fld_42120 = mainReturn.line_42120;
    fld_TotalOwing = fld_NetOwing + fld_42100 + fld_42120;
}

// Tests one amount and splits another. With a net owing of 2500 and 600 of CPP and EI, the total
// is 3100. Outside Quebec 2500 is under 3000 and nothing is due; in Quebec it is over 1800, and
// each quarterly payment is 0.25 * 3100 = 775.
void TaxData_InstalmentCalc::calculatePayments()
{
    // CPP and EI are paid with the instalments, but do not count towards the threshold.
    const double threshold = fld_iLiveInQC == yes ? quebecThreshold : generalThreshold;
    if (exceeds(threshold, fld_NetOwing))
        fld_PayOption = NoInstalments;

    // Gives 0 for an option that is not chosen, so each run also clears the amounts of an earlier
    // choice. It reads fld_PayOption, so the reset above has to come first.
    const auto payment = [this](PayOption option, double share) {
        return fld_PayOption == option ? share * fld_TotalOwing : 0;
    };
    fld_PayMarch15_1 = payment(Quarterly, quarterlyShare);
    fld_PayIune15_1 = payment(Quarterly, quarterlyShare);
    fld_PaySep15_1 = payment(Quarterly, quarterlyShare);
    fld_PayDec15_1 = payment(Quarterly, quarterlyShare);
    fld_PaySep15_2 = payment(SeptemberAndDecember, septemberShare);
    fld_PayDec15_2 = payment(SeptemberAndDecember, decemberShare);
    fld_PayDec15_3 = payment(FarmerOrFisher, farmerOrFisherShare);
}

/// The payments by month. Those of the options not chosen are 0.
TaxData_T1KSNew TaxData_InstalmentCalc::schedule() const
{
    // Relies on the three paying options standing next to each other in the enum. A value outside
    // that range counts as no instalments.
    const bool isScheduled = fld_PayOption >= Quarterly && fld_PayOption <= FarmerOrFisher;
    const int dueDay = fld_PayOption == FarmerOrFisher ? farmerOrFisherDueDay : decemberDueDay;

    TaxData_T1KSNew instalments;
    instalments.instalment_indicator = isScheduled ? 1 : 0;
    instalments.march_amount = fld_PayMarch15_1;
    instalments.june_amount = fld_PayIune15_1;
    // A plain sum works because one option at most has amounts other than 0.
    instalments.september_amount = fld_PaySep15_1 + fld_PaySep15_2;
    instalments.december_amount = fld_PayDec15_1 + fld_PayDec15_2 + fld_PayDec15_3;
    instalments.december_due_date = QDate(instalmentYear, 12, dueDay);
    return instalments;
}
