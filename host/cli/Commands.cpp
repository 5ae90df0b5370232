/*
 * Does the work of the commands: lists the forms, runs one, or draws its pages. Both running and
 * drawing go through prepare(), which loads the file, carries it into the new year if asked,
 * applies the values and calculates; the result is then reported and saved, or drawn. The order
 * matters, since a form is reported on and drawn as last calculated.
 */
#include "host/cli/Commands.h"

#include "host/core/Failure.h"
#include "host/core/Files.h"
#include "host/core/Paper.h"
#include "host/core/TaxFile.h"
#include "host/core/Values.h"

#include <QBuffer>
#include <QDir>

namespace {

QJsonObject readValues(const QString& path)
{
    if (path != "-")
        return parseValues(readFile(path), path);

    QFile input;
    input.open(stdin, QIODevice::ReadOnly);
    return parseValues(input.readAll(), "Standard input");
}

/// Loads, rolls over, applies the values and calculates.
TaxFile prepare(const Request& request)
{
    TaxFile file = request.load ? TaxFile::load(*request.load) : TaxFile();
    file.use(request.form);
    if (request.newYear) {
        file.startNewYear();
        // The requested form is left out here, as it is calculated below, once its values are in.
        for (const QString& key : file.formsInUse()) {
            if (key != request.form)
                file.form(key).calculate();
        }
    }

    FormDriver& driver = file.use(request.form);
    if (request.values)
        applyValues(readValues(*request.values), driver);
    driver.calculate();
    return file;
}

QJsonObject describe(const CatalogueEntry& entry)
{
    const std::unique_ptr<FormDriver> driver = entry.makeDriver();
    // Declared after the driver, so that the pages it owns go before the data they are bound to.
    QWidget owner;
    QJsonArray pages;
    for (const BaseTaxPage* page : openPages(driver->data(), owner))
        pages << page->metaObject()->className();
    QJsonArray fields;
    for (const CField* field : driver->data().fields())
        fields << field->name.c_str();

    return {{"form", entry.key},
            {"class", entry.className},
            {"id", int(driver->data().formId())},
            {"pages", pages},
            {"fields", fields}};
}

} // namespace

QJsonArray listForms()
{
    QJsonArray forms;
    for (const auto& [key, entry] : catalogue())
        forms << describe(entry);
    return forms;
}

QJsonObject reportOn(FormDriver& driver)
{
    const QStringList messages = driver.messages();
    const std::optional<QString> xml = driver.xml();
    return {{"fields", fieldValues(driver.data())},
            {"messages", QJsonArray::fromStringList(messages)},
            {"efile", driver.efile()},
            {"xml", xml ? *xml : QJsonValue()},
            {"results", driver.results()}};
}

QJsonObject runForm(const Request& request)
{
    TaxFile file = prepare(request);
    // Made before saving, so that an XML document that cannot be built throws and leaves the saved
    // file untouched.
    QJsonObject report = reportOn(file.form(request.form));
    if (request.save)
        file.save(*request.save);
    return report;
}

void renderForm(const Request& request, const QString& folder)
{
    TaxFile file = prepare(request);
    if (folder.isEmpty() || !QDir().mkpath(folder))
        throw Failure(QString("Cannot create the folder %1.").arg(folder));

    QWidget owner;
    for (BaseTaxPage* page : openPages(file.form(request.form).data(), owner)) {
        // The page is never shown, so its size has to be given before it is drawn.
        page->resize(paperSize(*page));
        const QString path = QDir(folder).filePath(page->metaObject()->className() + QString(".png"));
        QBuffer picture;
        // Drawn into memory first, so that writePrivateFile() can replace the picture whole or not
        // at all.
        if (!page->grab().save(&picture, "PNG"))
            throw Failure(QString("Cannot draw %1.").arg(path));
        writePrivateFile(path, picture.data());
    }
}
