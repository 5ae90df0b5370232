/*
 * Settles and totals a foreign property statement and answers questions about its filer. Calculate
 * first settles who files, then builds the derived texts, then corrects and sums the rows of each
 * category. It works on the form's own fields, which the descriptions in m_categories point to.
 * The queries read those fields as they stand, so they reflect the corrections only after
 * Calculate has run.
 */
#include "forms/T1135New/TaxData_T1135New.h"

#include "forms/T1135New/TaxForm_T1135New.h"
#include "library/Amounts.h"
#include "library/Entities.h"
#include "library/Entries.h"

#include <functional>

namespace {

constexpr ENUMTYPE_FORM formIdentifier{101};
constexpr int anyKindOfEntity = 100;

void clear(std::initializer_list<CStringField*> fields)
{
    for (CStringField* field : fields)
        field->value.Empty();
}

// The category is const, but its rows and totals are pointers to the form's fields, so amounts are
// corrected in place. The rows have to be corrected before the columns are added up, or the totals
// would include amounts that the rows no longer show. With a maximum of 500, a year end of 700
// becomes 500 and enters the total as 500.
void calculateCategory(const PropertyCategory& category)
{
    for (const PropertyRow& row : category.rows) {
        *row.yearEnd = lesserOf(*row.yearEnd, *row.maximum);
        *row.income = notBelowZero(*row.income); // gross income; a gain or a capital payment may be negative
    }
    for (const PropertyColumn& column : category.columns) {
        // The maximum has no total in any category. Without this test the assignment below would
        // go through a null pointer.
        if (!column.total)
            continue;
        double sum = 0;
        for (const PropertyRow& row : category.rows)
            sum += column.in(row);
        *column.total = sum;
    }
}

} // namespace

TaxData_T1135New::TaxData_T1135New() : CTaxData_Form(formIdentifier)
{
    fld_FilingStatus = NotFiled;
    _fillNonResiCorpSharesArray();
}

TaxData_T1135New::~TaxData_T1135New() = default;

void TaxData_T1135New::_fillNonResiCorpSharesArray()
{
    // Index 1 is category 2, since describeCategories lists the categories by number. Members are
    // initialised before the constructor's body runs, so the rows are ready here. at() throws if
    // there are fewer rows than the array has.
    const std::vector<PropertyRow>& shares = m_categories[1].rows;
    for (size_t index = 0; index < std::size(m_NonResiCorpSharesArray); ++index) {
        const PropertyRow& row = shares.at(index);
        CField* const columns[] = {row.name, row.country, row.maximum, row.yearEnd, row.income, row.gain};
        std::copy(std::begin(columns), std::end(columns), m_NonResiCorpSharesArray[index]);
    }
}

int TaxData_T1135New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1135New_tab1, TaxForm_T1135New_tab2, TaxForm_T1135New_tab3>(pages, this, parent);
}

void TaxData_T1135New::ChangeToNewYearData(bool sameYear)
{
    CTaxData_Form::ChangeToNewYearData(sameYear);
    fld_FilingStatus = NotFiled;
    fld_date = QDate::currentDate();
    clear({&fld_ConfirmCode, &fld_FilingDate});
    // The statement reports on the year after the last one.
    fld_fromdate.moveOnOneYear();
    fld_todate.moveOnOneYear();
}

EntityEntry* TaxData_T1135New::deduceEntity()
{
    // Only an individual has a separate first name; the others pass it empty and give one whole
    // name. An unanswered filer type yields null.
    switch (fld_ClaimType) {
    case Individual:
        return newEntity(EntityEntry::Individual, fld_firstname.value, fld_lastname.value, fld_SIN);
    case Corporation:
        return newEntity(EntityEntry::Corporation, {}, fld_CorpName.value, fld_BN1);
    case Trust:
        return newEntity(EntityEntry::Trust, {}, fld_trust_name.value, fld_trust_number);
    case Partnership:
        return newEntity(EntityEntry::Partnership, {}, fld_PtnrName.value, fld_PN1);
    default:
        return nullptr;
    }
}

int TaxData_T1135New::Calculate()
{
    // Only Filed turns into Amended. A statement that is NotFiled or already AmendedAndFiled keeps
    // its status.
    if (fld_Amended && fld_FilingStatus == Filed)
        fld_FilingStatus = Amended;
    // Has to come before fillInTexts, which joins the certifying names that this step copies for
    // an individual.
    settleFiler();
    fillInTexts();
    for (const PropertyCategory& category : m_categories)
        calculateCategory(category);
    return 0;
}

