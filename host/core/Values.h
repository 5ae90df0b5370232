#pragma once

#include <QJsonObject>

class CTaxData_Form;
class FormDriver;

// A form's values as one JSON object, keyed by field name or by the name of a host input.

/// Throws Failure for anything but a JSON object. `source` names the text in the message.
QJsonObject parseValues(const QByteArray& json, const QString& source);

/// Sets all of the values or, throwing Failure, none.
void applyValues(const QJsonObject& values, FormDriver& driver);

/// Throws Failure for an amount that is not finite, which JSON cannot hold.
QJsonObject fieldValues(const CTaxData_Form& form);
