/*
 * Caps the amount of the debit, checks its bank details and date for filing, and turns them into a
 * sentence and a filled XML template. The texts print fld_pad_amount as it stands, so Calculate()
 * has to run before them for the cap to show. getT185PadXMLContent() does not call ValidatePAD(),
 * so checking first is up to the caller.
 */
#include "forms/T185/TaxData_T185.h"

#include "forms/T185/TaxForm_T185.h"
#include "framework/fields/Numbers.h"
#include "framework/filing/Templates.h"
#include "framework/filing/Texts.h"
#include "framework/filing/Xml.h"
#include "library/Amounts.h"
#include "library/Entries.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{181};

constexpr double largestDebit = 24'999'999.99;
constexpr int leastBranchLength = 5;
constexpr int institutionLength = 3;

constexpr const char* documentTemplate = ":/net/net/t183padpart1.xmt";

} // namespace

TaxData_T185::TaxData_T185() : CTaxData_Form(formIdentifier) {}

TaxData_T185::~TaxData_T185() = default;

int TaxData_T185::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T185_tab1>(pages, this, parent);
}

void TaxData_T185::ChangeToNewYearData(bool sameYear)
{
    CTaxData_Form::ChangeToNewYearData(sameYear);
    // These four are emptied whatever sameYear says, so an old signature or payment date does not
    // carry over.
    fld_pad_date1.setZero();
    fld_pad_date2.setZero();
    fld_pad_datetime.setZero();
    fld_pad_msg.value.Empty();
}

int TaxData_T185::Calculate()
{
    // Only an upper bound: 30,000,000 becomes 24,999,999.99, while 500 stays 500.
    fld_pad_amount = lesserOf(fld_pad_amount, largestDebit);
    return 0;
}

int TaxData_T185::ValidatePAD(unsigned char flags, std::list<CString>& messages) const
{
    if (!checksForFiling(flags))
        return 0;

    Findings findings(messages);
    findings.addIf(!isGiven(fld_pad_branch) || !isGiven(fld_pad_bank) || !isGiven(fld_pad_acct),
                   "The branch number, financial institution number, or bank account number in PAD section is empty.");
    // Not exclusive with the check above: an empty branch number is reported by both, while branch
    // 0123 with bank 004 fails only here, having four digits. The account number has no length
    // check.
    findings.addIf(fld_pad_branch.value.GetLength() < leastBranchLength ||
                       fld_pad_bank.value.GetLength() < institutionLength,
                   "Debit account information are in-complete. Make sure bank institution number is 3 digits, and "
                   "branch number not less than 5 digits.");
    // Today still passes; yesterday does not.
    findings.addIf(!fld_pad_date2.IsValid() || fld_pad_date2.value < QDate::currentDate(),
                   "Pre-authorized debit payment date is not valid.");
    return findings.count();
}

bool TaxData_T185::hasSignDate() const
{
    return fld_pad_date1.value.isValid();
}

void TaxData_T185::getPADDetailString(CString& detail) const
{
    detail = QStringLiteral("An amount of $%1 will be withdrawn on %2.")
                 .arg(formatAmount(fld_pad_amount), GetDateStr(fld_pad_date2, DashedDate));
}

int TaxData_T185::getT185PadXMLContent(CString& out, CString& detail) const
{
    getPADDetailString(detail);

    // The bank entries are text, in which a character such as & would break the markup, so they
    // are escaped. The others are formatted from a date and a number.
    const TemplateValues values{{"paddate", GetDateStr(fld_pad_date2, DashedDate)},
                                {"padamount", formatAmount(fld_pad_amount)},
                                {"padbank", XmlUtil::escaped(fld_pad_bank.value)},
                                {"padbranch", XmlUtil::escaped(fld_pad_branch.value)},
                                {"padaccount", XmlUtil::escaped(fld_pad_acct.value)}};
    std::string expanded;
    const int result = processTemplatePart(expanded, documentTemplate, values);
    // Appended before the result is looked at, so a caller that gets a failure may find `out`
    // already changed.
    out += QString::fromUtf8(expanded.c_str());
    return result;
}