void TaxData_T1135New::settleFiler()
{
    if (fld_ClaimType < 0)
        fld_ClaimType = Individual;

    if (isIndividual()) {
        // An individual reports in Canadian dollars, for the calendar year, and certifies in person.
        fld_iCurrency = 0;
        // Without an end date the year is 0, and QDate(0, 12, 31) is itself invalid, so no date is
        // made up.
        fld_todate = QDate(fld_todate.getYear(), 12, 31);
        fld_Cert_FirstName = fld_firstname;
        fld_Cert_LastName = fld_lastname;
    } else {
        fld_IndividualCode = -1;
    }

    // Of a corporation, a trust and a partnership, the one that files drops what was entered for the other two.
    if (isTrust() || isPartnership())
        clear({&fld_CorpName, &fld_BN1, &fld_BN2});
    if (isCorp() || isPartnership())
        clear({&fld_trust_name, &fld_trust_number});
    if (isCorp() || isTrust())
        clear({&fld_PtnrName, &fld_PN1, &fld_PN2});
}

void TaxData_T1135New::fillInTexts()
{
    fld_PrintName = fld_Cert_FirstName.value + ' ' + fld_Cert_LastName.value;
    fld_Currency = recordAt(Global_Currency_Info, fld_iCurrency).code;
    fld_prov = recordAt(Global_Provs_Info, fld_iProv).name;

    // These three are filed without blanks.
    for (CStringField* field : {&fld_Phone, &fld_PreparerPhone, &fld_PreparerPostcode})
        field->value.remove(' ');
}

bool TaxData_T1135New::isClaimType(int kind) const
{
    switch (kind) {
    case EntityEntry::Individual:
        return isIndividual();
    case EntityEntry::Corporation:
        return isCorp();
    case EntityEntry::Trust:
        return isTrust();
    case EntityEntry::Partnership:
        return isPartnership();
    default:
        return kind == anyKindOfEntity;
    }
}

bool TaxData_T1135New::isIndividual() const
{
    return fld_ClaimType == Individual;
}

bool TaxData_T1135New::isCorp() const
{
    return fld_ClaimType == Corporation;
}

bool TaxData_T1135New::isTrust() const
{
    return fld_ClaimType == Trust;
}

bool TaxData_T1135New::isPartnership() const
{
    return fld_ClaimType == Partnership;
}

void TaxData_T1135New::getBusiNumber(CString& out) const
{
    // For example, "123456789" and "0001" give "123456789RC0001".
    out = fld_BN1.value + "RC" + fld_BN2.value;
}

void TaxData_T1135New::getPtnrNumber(CString& out) const
{
    out = fld_PN1.value + "RZ" + fld_PN2.value;
}

void TaxData_T1135New::getFilingNumber(CString& out) const
{
    // The SIN is also the answer while no filer type is set.
    if (isCorp())
        getBusiNumber(out);
    else if (isTrust())
        out = fld_trust_number.value;
    else if (isPartnership())
        getPtnrNumber(out);
    else
        out = fld_SIN.value;
}

void TaxData_T1135New::getFilingName(CString& out) const
{
    if (isCorp())
        out = fld_CorpName.value;
    else if (isPartnership())
        out = fld_PtnrName.value;
}

int TaxData_T1135New::getTaxYear() const
{
    // The year in which the period ends: July 1, 2023 to June 30, 2024 gives 2024.
    return fld_todate.getYear();
}

bool TaxData_T1135New::hasPartAType() const
{
    return fld_ChkFunds || fld_ChkShares || fld_ChkIndebtedness || fld_ChkInterests || fld_ChkReal || fld_ChkOther ||
           fld_ChkCanDealer;
}

bool TaxData_T1135New::hasPartACountry() const
{
    return countGiven(fld_PartACountry_1, fld_PartACountry_2, fld_PartACountry_3) > 0;
}

bool TaxData_T1135New::isPartAFilled() const
{
    // One tick, country or non-zero amount is enough. fld_bSubjectExclusion does not count as an
    // entry.
    return hasPartAType() || hasPartACountry() || !isZero(fld_PartAIncome) || !isZero(fld_PartAGain);
}

bool TaxData_T1135New::isPartBFilled() const
{
    // One named row in any category is enough. Amounts in a row without a name do not count here,
    // although calculateCategory adds them up.
    return std::any_of(m_categories.begin(), m_categories.end(), [](const PropertyCategory& category) {
        return std::any_of(category.rows.begin(), category.rows.end(), std::mem_fn(&PropertyRow::isNamed));
    });
}
