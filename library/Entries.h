#pragma once

#include "framework/fields/Fields.h"

/// Whether the text holds more than blanks.
inline bool isGiven(const CStringField& field)
{
    return !field.IsEmptyIfRemoveBlank();
}

/// How many of the texts hold more than blanks.
template <class... Fields>
int countGiven(const Fields&... fields)
{
    return (int(isGiven(fields)) + ...);
}
