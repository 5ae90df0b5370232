#pragma once

#include "framework/fields/Fields.h"

#include <optional>

class EntityEntry;

// What a business consent (RC59) and its cancellation (RC59X) have in common.

/// One of the three rows in which both forms name a representative.
struct RepresentativeEntry
{
    enum Kind { Individual, Group, Firm };

    Kind kind;
    CString identifier; ///< The RepID, GroupID or business number.
    CString name;
};

/// The first of the entries whose identifier is not blank.
std::optional<RepresentativeEntry> firstGiven(std::initializer_list<RepresentativeEntry> entries);

/// The business, which then belongs to the caller, or null if its number is too short to identify it.
EntityEntry* businessEntity(const CStringField& number, const CStringField& name);

/// A business number proper, without the program account that may follow it.
inline constexpr int businessNumberLength = 9;

/// Whether the certification has a date, and none that is still to come.
bool isSignedByToday(const CDateField& signedOn);

// Each appends elements of the agency's business consent service.

void writeClientData(CString& out, const CString& businessNumber, const CString& businessName);
/// The kind of the representative's identifier, then the identifier.
void writeRepresentativeId(CString& out, const RepresentativeEntry& representative);
void writeSigningAuthority(CString& out, const CString& firstName, const CString& lastName);
