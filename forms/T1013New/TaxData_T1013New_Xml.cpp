/*
 * Builds the T1013's XML by appending templates and coded sections to one string, so the order of
 * the calls is the order of the document. The middle template takes the taxpayer's data from the
 * shared values; the sections read the fields directly. Calculate() has to run beforehand, because
 * fld_LevelOnline and the printed name are derived there.
 */
#include "forms/T1013New/TaxData_T1013New.h"

#include "framework/filing/Xml.h"
#include "library/Entries.h"

namespace {

// An empty field leaves the element out instead of writing an empty one.
void writeIfGiven(CString& out, const char* element, const CStringField& field)
{
    if (isGiven(field))
        writeXMLString(out, element, field.value);
}

// An invalid QDate gives 0 for year, month and day, so callers need a valid date.
void writeDate(CString& out, const char* element, QDate date)
{
    writeXMLElement(out, element, [&] {
        writeXMLInteger(out, "tris:FormDateYear", date.year(), 4);
        writeXMLInteger(out, "tris:FormDateMonth", date.month(), 2);
        writeXMLInteger(out, "tris:FormDateDay", date.day(), 2);
    });
}

} // namespace

int TaxData_T1013New::getT1013XMLContent(CString& output, TemplateValues& values) const
{
    // This template is built before the form adds its own values, so it can use only those the
    // caller supplied.
    if (const int result = appendTemplate(output, values["t1013part1"], values); result != TemplateBuilt)
        return result;

    CString documentNumber;
    GetUniqueDocNum(documentNumber);
    // These values are put into template text, where a raw ampersand or angle bracket in a name
    // would break the XML; hence the escaping.
    values["efilerid"] = XmlUtil::escaped(fld_EfilerID.value);
    values["udn"] = XmlUtil::escaped(documentNumber);
    values["sin"] = XmlUtil::escaped(fld_ID.value);
    values["firstname"] = XmlUtil::escaped(fld_FirstName.value);
    values["lastname"] = XmlUtil::escaped(fld_LastName.value);
    // A stop here leaves the first part in the output and the added values in the caller's map.
    if (const int result = appendTemplate(output, values["t1013part2"], values); result != TemplateBuilt)
        return result;

    if (isGiven(fld_LevelOnline))
        writeXMLElement(output, "tris:AuthorizationSection", [&] { writeAuthorization(output); });
    // This does not depend on the section above: one document can both authorize a representative
    // and cancel another.
    if (fld_CancelOption == CancelRepresentative)
        writeXMLElement(output, "tris:CancelSection", [&] { writeCancellation(output); });
    writeXMLElement(output, "tris:SignatureSection", [&] { writeSignature(output); });
    return appendTemplate(output, values["t1013partend"], values);
}

void TaxData_T1013New::writeAuthorization(CString& out) const
{
    writeXMLElement(out, "tris:RegisteredRepresentativeAuthorization", [&] {
        // One identifier at most is written, the first one given. With both a RepID and a business
        // number, only the RepID goes out.
        writeXMLElement(out, "tris:RegisteredRepresentative", [&] {
            // Unlike on a business consent, the business number comes before the GroupID.
            if (isGiven(fld_Online_RepID))
                writeXMLString(out, "tris:RepresentativeID", fld_Online_RepID.value);
            else if (isGiven(fld_Online_BusiNumber))
                writeXMLString(out, "tris:BusinessNumber", fld_Online_BusiNumber.value);
            else
                writeIfGiven(out, "tris:GroupID", fld_Online_GroupID);
        });
        // The level belongs beside the representative element, not inside it.
        writeXMLString(out, "tris:AuthorizationLevelOfPermission", fld_LevelOnline.value);
    });
    // Validate() accepts a form without an expiry date, and then the element is absent.
    if (fld_ExpiryDate.IsValid())
        writeDate(out, "tris:AuthorizationExpiryDate", fld_ExpiryDate.value);
}

void TaxData_T1013New::writeCancellation(CString& out) const
{
    writeXMLElement(out, "tris:CancelSpecific", [&] {
        writeXMLString(out, "tris:CancelSpecificCheck", "1");
        // The names are optional, and without any the enclosing element is left out too.
        if (countGiven(fld_CancelIndividualFirstName, fld_CancelIndividualLastName, fld_CancelBusiName) > 0)
            writeXMLElement(out, "tris:CancelRepresentativeName", [&] { writeCancelledNames(out); });
        // Unlike in the authorization, both identifiers are written if both are given. Validate()
        // asks for at least one of them when the form cancels.
        if (countGiven(fld_CancelRepID, fld_CancelBusiNumber) > 0) {
            writeXMLElement(out, "tris:CancelRepresentative", [&] {
                writeIfGiven(out, "tris:RepresentativeID", fld_CancelRepID);
                writeIfGiven(out, "tris:BusinessNumber", fld_CancelBusiNumber);
            });
        }
    });
}

void TaxData_T1013New::writeCancelledNames(CString& out) const
{
    // Given name and surname go out as a pair; one without the other is not written.
    if (isGiven(fld_CancelIndividualFirstName) && isGiven(fld_CancelIndividualLastName)) {
        writeXMLElement(out, "tris:ClientName", [&] {
            writeXMLString(out, "tris:GivenName", fld_CancelIndividualFirstName.value);
            writeXMLString(out, "tris:Surname", fld_CancelIndividualLastName.value);
        });
    }
    writeIfGiven(out, "tris:BusinessName", fld_CancelBusiName);
}

void TaxData_T1013New::writeSignature(CString& out) const
{
    writeXMLString(out, "tris:PrintedName", fld_PrintName.value);
    writeXMLForBool(out, "tris:LegalRepresentativeSignature", fld_IsRepresentative);
    // Relies on a valid signature date, which Validate() checks.
    writeDate(out, "tris:SignatureDate", fld_SigDate.value);
}
