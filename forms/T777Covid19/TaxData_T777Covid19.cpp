/*
 * Works out the work-at-home claim by both methods at each calculation, then zeroes the result of
 * the one not claimed. Calculate01() needs the entered fields and the host's employment income,
 * and stores what it finds in fields. getResult(), Validate() and WriteNetfile() only read those
 * fields, so they must come after it.
 */
#include "forms/T777Covid19/TaxData_T777Covid19.h"

#include "forms/T777Covid19/TaxForm_T777Covid19.h"
#include "framework/filing/Netfile.h"
#include "framework/filing/Xml.h"
#include "library/Amounts.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{179};

constexpr double flatRatePerDay = 2;
constexpr double flatRateMaximum = 500;

constexpr const char* recordsElement = "sfd:EmploymentExpenseCovidData";

} // namespace

TaxData_T777Covid19::TaxData_T777Covid19() : CTaxData_Form(formIdentifier) {}

TaxData_T777Covid19::~TaxData_T777Covid19() = default;

int TaxData_T777Covid19::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T777Covid19_tab1>(pages, this, parent);
}

int TaxData_T777Covid19::Calculate01()
{
    // At 2 a day, 120 days give 240; 300 days would give 600 and are held to 500.
    fld_9939 = lesserOf(flatRatePerDay * fld_option1_days, flatRateMaximum);
    calculateDetailedMethod();

    // Only one method can be claimed. The other keeps its working lines, and loses its result.
    if (fld_ws_method == Detailed)
        fld_9939 = 0;
    else
        fld_9368 = 0;
    return 0;
}

/// Lines 1 to 5.
void TaxData_T777Covid19::calculateDetailedMethod()
{
    // The income limit reads this sum and the work space subtotal, so both must be settled before
    // it runs.
    fld_after_9270 = fld_8810 + fld_9270;
    calculateWorkSpaceCost();
    calculateIncomeLimit();
    fld_9945 = lesserOf(fld_homeSubtotal, fld_IncAdjusted);
    fld_9368 = fld_9945 + fld_after_9270;
}

/// Lines 6 to 14.
void TaxData_T777Covid19::calculateWorkSpaceCost()
{
    fld_home_6 = fld_home_1 + fld_home_2 + fld_home_3 + fld_home_4 + fld_home_5;
    // Percentages are held as 10 for 10%: a cost of 12,000 at 10 and 50 gives 600. Taking the
    // lesser keeps percentages above 100 from claiming more than the cost.
    fld_EmpUseAmount = lesserOf(fld_home_6 * fld_SpacePcnt / 100 * fld_TimePcnt / 100, fld_home_6);
    fld_homeSubtotal = fld_EmpUseAmount + fld_AmtCarried;
}

/// Lines 15 to 18. The work space cannot create a loss from employment: what the income does not cover is carried
/// forward.
void TaxData_T777Covid19::calculateIncomeLimit()
{
    if (!fld_ws_overwrite_11)
        fld_home_11 = m_employmentIncome;
    // Line 16 is line 3 plus deductions that only the preparer knows, so it is raised here and never lowered.
    fld_home_12 = greaterOf(fld_home_12, fld_after_9270);
    fld_IncAdjusted = notBelowZero(fld_home_11 - fld_home_12);
    fld_Future = notBelowZero(fld_homeSubtotal - fld_IncAdjusted);
}

// Any value but Detailed, the unchosen -1 included, gives the flat rate, as in Calculate01() and
// WriteFreeData().
double TaxData_T777Covid19::getResult() const
{
    return fld_ws_method == Detailed ? fld_9368 : fld_9939;
}

int TaxData_T777Covid19::Validate(unsigned char, std::list<CString>& messages)
{
    Findings findings(messages);
    // A choice field starts at -1, so a form on which no method was picked is reported here.
    findings.addIf(fld_ws_method != FlatRate && fld_ws_method != Detailed,
                   pleaseChoose("using method 1 or 2 to claim employment expense."));
    findings.addIf(isZero(getResult()), "Remove T777S if there is no work-at-home expense calculated from this form.");
    return findings.count();
}

void TaxData_T777Covid19::WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state)
{
    WriteXmlFileHeader(mode, state);
    WriteFreeData(mode, state);
    WriteXmlFileTrailer(mode, state);
}

void TaxData_T777Covid19::WriteXmlFileHeader(unsigned char, NetfileGenObjParamStru& state)
{
    writeXMLOpenTagString(*state.output, recordsElement);
}

void TaxData_T777Covid19::WriteFreeData(unsigned char, NetfileGenObjParamStru& state)
{
    if (fld_ws_method == Detailed) {
        NETFILE_DOLLAR_FIELD_Func(8810, fld_8810, state);
        NETFILE_DOLLAR_FIELD_Func(9270, fld_9270, state);
        NETFILE_DOLLAR_FIELD_Func(9945, fld_9945, state);
        NETFILE_DOLLAR_FIELD_Func(9368, fld_9368, state);
    } else {
        NETFILE_DOLLAR_FIELD_Func(9939, fld_9939, state);
    }
}

void TaxData_T777Covid19::WriteXmlFileTrailer(unsigned char, NetfileGenObjParamStru& state)
{
    writeXMLCloseTagString(*state.output, recordsElement);
}
