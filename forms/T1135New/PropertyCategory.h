#pragma once

#include "framework/fields/Fields.h"
#include "library/Entries.h"

#include <vector>

/// The fields of one row of Part B. An amount that the row's category does not ask for is null.
struct PropertyRow
{
    CStringField* name;
    CStringField* country;
    CFloatField* maximum;
    CFloatField* yearEnd;
    CFloatField* income;
    CFloatField* gain = nullptr;
    CFloatField* capital = nullptr;

    /// Only a row with a name is checked and filed. The totals count every row.
    bool isNamed() const { return isGiven(*name); }
};

/// One column of amounts in a category, and the XML elements that it is filed under.
struct PropertyColumn
{
    CFloatField* PropertyRow::*amount;
    const char* element;
    CFloatField* total = nullptr; ///< Null for a column that is not added up.
    const char* totalElement = nullptr;

    double in(const PropertyRow& row) const { return *(row.*amount); }
};

/// One of the seven categories of Part B: all that its totals, its checks and its XML need to know of it.
struct PropertyCategory
{
    int number = 0;
    std::vector<PropertyRow> rows;
    std::vector<PropertyColumn> columns; ///< In the order in which they are filed.

    const char* element = nullptr;
    const char* recordElement = nullptr;
    const char* nameElement = nullptr;
    const char* countryElement = nullptr;

    bool acceptsOtherCountry = true; ///< Whether "OTH" may stand for a country.
    bool acceptsRowOfZeros = false;
    bool filesRowWithoutCountry = true;
};
