/*
 * Chooses the representative, checks the business number and the signing date, and writes the XML
 * elements that a consent and its cancellation share. The writers append to the string they are
 * given, so the caller's order of calls is the order of the elements.
 */
#include "library/BusinessConsent.h"

#include "framework/filing/Xml.h"
#include "library/Entities.h"

std::optional<RepresentativeEntry> firstGiven(std::initializer_list<RepresentativeEntry> entries)
{
    for (const RepresentativeEntry& entry : entries) {
        // Spaces alone do not count. If the first row is blank and the second holds G12345, the
        // second is returned and the third is not looked at.
        if (!entry.identifier.trimmed().isEmpty())
            return entry;
    }
    return std::nullopt;
}

EntityEntry* businessEntity(const CStringField& number, const CStringField& name)
{
    // Tests only the trimmed length: 8 characters give null, 9 or more pass.
    if (number.GetTrimedString().GetLength() < businessNumberLength)
        return nullptr;
    return newEntity(EntityEntry::Corporation, {}, name.GetTrimedString(), number);
}

bool isSignedByToday(const CDateField& signedOn)
{
    // Today's date passes, tomorrow's does not, by the computer's own clock.
    return signedOn.IsValid() && signedOn.value <= QDate::currentDate();
}

void writeClientData(CString& out, const CString& businessNumber, const CString& businessName)
{
    writeXMLElement(out, "xscop:clientData", [&] {
        writeXMLString(out, "xscop:clientBusinessNumber", businessNumber);
        writeXMLString(out, "xscop:businessName", businessName);
    });
}

void writeRepresentativeId(CString& out, const RepresentativeEntry& representative)
{
    const auto write = [&](const char* typeCode, const char* element) {
        writeXMLString(out, "xscop:racIDType", typeCode);
        writeXMLString(out, element, representative.identifier);
    };
    // The type codes do not follow the order of the enum: Group is 03 and Firm is 02.
    switch (representative.kind) {
    case RepresentativeEntry::Individual:
        return write("01", "xscop:repID");
    case RepresentativeEntry::Group:
        return write("03", "xscop:groupID");
    case RepresentativeEntry::Firm:
        return write("02", "xscop:repBusinessNumber");
    }
}

void writeSigningAuthority(CString& out, const CString& firstName, const CString& lastName)
{
    writeXMLElement(out, "xscop:signingAuthority", [&] {
        writeXMLString(out, "xscop:firstName", firstName);
        writeXMLString(out, "xscop:lastName", lastName);
    });
}
