#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "framework/storage/DataVersion.h"
#include "host/core/FormDriver.h"

#include <QJsonObject>
#include <QTest>

/// Values by name, as `formhost run` takes and prints them: Values{{"fld_gst", 5}, {"fld_name", "Ada"}}.
using Values = QJsonObject;

/// What `formhost run` prints.
struct Outcome
{
    Values fields;
    QStringList messages;
    QString efile;
    QString xml;
    Values results;

    /// The filing records, each as "65050=920.00".
    QStringList records() const;
};

/// A fresh form with the values, not yet calculated.
std::unique_ptr<FormDriver> driverWith(const QString& key, const Values& values);

/// Gives a fresh form the values and drives it as the host does.
Outcome run(const QString& key, const Values& values = {});

/// The values of examples/KEY.json, with some of them changed.
Values example(const QString& key, const Values& changes = {});
QString examplePath(const QString& key);

/// In words, where `actual` lacks what `expected` has. Numbers may differ in their last bits.
QString differences(const Values& actual, const Values& expected);

#define EXPECT_VALUES(actual, ...)                                     \
    do {                                                               \
        const QString mismatch = differences((actual), (__VA_ARGS__)); \
        QVERIFY2(mismatch.isEmpty(), qUtf8Printable('\n' + mismatch)); \
    } while (false)

/// A table of calculations: call addCalculationColumns() in the _data function, add rows of what is given and what is
/// expected of the fields, and call checkCalculation() in the test.
void addCalculationColumns();
void checkCalculation(const QString& key);

/// The same for a table of what is given and the messages that it brings, in order.
void addValidationColumns();
void checkValidation(const QString& key);

/// Every element that holds no other, as "root/parent/element=text", read by a real XML parser.
/// A document that is not well-formed fails the test.
QStringList xmlLeaves(const QString& document);

QByteArray saved(CTaxData_Form& form, unsigned version = currentDataVersion);
/// Whether the data loaded, to their last byte.
bool load(CTaxData_Form& form, const QByteArray& data, unsigned version = currentDataVersion);
