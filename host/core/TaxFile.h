#pragma once

#include "host/core/FormDriver.h"

/// The forms of one taxpayer for one year, with their host inputs, as they are saved together.
/// Whatever fails here throws Failure and changes nothing.
class TaxFile
{
public:
    static TaxFile load(const QString& path);
    /// `source` names the data in messages.
    static TaxFile fromBytes(const QByteArray& bytes, const QString& source);

    void save(const QString& path) const;
    QByteArray toBytes() const;

    /// The form, fresh if it is new to the file. It is saved only once it is in use.
    FormDriver& form(const QString& key);
    /// The form, from now on in use.
    FormDriver& use(const QString& key);
    bool isInUse(const QString& key) const;
    QStringList formsInUse() const;

    /// Rolls the forms in use over, and clears their host inputs. A form that is not to be imported starts fresh.
    /// Nothing is calculated, and drivers handed out earlier must not be used again.
    void startNewYear();

private:
    struct Entry
    {
        std::unique_ptr<FormDriver> driver;
        bool inUse = false;
    };

    std::map<QString, Entry> m_forms;
};
