/*
 * Describes the seven property categories as data: pointers to the row fields and totals of one
 * form, the XML element names, and the exceptions to the default rules. Each builder fills one
 * PropertyCategory, and describeCategories puts them together in number order. No amounts are read
 * or changed here. The descriptions point into the form itself, so they serve that form alone and
 * only as long as it exists. The row counts have to agree with the fields that the form declares.
 */
#include "forms/T1135New/TaxData_T1135New.h"

// The seven categories of Part B. The totals, the checks and the XML all work from these descriptions.

#define COMMON_COLUMNS(prefix, name, n)                                                           \
    &form.fld_##prefix##name##_##n, &form.fld_##prefix##Country_##n, &form.fld_##prefix##Max_##n, \
        &form.fld_##prefix##End_##n, &form.fld_##prefix##Income_##n
// The order has to match the members of PropertyRow, which are set by position: two swapped
// amounts would still compile. COLUMNS_WITH_GAIN(Share, CorpName, 37) starts with
// &form.fld_ShareCorpName_37 and ends with &form.fld_ShareGain_37.
#define COLUMNS_WITH_GAIN(prefix, name, n) COMMON_COLUMNS(prefix, name, n), &form.fld_##prefix##Gain_##n

namespace {

// The one category without gains. In its rows gain and capital stay null, so neither may be listed
// among its columns: PropertyColumn::in would dereference the null pointer.
PropertyCategory funds(TaxData_T1135New& form)
{
    PropertyCategory category;
    category.number = 1;
#define ROW(n) PropertyRow{COMMON_COLUMNS(Fund, BankName, n)},
    // ROW ends in a comma, which separates the rows in this list. A row number above 16 would name
    // fields that the form does not declare, and would not compile.
    category.rows = { TAX_ROWS(1, 16, ROW) };
#undef ROW
    category.element = "t1135:ForeignFunds";
    category.recordElement = "t1135:ForeignFundsRecord";
    category.nameElement = "t1135:ForeignFundsBankEntityName";
    category.countryElement = "t1135:ForeignFundsCountryCode";
    // A column given with only two values has no total, and calculateCategory passes over it. So
    // the maximum stands for each row alone, while year end and income are also added up.
    category.columns = {
        {&PropertyRow::maximum, "t1135:ForeignFundsMaximumYearlyHeldAmount"},
        {&PropertyRow::yearEnd, "t1135:ForeignFundsHeldYearEndAmount", &form.fld_FundEndTotal,
         "t1135:ForeignFundsTotalHeldYearEndAmount"},
        {&PropertyRow::income, "t1135:ForeignFundsIncomeAmount", &form.fld_FundIncomeTotal,
         "t1135:ForeignFundsTotalIncomeAmount"},
    };
    // A named row with the country "OTH" is therefore reported by checkCategory.
    category.acceptsOtherCountry = false;
    return category;
}

// Has to stay second in describeCategories, because the form's constructor fills
// m_NonResiCorpSharesArray from the category at index 1.
PropertyCategory shares(TaxData_T1135New& form)
{
    PropertyCategory category;
    category.number = 2;
#define ROW(n) PropertyRow{COLUMNS_WITH_GAIN(Share, CorpName, n)},
    // Row 1 lands at index 0 and row 100 at index 99, the order that m_NonResiCorpSharesArray
    // takes over. With fewer rows the constructor's at() would throw.
    category.rows = { TAX_ROWS(1, 100, ROW) };
#undef ROW
    category.element = "t1135:NonResidentCorporationShare";
    category.recordElement = "t1135:NonResidentCorporationShareRecord";
    category.nameElement = "t1135:NonResidentCorporationName";
    category.countryElement = "t1135:NonResidentCorporationCountryCode";
    // Gains are not held at zero in calculateCategory, so losses lower the total: 300 and -500
    // give -200.
    category.columns = {
        {&PropertyRow::maximum, "t1135:NonResidentCorporationShareMaximumYearlyCostAmount"},
        {&PropertyRow::yearEnd, "t1135:NonResidentCorporationShareYearEndCostAmount", &form.fld_ShareEndTotal,
         "t1135:NonResidentCorporationShareTotalYearEndCostAmount"},
        {&PropertyRow::income, "t1135:NonResidentCorporationShareIncomeAmount", &form.fld_ShareIncomeTotal,
         "t1135:NonResidentCorporationShareTotalIncomeAmount"},
        {&PropertyRow::gain, "t1135:NonResidentCorporationShareDispositionGainLossAmount", &form.fld_ShareGain,
         "t1135:NonResidentCorporationShareTotalDispositionGainLossAmount"},
    };
    return category;
}

PropertyCategory indebtedness(TaxData_T1135New& form)
{
    PropertyCategory category;
    category.number = 3;
#define ROW(n) PropertyRow{COLUMNS_WITH_GAIN(Indebt, Desc, n)},
    category.rows = { TAX_ROWS(1, 16, ROW) };
#undef ROW
    category.element = "t1135:NonResidentIndebtedness";
    category.recordElement = "t1135:NonResidentIndebtednessRecord";
    category.nameElement = "t1135:NonResidentIndebtednessDescription";
    category.countryElement = "t1135:NonResidentIndebtednessCountryCode";
    // Without a row number, fld_IndebtGain is the total; the gains of the rows are
    // fld_IndebtGain_1 to fld_IndebtGain_16.
    category.columns = {
        {&PropertyRow::maximum, "t1135:NonResidentIndebtednessMaximumYearlyCostAmount"},
        {&PropertyRow::yearEnd, "t1135:NonResidentIndebtednessYearEndCostAmount", &form.fld_IndebtEndTotal,
         "t1135:NonResidentIndebtednessTotalYearEndCostAmount"},
        {&PropertyRow::income, "t1135:NonResidentIndebtednessIncomeAmount", &form.fld_IndebtIncomeTotal,
         "t1135:NonResidentIndebtednessTotalIncomeAmount"},
        {&PropertyRow::gain, "t1135:NonResidentIndebtednessDispositionGainLossAmount", &form.fld_IndebtGain,
         "t1135:NonResidentIndebtednessTotalDispositionGainLossAmount"},
    };
    return category;
}

PropertyCategory trustInterests(TaxData_T1135New& form)
{
    PropertyCategory category;
    category.number = 4;
// The capital field follows the macro because capital is the last member of PropertyRow, after
// gain. The other categories leave it null.
#define ROW(n) PropertyRow{COLUMNS_WITH_GAIN(Interest, Desc, n), &form.fld_InterestCapital_##n},
    category.rows = { TAX_ROWS(1, 8, ROW) };
#undef ROW
    category.element = "t1135:NonResidentTrustInterest";
    category.recordElement = "t1135:NonResidentTrustInterestRecord";
    category.nameElement = "t1135:NonResidentTrustInterestName";
    category.countryElement = "t1135:NonResidentTrustInterestCountryCode";
    // Capital stands before gain here, unlike in PropertyRow. The two orders are independent: a
    // column finds its amount by member pointer, and its place in this list sets only the order of
    // filing.
    category.columns = {
        {&PropertyRow::maximum, "t1135:NonResidentTrustInterestMaximumYearlyCostAmount"},
        {&PropertyRow::yearEnd, "t1135:NonResidentTrustInterestYearEndCostAmount", &form.fld_InterestEndTotal,
         "t1135:NonResidentTrustInterestTotalYearEndCostAmount"},
        {&PropertyRow::income, "t1135:NonResidentTrustInterestIncomeReceivedAmount", &form.fld_InterestIncomeTotal,
         "t1135:NonResidentTrustInterestTotalIncomeReceivedAmount"},
        {&PropertyRow::capital, "t1135:NonResidentTrustInterestCapitalReceivedAmount", &form.fld_InterestCapitalTotal,
         "t1135:NonResidentTrustInterestTotalCapitalReceivedAmount"},
        {&PropertyRow::gain, "t1135:NonResidentTrustInterestDispositionGainLossAmount", &form.fld_InterestGain,
         "t1135:NonResidentTrustInterestTotalDispositionGainLossAmount"},
    };
    return category;
}

PropertyCategory realProperty(TaxData_T1135New& form)
{
    PropertyCategory category;
    category.number = 5;
#define ROW(n) PropertyRow{COLUMNS_WITH_GAIN(Property, Desc, n)},
    category.rows = { TAX_ROWS(1, 16, ROW) };
#undef ROW
    category.element = "t1135:ForeignRealProperty";
    category.recordElement = "t1135:ForeignRealPropertyRecord";
    category.nameElement = "t1135:ForeignRealPropertyDescription";
    category.countryElement = "t1135:ForeignRealPropertyCountryCode";
    category.columns = {
        {&PropertyRow::maximum, "t1135:ForeignRealPropertyMaximumYearlyCostAmount"},
        {&PropertyRow::yearEnd, "t1135:ForeignRealPropertyYearEndCostAmount", &form.fld_PropertyEndTotal,
         "t1135:ForeignRealPropertyTotalYearEndCostAmount"},
        {&PropertyRow::income, "t1135:ForeignRealPropertyIncomeAmount", &form.fld_PropertyIncomeTotal,
         "t1135:ForeignRealPropertyTotalIncomeAmount"},
        {&PropertyRow::gain, "t1135:ForeignRealPropertyDispositionGainLossAmount", &form.fld_PropertyGain,
         "t1135:ForeignRealPropertyTotalDispositionGainLossAmount"},
    };
    // Like funds, real property refuses "OTH"; the other five categories keep the default and
    // accept it.
    category.acceptsOtherCountry = false;
    return category;
}

PropertyCategory otherProperty(TaxData_T1135New& form)
{
    PropertyCategory category;
    category.number = 6;
#define ROW(n) PropertyRow{COLUMNS_WITH_GAIN(OtherProp, Desc, n)},
    category.rows = { TAX_ROWS(1, 16, ROW) };
#undef ROW
    category.element = "t1135:OtherForeignProperty";
    category.recordElement = "t1135:OtherForeignPropertyRecord";
    category.nameElement = "t1135:OtherForeignPropertyDescription";
    category.countryElement = "t1135:OtherForeignPropertyCountryCode";
    category.columns = {
        {&PropertyRow::maximum, "t1135:OtherForeignPropertyMaximumYearlyCostAmount"},
        {&PropertyRow::yearEnd, "t1135:OtherForeignPropertyYearEndCostAmount", &form.fld_OtherPropEndTotal,
         "t1135:OtherForeignPropertyTotalYearEndCostAmount"},
        {&PropertyRow::income, "t1135:OtherForeignPropertyIncomeAmount", &form.fld_OtherPropIncomeTotal,
         "t1135:OtherForeignPropertyTotalIncomeAmount"},
        {&PropertyRow::gain, "t1135:OtherForeignPropertyDispositionGainLossAmount", &form.fld_OtherPropGain,
         "t1135:OtherForeignPropertyTotalDispositionGainLossAmount"},
    };
    // Lets a named row pass with every amount at zero, which checkCategory reports in the other
    // six categories.
    category.acceptsRowOfZeros = true;
    // Neither calculateCategory nor checkCategory reads this flag: a row without a country still
    // counts in the totals and is still reported.
    category.filesRowWithoutCountry = false;
    return category;
}

PropertyCategory canadianAccounts(TaxData_T1135New& form)
{
    PropertyCategory category;
    category.number = 7;
#define ROW(n) PropertyRow{COLUMNS_WITH_GAIN(PropHeldCAN, Name, n)},
    category.rows = { TAX_ROWS(1, 56, ROW) };
#undef ROW
    category.element = "t1135:CanadianHeldForeignProperty";
    category.recordElement = "t1135:CanadianHeldForeignPropertyRecord";
    category.nameElement = "t1135:CanadianHeldForeignPropertySecurityDealerTrustCompanyName";
    category.countryElement = "t1135:CanadianHeldForeignPropertyCountryCode";
    // The same amounts as for shares, but maximum and year end go under fair market value elements
    // instead of cost elements.
    category.columns = {
        {&PropertyRow::maximum, "t1135:CanadianHeldForeignPropertyMaximumYearlyFairMarketValueAmount"},
        {&PropertyRow::yearEnd, "t1135:CanadianHeldForeignPropertyYearEndFairMarketValueAmount",
         &form.fld_PropHeldCANEndTotal, "t1135:CanadianHeldForeignPropertyTotalYearEndFairMarketValueAmount"},
        {&PropertyRow::income, "t1135:CanadianHeldForeignPropertyIncomeAmount", &form.fld_PropHeldCANIncomeTotal,
         "t1135:CanadianHeldForeignPropertyTotalIncomeAmount"},
        {&PropertyRow::gain, "t1135:CanadianHeldForeignPropertyDispositionGainLossAmount", &form.fld_PropHeldCANGain,
         "t1135:CanadianHeldForeignPropertyTotalDispositionGainLossAmount"},
    };
    return category;
}

} // namespace

#undef COMMON_COLUMNS
#undef COLUMNS_WITH_GAIN

// Called to initialise m_categories while the form is still being constructed, so it may take the
// addresses of fields but should not rely on their values. A category's index is its number less
// one.
std::vector<PropertyCategory> TaxData_T1135New::describeCategories()
{
    return {funds(*this),        shares(*this),        indebtedness(*this),    trustInterests(*this),
            realProperty(*this), otherProperty(*this), canadianAccounts(*this)};
}
