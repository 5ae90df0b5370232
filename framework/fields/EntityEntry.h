#pragma once

#include "framework/fields/CString.h"

#include <array>

/// The taxpayer that a form concerns.
class EntityEntry
{
public:
    enum Kind { Unknown = 0, Individual = 1, Corporation = 2, Partnership = 4, Trust = 8 };

    explicit EntityEntry(int entryId) : id(entryId) {}

    void update(const CString& first, const CString& lastOrBusiness, Kind entityKind, const CString& number,
                const std::array<CString, 6>& furtherTexts = {})
    {
        firstName = first;
        lastName = lastOrBusiness;
        kind = entityKind;
        identifier = number;
        details = furtherTexts;
    }

    int id;
    CString firstName;
    CString lastName; ///< Or the name of the business, partnership or trust.
    Kind kind = Unknown;
    CString identifier;
    std::array<CString, 6> details;
};
