#pragma once

#include <QString>

#include <map>
#include <memory>

class FormDriver;

/// A form that the host knows.
struct CatalogueEntry
{
    QString key; ///< The class name without its prefix: the form's name on the command line and in saved files.
    QString className;
    QString number; ///< As the agency prints it.
    QString title;
    std::unique_ptr<FormDriver> (*makeDriver)();
};

/// By key.
const std::map<QString, CatalogueEntry>& catalogue();

/// Throws Failure for a key that is no form's.
const CatalogueEntry& catalogueEntry(const QString& key);

void addToCatalogue(const char* className, const char* number, const char* title,
                    std::unique_ptr<FormDriver> (*makeDriver)());

/// Puts a form in the catalogue. Each file in host/drivers ends with one of these.
template <class Driver>
struct Listing
{
    Listing(const char* className, const char* number, const char* title)
    {
        addToCatalogue(className, number, title,
                       []() -> std::unique_ptr<FormDriver> { return std::make_unique<Driver>(); });
    }
};
