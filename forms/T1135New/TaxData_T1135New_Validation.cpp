/*
 * Checks the statement before filing and turns each problem into a message for the user. Validate
 * passes one Findings object through the checks of filer, address, period, reporting method,
 * property rows, certification and preparer, and returns its count. A problem in one part does not
 * stop the checks of the next, so the user gets them together. The checks change no field and rely
 * on texts that Calculate has prepared.
 */
#include "forms/T1135New/TaxData_T1135New.h"

#include "framework/checks/Checks.h"
#include "library/Amounts.h"
#include "library/Entries.h"
#include "library/Validation.h"

namespace {

constexpr int countryCodeLength = 3;

// For example, "print name in [certification section] is empty or invalid."
CString emptyOrInvalid(const char* entry, const char* section)
{
    return QString::asprintf("%s in [%s] is empty or invalid.", entry, section);
}

bool isCanada(const CStringField& country)
{
    return country.value.CompareNoCase(QStringLiteral("CAN")) == 0;
}

// Tests the form of the code, not whether such a country exists. "USA" and "usa" pass, "US" is too
// short, and "OTH" in any case passes only with acceptsOther.
bool isCountryCode(const CStringField& country, bool acceptsOther)
{
    return isGiven(country) && country.value.GetLength() == countryCodeLength &&
           (acceptsOther || country.value.CompareNoCase(QStringLiteral("OTH")) != 0);
}

void checkCategory(const PropertyCategory& category, Findings& findings)
{
    int rowNumber = 0;
    for (const PropertyRow& row : category.rows) {
        // Counted before unnamed rows are skipped, so the message gives the row's place on the
        // form: if only the third row is named, it is row 3.
        ++rowNumber;
        if (!row.isNamed())
            continue;

        // Canada is refused in every category, although its code is well formed.
        if (!isCountryCode(*row.country, category.acceptsOtherCountry) || isCanada(*row.country)) {
            findings.add(QString::asprintf("Country code at row %d in section %d of part B is empty or invalid.",
                                           rowNumber, category.number));
        }
        const auto isZeroInRow = [&row](const PropertyColumn& column) { return isZero(column.in(row)); };
        // Looks only at the columns that the category lists, so the null amounts of a row are not
        // touched. One non-zero amount is enough: a row with just a gain of -50 passes.
        if (!category.acceptsRowOfZeros && std::all_of(category.columns.begin(), category.columns.end(), isZeroInRow)) {
            findings.add(QString::asprintf("All amounts at row %d in section %d of part B are zero, please correct.",
                                           rowNumber, category.number));
        }
    }
}

} // namespace

int TaxData_T1135New::Validate(unsigned char, std::list<CString>& messages)
{
    Findings findings(messages);
    checkFiler(findings);
    checkAddress(findings);
    // The period has to end after it starts; equal dates are refused as well.
    findings.addIf(!fld_fromdate.IsValid() || !fld_todate.IsValid() || fld_fromdate.value >= fld_todate.value,
                   "From or To date in Identification is invalid, make sure they are in tax year.");
    checkMethod(findings);
    for (const PropertyCategory& category : m_categories)
        checkCategory(category, findings);
    // fillInTexts composes the print name, so Calculate has to run before this check.
    findings.addIf(!isGiven(fld_PrintName), emptyOrInvalid("print name", "certification section"));
    checkPreparer(findings);
    findings.addIf(!fld_date.IsValid(), "Certification date is invalid.");
    return findings.count();
}

