/*
 * Builds the XML of a T1135 return by appending to one string: a template for the identification,
 * the property data written element by element, and a template for the certification.
 * getT1135XMLContent drives the three steps, and their order is the order of the output. The
 * templates take their values from maps filled here, while the property part reads the form's
 * fields directly. Part A goes out as one summary, Part B as a table of categories whose
 * descriptions supply the element names, the columns and the totals.
 */
#include "forms/T1135New/TaxData_T1135New.h"

#include "framework/filing/Texts.h"
#include "framework/filing/Xml.h"
#include "library/Entries.h"

namespace {

// The template processor inserts values as they are, so each text is escaped on its way into the map.
using XmlUtil::escaped;
using XmlUtil::xmlTagString;

/// The agency numbers the answers from 1, which leaves 0 for no answer.
CString codeOf(const CIntField& choice)
{
    // The first answer, stored as 0, is filed as 1, and an unanswered -1 as 0. Widening before the
    // addition keeps the largest stored value from overflowing.
    return QString::number(qint64(choice.value) + 1);
}

// Number "12" and street "Main St" give "12 Main St". If either is absent the other stands alone,
// without a stray blank.
CString streetOf(const CStringField& number, const CStringField& street)
{
    if (!isGiven(street))
        return number.value;
    return number.value.IsEmpty() ? street.value : CString(number.value + ' ' + street.value);
}

// The category supplies the element names and the row the values, so one routine serves categories
// with different columns. The name and country pointers of the row must be set, as they are
// followed without a test.
void writeRecord(CString& out, const PropertyCategory& category, const PropertyRow& row)
{
    writeXMLElement(out, category.recordElement, [&] {
        writeXMLString(out, category.nameElement, row.name->value);
        writeXMLString(out, category.countryElement, row.country->value);
        // The amounts come out in the order of the category's columns, so reordering that list
        // reorders the XML.
        for (const PropertyColumn& column : category.columns)
            writeXMLForLong(out, column.element, column.in(row));
    });
}

/// The records of a category, followed by its totals if there is any record.
void writeRecordsAndTotals(CString& out, const PropertyCategory& category)
{
    bool hasRecord = false;
    for (const PropertyRow& row : category.rows) {
        // A row without a name is never filed. One with a name but no country is filed only in a
        // category that allows it.
        if (row.isNamed() && (category.filesRowWithoutCountry || isGiven(*row.country))) {
            writeRecord(out, category, row);
            hasRecord = true;
        }
    }
    // Without a record the totals are left out too, even if their fields hold amounts.
    if (!hasRecord)
        return;

    for (const PropertyColumn& column : category.columns) {
        // A null total marks a column that has none. The totals are read from fields of the form,
        // not added up from the records above.
        if (column.total)
            writeXMLForLong(out, column.totalElement, *column.total);
    }
}

} // namespace

// The caller's map must already hold the two templates, under "t1135part2" and "t1135part3", since
// nothing here supplies them. A first template that fails ends the work with its result code,
// before any property data are written; otherwise the result is that of the second template.
int TaxData_T1135New::getT1135XMLContent(CString& out, TemplateValues& values) const
{
    putIdentification(values);
    if (const int result = appendTemplate(out, values["t1135part2"], values); result != TemplateBuilt)
        return result;

    // This has to stay between the two templates, because each step only appends to the text so
    // far.
    writeProperty(out);

    // A map of its own: here "firstname" and "lastname" are those of the person who certifies.
    return appendTemplate(out, values["t1135part3"], certificationValues());
}

// Adds the filer's details to the caller's map, replacing entries with the same keys, and must run
// before the first template is built.
void TaxData_T1135New::putIdentification(TemplateValues& values) const
{
    // The first choice, 0, and no answer both leave "currency" unset here.
    if (fld_iCurrency >= 1)
        values["currency"] = escaped(fld_Currency.GetTrimedString());
    values["amended"] = fld_Amended ? "1" : "0";
    values["sin"] = escaped(fld_SIN.value);
    values["firstname"] = escaped(fld_firstname.value);
    values["lastname"] = escaped(fld_lastname.value);
    values["selfemp"] = codeOf(fld_IndividualCode);
    putFilerFragment(values);
    values["street"] = escaped(streetOf(fld_addr_num, fld_addr));
    values["city"] = escaped(fld_city.value);
    // The code is looked up in the program's table of provinces rather than typed, and goes in
    // unescaped, like the formatted dates below.
    values["prov"] = recordAt(Global_Provs_Info, fld_iProv).code;
    values["postcode"] = escaped(GetRawPostcode(fld_postcode.value));
    values["country"] = escaped(fld_country.value);
    values["startdate"] = GetDateStr(fld_fromdate, DashedDate);
    values["enddate"] = GetDateStr(fld_todate, DashedDate);
}

