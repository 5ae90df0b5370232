/*
 * Gives a representative online access to a business's accounts: prepares the printed text, checks
 * the answers and writes the XML body. representative() picks one of three pairs of ID and name
 * for both the print fields and the document. accountRows() lets the printing and the XML walk the
 * four numbered sets of account fields in a loop. The boxes fld_Part3AuthI, all accounts, and
 * fld_Part3AuthII, listed accounts, decide what is printed and whether accounts are written.
 * Calculate must run again after a change, since the printed fields are stored, whereas
 * getXMLContent reads the entries directly.
 */
#include "forms/RC59_e/TaxData_RC59_e.h"

#include "forms/RC59_e/TaxForm_RC59_e.h"
#include "framework/checks/Checks.h"
#include "framework/filing/Texts.h"
#include "framework/filing/Xml.h"
#include "library/Entries.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{184};

constexpr int areaCodeLength = 3;
constexpr int localNumberLength = 7;

QString accountAsPrinted(const CStringField& program, const CStringField& reference)
{
    if (!isGiven(program))
        return {};
    return "program: " + program.value + (isGiven(reference) ? "reference#: " + reference.value : QString());
}

// Splits the raw number by position: 4165550123 gives area code 416 and number 5550123. Digits
// past the tenth are dropped, and the country code is fixed at 1.
void writeTelephone(CString& out, const CString& phone)
{
    const CString digits = GetRawPhoneStr(phone);
    writeXMLElement(out, "xscop:repTelephone", [&] {
        writeXMLString(out, "xscop:countryCode", "1");
        writeXMLString(out, "xscop:cityAreaCode", digits.Left(areaCodeLength));
        writeXMLString(out, "xscop:telephoneNumber", digits.Mid(areaCodeLength, localNumberLength));
        writeXMLString(out, "xscop:extension", {});
    });
}

} // namespace

TaxData_RC59_e::TaxData_RC59_e() : CTaxData_Form(formIdentifier)
{
    // A new form starts with the day on which it is created as its signature date.
    fld_Part5SignDate = QDate::currentDate();
}

TaxData_RC59_e::~TaxData_RC59_e() = default;

int TaxData_RC59_e::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_RC59_e_tab1>(pages, this, parent);
}

// Each row holds references to the form's own fields, so writing to row.print changes the form.
// This is also why the method, and getXMLContent which calls it, cannot be const.
std::array<TaxData_RC59_e::AccountRow, 4> TaxData_RC59_e::accountRows()
{
#define ACCOUNT_ROW(n) AccountRow{fld_Part3ProgID_##n, fld_Part3ProgRefNum_##n, fld_Part3AuthPrint_##n},
    // The array's size is deduced from the rows, so a different number of rows no longer fits the
    // return type and fails to compile.
    const std::array rows = { TAX_ROWS(1, 4, ACCOUNT_ROW) };
#undef ACCOUNT_ROW
    return rows;
}

std::optional<RepresentativeEntry> TaxData_RC59_e::representative() const
{
    return firstGiven({{RepresentativeEntry::Individual, fld_Auth2RepID.value, fld_Auth2PersonName.value},
                       {RepresentativeEntry::Group, fld_Auth2GroupID.value, fld_Auth2GroupName.value},
                       {RepresentativeEntry::Firm, fld_Auth2BN.value, fld_Auth2FirmName.value}});
}

EntityEntry* TaxData_RC59_e::deduceEntity()
{
    return businessEntity(fld_BusiNum, fld_BusiName);
}

int TaxData_RC59_e::Calculate()
{
    // With no representative given, the printed ID and name keep their former values.
    if (const auto chosen = representative()) {
        fld_RepIDPrnt = chosen->identifier;
        fld_RepNamePrnt = chosen->name;
    }
    calculateAccountPrintRows();
    return 0;
}

/// With neither option ticked, the rows stay as they were.
void TaxData_RC59_e::calculateAccountPrintRows()
{
    // Tested first, so all accounts wins in print if both boxes are ticked; Validate reports that
    // case.
    if (fld_Part3AuthI) {
        for (const AccountRow& row : accountRows())
            row.print.value.Empty();
        // Has to follow the loop, which would otherwise empty this row too.
        fld_Part3AuthPrint_1 = "All program accounts";
    } else if (fld_Part3AuthII) {
        // A row without a program gets an empty text, which clears what it showed before.
        for (const AccountRow& row : accountRows())
            row.print = accountAsPrinted(row.program, row.reference);
    }
}

int TaxData_RC59_e::Validate(unsigned char, std::list<CString>& messages)
{
    Findings findings(messages);
    if (!ChkPhoneStrHasSomething(fld_RepPhone.value))
        findings.add("Phone number for the Rep. is needed");
    else if (!CheckPhoneFlatEditNumber(fld_RepPhone.value))
        findings.add("The Rep. Phone number may not be entered correctly.");
    // An unanswered choice is below 0, while 0 itself is a real answer, DiscloseOnly.
    findings.addIf(fld_Part3AuthLevel < 0, pleaseAnswer("Part 3 option 1 or 2"));
    findings.addIf(fld_Part3AuthI && fld_Part3AuthII,
                   "Choose one only in Part 3 program options, all programs or name individual program(s)");
    findings.addIf(!fld_Part3AuthI && !fld_Part3AuthII,
                   pleaseAnswer("Part 3 program options, all programs or name individual program(s)"));
    findings.addIf(!isGiven(fld_Part5FirstName) || !isGiven(fld_Part5LastName),
                   "Part 4 certification individual first and last name cannot be blank!");
    findings.addIf(!isSignedByToday(fld_Part5SignDate), "Signature date is invalid or after today.");
    return int(messages.size());
}

int TaxData_RC59_e::getXMLContent(CString& output)
{
    writeClientData(output, fld_BusiNum.value.Left(businessNumberLength), fld_BusiName.value);
    writeXMLElement(output, "xscop:representativeData", [&] {
        if (const auto chosen = representative())
            writeRepresentativeId(output, *chosen);
        writeTelephone(output, fld_RepPhone.value);
    });
    writeXMLElement(output, "xscop:permissions", [&] {
        output += getAuthLevel(fld_Part3AuthLevel);
        // Written only for a date after today. Today's date or an earlier one leaves the element
        // out.
        if (fld_Part3AuthLevelExpDate.value > QDate::currentDate())
            writeXMLString(output, "xscop:expiryDate", GetDateStr(fld_Part3AuthLevelExpDate, DashedDate));
    });
    // Accounts are listed only for the second option; a consent for all accounts names none. A row
    // without a program adds nothing.
    if (fld_Part3AuthII) {
        for (const AccountRow& row : accountRows())
            output += getProgAccountPart(row.program, row.reference);
    }
    writeSigningAuthority(output, fld_Part5FirstName.value, fld_Part5LastName.value);
    return 0;
}

QString TaxData_RC59_e::getAuthLevel(int level) const
{
    const char* code = level == Delegate ? "03" : level == DiscloseAndChange ? "02" : "01";
    return XmlUtil::xmlTagString("xscop:authorizationLevel", code);
}

QString TaxData_RC59_e::getProgAccountPart(const CStringField& program, const CStringField& reference) const
{
    if (!isGiven(program))
        return {};

    CString out;
    writeXMLElement(out, "xscop:programAccountData", [&] {
        writeXMLString(out, "xscop:businessProgramIdentifier", program.value);
        if (isGiven(reference))
            writeXMLString(out, "xscop:businessProgramAccountReferenceNumber", reference.value);
    });
    return out;
}
