/*
 * Keeps the forms in one map for the whole program, filled by addToCatalogue() and otherwise only
 * read.
 */
#include "host/core/Catalogue.h"

#include "host/core/Failure.h"

namespace {

std::map<QString, CatalogueEntry>& entries()
{
    // Built at the first call, so that a static Listing in another file can register however early
    // it is initialised.
    static std::map<QString, CatalogueEntry> all;
    return all;
}

} // namespace

const std::map<QString, CatalogueEntry>& catalogue()
{
    return entries();
}

const CatalogueEntry& catalogueEntry(const QString& key)
{
    const auto found = entries().find(key);
    if (found == entries().end())
        throw Failure(QString("There is no form \"%1\".").arg(key));
    return found->second;
}

void addToCatalogue(const char* className, const char* number, const char* title,
                    std::unique_ptr<FormDriver> (*makeDriver)())
{
    // Keeps what follows the first underscore: A_B_1 gives B_1.
    const QString key = QString(className).section('_', 1);
    entries().emplace(key, CatalogueEntry{key, className, number, title, makeDriver});
}