/// The markup that names a corporation, a trust or a partnership. An individual has none.
void TaxData_T1135New::putFilerFragment(TemplateValues& values) const
{
    // The number is fetched once, and the kind of filer then decides under which element it is
    // filed.
    CString number;
    getFilingNumber(number);
    // At most one of the three fragments is set, as the first kind that matches wins. For an
    // individual all three keys stay as the caller left them.
    if (isCorp()) {
        values["corppart"] =
            xmlTagString("t1135:CorporationName", fld_CorpName.value) + xmlTagString("t1135:BusinessNumber", number);
    } else if (isTrust()) {
        values["trustpart"] =
            xmlTagString("t1135:TrustName", fld_trust_name.value) + xmlTagString("ccms:TrustNumber", number);
    } else if (isPartnership()) {
        values["ptnrpart"] = xmlTagString("t1135:PartnershipName", fld_PtnrName.value) +
                             xmlTagString("t1135:PartnershipNumber", number) +
                             xmlTagString("t1135:PartnershipCode", codeOf(fld_PtnrType));
    }
}

/// Part A is filed only where the filer may use it and has; otherwise Part B is.
void TaxData_T1135New::writeProperty(CString& out) const
{
    // The cost category follows this answer alone, not the part that gets filed.
    const bool below250k = fld_chk_less250k == Below250k;
    const char* costCategory =
        below250k ? "t1135:ForeignPropertyCostCategoryOne" : "t1135:ForeignPropertyCostCategoryTwo";
    writeXMLElement(out, "t1135:ForeignPropertyIdentification", [&] {
        writeXMLElement(out, costCategory, [&] {
            // A filer below the limit who left Part A empty gets Part B's detailed data inside the
            // category-one element.
            if (below250k && isPartAFilled())
                getT1135XMLContentPartA(out);
            else
                getT1135XMLContentPartB(out);
        });
    });
}

// The result is always 0, and writeProperty ignores it.
int TaxData_T1135New::getT1135XMLContentPartA(CString& out) const
{
    writeXMLElement(out, "t1135:ForeignPropertySimplifiedData", [&] {
        writeXMLElement(out, "t1135:ForeignPropertyIndicator", [&] {
            writeXMLForBool(out, "t1135:ForeignFundsIndicator", fld_ChkFunds);
            writeXMLForBool(out, "t1135:NonResidentCorporationShareIndicator", fld_ChkShares);
            writeXMLForBool(out, "t1135:NonResidentIndebtednessIndicator", fld_ChkIndebtedness);
            writeXMLForBool(out, "t1135:NonResidentTrustInterestIndicator", fld_ChkInterests);
            writeXMLForBool(out, "t1135:ForeignRealPropertyIndicator", fld_ChkReal);
            writeXMLForBool(out, "t1135:OtherForeignPropertyIndicator", fld_ChkOther);
            writeXMLForBool(out, "t1135:CanadianHeldForeignPropertyIndicator", fld_ChkCanDealer);
        });
        writeXMLElement(out, "t1135:ForeignPropertyCountryCodes", [&] {
            // The three countries share one element name, so they form a repeated element in the
            // order of the fields.
            for (const CStringField* country : {&fld_PartACountry_1, &fld_PartACountry_2, &fld_PartACountry_3})
                writeXMLString(out, "t1135:MaximumCostForeignCountryCode", country->value);
        });
        writeXMLForLong(out, "t1135:AllForeignPropertyIncomeAmount", fld_PartAIncome);
        writeXMLForLong(out, "t1135:AllForeignPropertyDispositionGainLossAmount", fld_PartAGain);
    });
    return 0;
}

// As with Part A, the result is always 0.
int TaxData_T1135New::getT1135XMLContentPartB(CString& out) const
{
    writeXMLElement(out, "t1135:ForeignPropertyDetailedData", [&] {
        // Each category gets its element, in the order of m_categories, even when
        // writeRecordsAndTotals finds nothing to put inside.
        for (const PropertyCategory& category : m_categories)
            writeXMLElement(out, category.element, [&] { writeRecordsAndTotals(out, category); });
    });
    return 0;
}

// Starts from an empty map, so nothing of the filer's identification reaches the second template.
// Position and phone get a key only if they are given.
TemplateValues TaxData_T1135New::certificationValues() const
{
    TemplateValues values;
    values["firstname"] = escaped(fld_Cert_FirstName.value);
    values["lastname"] = escaped(fld_Cert_LastName.value);
    if (isGiven(fld_Position))
        values["certpos"] = escaped(fld_Position.value);
    if (isGiven(fld_Phone))
        values["certphone"] = escaped(fld_Phone.value);
    values["certdate"] = GetDateStr(fld_date, DashedDate);

    // The preparer's name decides for the whole group: without it, an address, postcode or phone
    // that was entered is not filed.
    if (isGiven(fld_PreparerName)) {
        values["preparername"] = escaped(fld_PreparerName.value);
        values["prepareraddr"] = escaped(fld_PreparerAddr1.value + ' ' + fld_PreparerAddr2.value);
        values["preparerpostcode"] = escaped(fld_PreparerPostcode.value);
        values["preparerphone"] = escaped(fld_PreparerPhone.value);
    }
    return values;
}