void TaxData_T1135New::checkFiler(Findings& findings) const
{
    const char* const section = "Identification";
    if (isIndividual()) {
        findings.addIf(fld_IndividualCode < 0, pleaseAnswer("the individual code in Identification section."));
    } else if (isPartnership()) {
        CString number;
        // The check takes the whole account number, such as "123456789RZ0001", not its two parts.
        getPtnrNumber(number);
        findings.addIf(!isGiven(fld_PtnrName), emptyOrInvalid("partnership's name", section));
        findings.addIf(fld_PtnrType < 0, pleaseAnswer("the partnership type"));
        findings.addIf(!CheckPartnershipID(number), emptyOrInvalid("partnership's number", section));
    } else if (isCorp()) {
        findings.addIf(!isGiven(fld_CorpName), emptyOrInvalid("Corporation's name", section));
        findings.addIf(!isGiven(fld_BN1) || !isGiven(fld_BN2), emptyOrInvalid("business number", section));
    } else if (!isTrust()) {
        // settleFiler turns a negative choice into Individual, so this is reached only if that
        // step has not run or the value is outside the four filers.
        findings.add(pleaseAnswer("the choice of reporting entity type in identification"));
    }
}

void TaxData_T1135New::checkAddress(Findings& findings) const
{
    const char* const badPostalCode = "Postal code should be in format of ANA NAN, leaving a space in the middle.";

    findings.addIf(!isGiven(fld_addr_num) || !isGiven(fld_addr) || !CheckAddress(fld_addr.value),
                   "Address in Indentification is empty or has invalid characters.");
    findings.addIf(!isGiven(fld_city) || !CheckCityName(fld_city.value),
                   "City in Identification is empty or contains invalid characters.");
    findings.addIf(!isCountryCode(fld_country, /*acceptsOther=*/false),
                   "Please enter the country code in Identification section..");
    // Province and postal code format matter only for a Canadian address. For another country it
    // is enough that a postal code is given.
    if (isCanada(fld_country)) {
        findings.addIf(fld_iProv < 1, "Please choose province in Identification..");
        findings.addIf(!CheckCAPostCode(fld_postcode.value), badPostalCode);
    }
    findings.addIf(!isGiven(fld_postcode), badPostalCode);
}

/// Below $250,000 the filer may use either Part A or Part B; from there on, only Part B.
void TaxData_T1135New::checkMethod(Findings& findings) const
{
    const bool usesPartA = isPartAFilled();
    const bool usesPartB = isPartBFilled();
    // Independent of the cost answer. With From250k and entries in both parts, this finding and
    // the one on using Part B are both added.
    findings.addIf(usesPartA && usesPartB, "Both Part A and B have entries, please only enter one part accordingly.");
    findings.addIf(fld_chk_less250k < 0,
                   pleaseAnswer("the question of whether total cost of all assets exceeds $250,000."));
    findings.addIf(fld_chk_less250k == Below250k && !usesPartA && !usesPartB,
                   "Please enter property details in either Part A or B.");
    findings.addIf(fld_chk_less250k == From250k && (usesPartA || !usesPartB),
                   "Please use Part B to enter property details because the total asset is more than 250k.");

    // An income alone already counts as using Part A, and then both a property type and a country
    // are asked for.
    if (usesPartA) {
        findings.addIf(!hasPartAType(), "Choose at least one option of property type in Part A.");
        findings.addIf(!hasPartACountry(), "Please enter at least one country code into part A.");
    }
}

void TaxData_T1135New::checkPreparer(Findings& findings) const
{
    // The preparer is optional: without a name, the other preparer fields are not checked.
    if (!isGiven(fld_PreparerName))
        return;

    const char* const section = "preparer section";
    findings.addIf(!isGiven(fld_PreparerAddr1) && !isGiven(fld_PreparerAddr2),
                   emptyOrInvalid("preparer's address", section));
    // Unlike the filer's Canadian postal code, this one must have no blank: "K1A0B1" passes and
    // "K1A 0B1" is reported. fillInTexts removes blanks, so one is found only if it was entered
    // after the last Calculate.
    if (!isGiven(fld_PreparerPostcode))
        findings.add(emptyOrInvalid("preparer's postal code", section));
    else if (StringHasChars(fld_PreparerPostcode.value, " "))
        findings.add(emptyOrInvalid("Postal code (no blank space)", section));
    findings.addIf(!isGiven(fld_PreparerPhone), emptyOrInvalid("preparer's phone", section));
}
