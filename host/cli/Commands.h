#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

class FormDriver;

/// What the command line asks of `run` and `render`.
struct Request
{
    QString form;
    std::optional<QString> load;
    bool newYear = false;
    std::optional<QString> values; ///< "-" for standard input.
    std::optional<QString> save;
};

// All throw Failure.

QJsonArray listForms();
QJsonObject runForm(const Request& request);
void renderForm(const Request& request, const QString& folder);

/// What `run` prints of a calculated form.
QJsonObject reportOn(FormDriver& driver);
