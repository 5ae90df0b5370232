#pragma once

#include <array>
#include <cstddef>

/// An index into Global_Provs_Info.
enum ENUMTYPE_PROVINCE : int { PROVINCE_NONE = 0, PROVINCE_QC = 11 };

struct TableRecord
{
    const char* name;
    const char* code;
};

// Saved files hold indices into both tables, so new records go at the end. Record 0 stands for none.

inline constexpr std::array<TableRecord, 14> Global_Provs_Info{{
    {"", ""},
    {"Alberta", "AB"},
    {"British Columbia", "BC"},
    {"Manitoba", "MB"},
    {"New Brunswick", "NB"},
    {"Newfoundland and Labrador", "NL"},
    {"Northwest Territories", "NT"},
    {"Nova Scotia", "NS"},
    {"Nunavut", "NU"},
    {"Ontario", "ON"},
    {"Prince Edward Island", "PE"},
    {"Quebec", "QC"},
    {"Saskatchewan", "SK"},
    {"Yukon", "YT"},
}};

inline constexpr std::array<TableRecord, 6> Global_Currency_Info{{
    {"", ""},
    {"US dollar", "USD"},
    {"Euro", "EUR"},
    {"Pound sterling", "GBP"},
    {"Australian dollar", "AUD"},
    {"Japanese yen", "JPY"},
}};

/// The record at `index`; for an index outside the table, the empty record.
template <size_t Size>
constexpr const TableRecord& recordAt(const std::array<TableRecord, Size>& table, int index)
{
    return table[index > 0 && size_t(index) < Size ? size_t(index) : 0];
}
