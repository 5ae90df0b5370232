#pragma once

#include "framework/fields/EntityEntry.h"
#include "framework/fields/Fields.h"

/// What deduceEntity() answers, which then belongs to the caller. `name` is the last name, or that of the business.
inline EntityEntry* newEntity(EntityEntry::Kind kind, const CString& firstName, const CString& name,
                              const CStringField& number)
{
    auto* entity = new EntityEntry(0);
    entity->update(firstName, name, kind, number.GetTrimedString());
    return entity;
}
