/*
 * Runs tax forms without a window so that tests can compare plain JSON values with what a form
 * reports. run() gets a filled driver from driverWith(), calculates it and unpacks its report into
 * an Outcome; the check functions fetch a table row, pass its given values to run() and compare
 * the outcome with the expected ones. The column and check functions of a pair have to agree on
 * the names and types of the columns. Saving and loading go around the driver and work on a form
 * directly.
 */
#include "tests/support/Forms.h"

#include "framework/storage/MyDataStream.h"
#include "host/cli/Commands.h"
#include "host/core/Files.h"
#include "host/core/FormDriver.h"
#include "host/core/Values.h"

#include <QJsonDocument>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <cmath>

namespace {

bool agree(const QJsonValue& actual, const QJsonValue& expected)
{
    // Values of different types do not agree: the number 5 is not the text "5".
    if (!actual.isDouble() || !expected.isDouble())
        return actual == expected;
    return std::abs(actual.toDouble() - expected.toDouble()) < 1e-6;
}

QString toText(const QJsonValue& value)
{
    if (value.isUndefined())
        return "absent";
    // A JSON document holds an array or an object, so the value is wrapped in an array and the
    // brackets are cut off again: ["Ada"] leaves "Ada" with its quotes.
    return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).mid(1).chopped(1);
}

} // namespace

QStringList Outcome::records() const
{
    QStringList found;
    for (auto matches = QRegularExpression(R"re(<Field code="(\d+)">([^<]*)</Field>)re").globalMatch(efile);
         matches.hasNext();) {
        const QRegularExpressionMatch match = matches.next();
        found << match.captured(1) + '=' + match.captured(2);
    }
    return found;
}

std::unique_ptr<FormDriver> driverWith(const QString& key, const Values& values)
{
    std::unique_ptr<FormDriver> driver = catalogueEntry(key).makeDriver();
    applyValues(values, *driver);
    return driver;
}

Outcome run(const QString& key, const Values& values)
{
    const std::unique_ptr<FormDriver> driver = driverWith(key, values);
    driver->calculate();
    const QJsonObject report = reportOn(*driver);
    // A key that the report lacks gives an empty object, list or text here, not an error.
    return {report["fields"].toObject(), report["messages"].toVariant().toStringList(), report["efile"].toString(),
            report["xml"].toString(), report["results"].toObject()};
}

QString examplePath(const QString& key)
{
    return EXAMPLES_FOLDER "/" + key + ".json";
}

Values example(const QString& key, const Values& changes)
{
    Values values = parseValues(readFile(examplePath(key)), key);
    for (auto change = changes.begin(); change != changes.end(); ++change)
        values.insert(change.key(), change.value());
    return values;
}

QString differences(const Values& actual, const Values& expected)
{
    QString text;
    // Walks the expected names only, so further fields in the actual values go unnoticed. A name
    // that is missing there reads as undefined and is reported as absent.
    for (auto wanted = expected.begin(); wanted != expected.end(); ++wanted) {
        const QJsonValue found = actual.value(wanted.key());
        if (!agree(found, wanted.value()))
            text += QString("%1 is %2, not %3\n").arg(wanted.key(), toText(found), toText(wanted.value()));
    }
    return text;
}

void addCalculationColumns()
{
    QTest::addColumn<Values>("given");
    QTest::addColumn<Values>("expected");
}

void checkCalculation(const QString& key)
{
    QFETCH(Values, given);
    QFETCH(Values, expected);
    EXPECT_VALUES(run(key, given).fields, expected);
}

void addValidationColumns()
{
    QTest::addColumn<Values>("given");
    QTest::addColumn<QStringList>("expected");
}

void checkValidation(const QString& key)
{
    QFETCH(Values, given);
    QFETCH(QStringList, expected);
    QCOMPARE(run(key, given).messages, expected);
}

QStringList xmlLeaves(const QString& document)
{
    QStringList leaves;
    QStringList path;
    QString text;
    bool isLeaf = false;
    QXmlStreamReader reader(document.toUtf8());
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.qualifiedName().toString();
            text.clear();
            isLeaf = true;
        } else if (reader.isCharacters()) {
            text += reader.text();
        } else if (reader.isEndElement()) {
            // The first end after a start belongs to a leaf. Clearing the flag keeps its parent
            // out: b inside a gives "a/b=1", and the end of a adds nothing.
            if (std::exchange(isLeaf, false))
                leaves << path.join('/') + '=' + text;
            path.removeLast();
        }
    }
    // The reader is also at its end after an error, so the loop stops there and the cause is found
    // here.
    if (reader.hasError())
        QTest::qFail(qPrintable("Not well-formed: " + reader.errorString()), __FILE__, __LINE__);
    return leaves;
}

QByteArray saved(CTaxData_Form& form, unsigned version)
{
    QByteArray data;
    MyDataStream stream(&data, QIODevice::WriteOnly);
    form.Serialize(version, {}, stream);
    return data;
}

bool load(CTaxData_Form& form, const QByteArray& data, unsigned version)
{
    MyDataStream stream(data);
    form.Serialize(version, {}, stream);
    // Bytes left over mean that the form read less than was saved, which counts as a failure too.
    return stream.isOk() && stream.atEnd();
}
