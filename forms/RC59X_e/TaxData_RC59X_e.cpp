/*
 * Cancels a business's consent for its online representatives: fills the printed text, checks the
 * answers and writes the XML body. The answer in fld_Part4Cancel steers all three.
 * namesRepresentative() tells whether that answer calls for a representative, and representative()
 * picks one from the three pairs of ID and name. getXMLContent does no checking of its own and
 * writes what the fields hold at that moment.
 */
#include "forms/RC59X_e/TaxData_RC59X_e.h"

#include "forms/RC59X_e/TaxForm_RC59X_e.h"
#include "framework/filing/Xml.h"
#include "library/Entries.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{185};

QString asPrinted(const std::optional<RepresentativeEntry>& representative)
{
    // The kind serves as the index, so the labels must keep the order of the kinds in
    // RepresentativeEntry. at() throws if a kind has no label.
    constexpr std::array labelOfKind{"Rep %1", "Group %1", "BN %1"};
    return representative ? QString(labelOfKind.at(representative->kind)).arg(representative->identifier) : QString();
}

// The code is the option's value plus one: Everything is 0 and gives 01,
// OneRepresentativeOnOneAccount is 3 and gives 04.
const char* cancellationCode(int option)
{
    switch (option) {
    case TaxData_RC59X_e::Everything:
        return "01";
    case TaxData_RC59X_e::OneRepresentative:
        return "02";
    case TaxData_RC59X_e::OneRepresentativeOnOneAccount:
        return "04";
    default: // one account, and also no answer
        return "03";
    }
}

} // namespace

TaxData_RC59X_e::TaxData_RC59X_e() : CTaxData_Form(formIdentifier) {}

TaxData_RC59X_e::~TaxData_RC59X_e() = default;

int TaxData_RC59X_e::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_RC59X_e_tab1>(pages, this, parent);
}

// Validate and getXMLContent share this test, so the answers that require a representative are the
// same ones that write it.
bool TaxData_RC59X_e::namesRepresentative() const
{
    return fld_Part4Cancel == OneRepresentative || fld_Part4Cancel == OneRepresentativeOnOneAccount;
}

std::optional<RepresentativeEntry> TaxData_RC59X_e::representative() const
{
    return firstGiven({{RepresentativeEntry::Individual, fld_Part4RepID.value, fld_Part4PersonName.value},
                       {RepresentativeEntry::Group, fld_Part4GroupID.value, fld_Part4GroupName.value},
                       {RepresentativeEntry::Firm, fld_Part4BN.value, fld_Part4FirmName.value}});
}

EntityEntry* TaxData_RC59X_e::deduceEntity()
{
    return businessEntity(fld_BusiNum, fld_BusiName);
}

int TaxData_RC59X_e::Calculate()
{
    // Emptied first, so that the text of an earlier answer does not outlive a change of answer.
    for (CStringField* row :
         {&fld_Part3AuthPrint_1, &fld_Part3AuthPrint_2, &fld_Part3AuthPrint_3, &fld_Part3AuthPrint_4})
        row->value.Empty();

    if (fld_Part4Cancel == Everything)
        fld_Part3AuthPrint_1 = "Cancel All Prior Business Consent for All Programs";
    else if (fld_Part4Cancel == OneRepresentative)
        fld_Part3AuthPrint_1 = "Cancel Business Consent for All Programs from " + asPrinted(representative());
    return 0;
}

int TaxData_RC59X_e::Validate(unsigned char, std::list<CString>& messages)
{
    // Counts the IDs and not the names. An individual's ID together with a business number makes
    // 2, which is reported whichever option is chosen.
    const int representatives = countGiven(fld_Part4RepID, fld_Part4GroupID, fld_Part4BN);

    Findings findings(messages);
    findings.addIf(namesRepresentative() && representatives != 1,
                   "There shoud be one, and only one row of representative information should be entered!");
    findings.addIf(!namesRepresentative() && representatives > 0,
                   "No representative information should be entered if cancelling all!");
    findings.addIf(!isGiven(fld_Part5FirstName) || !isGiven(fld_Part5LastName),
                   "Part 3 certification individual first and last name cannot be blank!");
    findings.addIf(!isSignedByToday(fld_Part5SignDate), "Part 3 signature date is invalid or after today.");
    return int(messages.size());
}

int TaxData_RC59X_e::getXMLContent(CString& output) const
{
    writeClientData(output, fld_BusiNum.value, fld_BusiName.value);
    writeXMLString(output, "xscop:cancellationCode", cancellationCode(fld_Part4Cancel));
    if (namesRepresentative()) {
        // A copy that may be changed: the G goes into the document, while the field keeps the ID
        // without it.
        auto chosen = representative();
        if (chosen && chosen->kind == RepresentativeEntry::Group)
            chosen->identifier.prepend('G'); // which the page shows in front of the editor
        writeXMLElement(output, "xscop:representativeData", [&] {
            if (chosen)
                writeRepresentativeId(output, *chosen);
        });
    }
    writeSigningAuthority(output, fld_Part5FirstName.value, fld_Part5LastName.value);
    return 0;
}
