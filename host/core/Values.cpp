/*
 * Moves values between JSON text and a form's typed fields. Incoming text passes through
 * parseValues, which yields one object, then applyValues, which finds each field and has fromJson
 * check and convert its value. fieldValues goes the other way through toJson. The two directions
 * meet in checkedDate, which writes a parsed date back with toJson to compare it with what came
 * in. Whatever is refused is thrown as Failure.
 */
#include "host/core/Values.h"

#include "framework/fields/Numbers.h"
#include "host/core/Failure.h"
#include "host/core/FormDriver.h"

#include <QJsonDocument>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString dateFormat = QStringLiteral("yyyy-MM-dd");
const QString dateTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

void require(bool holds, const CField& field, const QString& rule)
{
    if (!holds)
        throw Failure(QString("%1 must be %2.").arg(field.name.c_str(), rule));
}

// An invalid date becomes null, and fromJson turns null back into an invalid date, so an empty
// date survives the round trip.
QJsonValue toJson(const QVariant& value, FieldKind kind)
{
    switch (kind) {
    case FieldKind::CheckBox:
        return value.toBool();
    case FieldKind::Date:
        return value.toDate().isValid() ? QLocale::c().toString(value.toDate(), dateFormat) : QJsonValue();
    case FieldKind::DateTime:
        return value.toDateTime().isValid() ? QLocale::c().toString(value.toDateTime(), dateTimeFormat) : QJsonValue();
    default:
        return QJsonValue::fromVariant(value);
    }
}

/// Qt's parsers are lenient, so a date counts only if it is written back as it came.
QVariant checkedDate(const QVariant& parsed, const QJsonValue& json, const CField& field, const QString& format)
{
    // "2024-02-30" does not parse, so it is written back as null and refused as different. Null
    // itself matches and empties the field, while an empty string does not match null.
    require(toJson(parsed, field.kind()) == json, field, QString("a real date, written %1, or null").arg(format));
    return parsed;
}

QVariant fromJson(const QJsonValue& json, const CField& field)
{
    switch (field.kind()) {
    case FieldKind::Amount:
    case FieldKind::Percentage:
        require(json.isDouble(), field, "a number");
        // The limit is exclusive and holds for both signs.
        require(std::abs(json.toDouble()) < amountLimit, field, "less than 10^12 in size");
        return json.toDouble();
    case FieldKind::Choice:
        // toInt() gives 0 for a number that is no whole int, so 2.5 and 3000000000 both fail the
        // comparison, while 0 passes.
        require(json.isDouble() && json.toInt() == json.toDouble(), field, "an integer");
        return json.toInt();
    case FieldKind::CheckBox:
        require(json.isBool(), field, "true or false");
        return json.toBool();
    case FieldKind::Text: {
        // The cast is unchecked: a field of kind Text must be a CStringField.
        const int maxLength = static_cast<const CStringField&>(field).maxLength;
        require(json.isString(), field, "a string");
        // size() counts UTF-16 units, so a character outside the basic plane uses up two.
        require(json.toString().size() <= maxLength, field, QString("at most %1 characters long").arg(maxLength));
        // JSON may spell half of a UTF-16 pair alone, which no saved file or document can hold.
        require(json.toString().isValidUtf16(), field, "a text of whole characters, with no lone \\uD800 to \\uDFFF");
        return json.toString();
    }
    case FieldKind::Date:
        return checkedDate(QDate::fromString(json.toString(), Qt::ISODate), json, field, dateFormat);
    case FieldKind::DateTime: {
        // A zone suffix or a fraction of a second may parse, but it is not written back, so
        // checkedDate refuses it.
        const QDateTime parsed = QDateTime::fromString(json.toString(), Qt::ISODate);
        return checkedDate(parsed, json, field, dateTimeFormat);
    }
    }
    return {};
}

/// Where the text stops being made of JSON's tokens, or -1. Qt alone would take "C:\dir" for "C:dir".
int firstBadToken(const QString& json)
{
    // \G ties each match to the end of the one before, so matching stops at the first gap. In
    // {"a":01} the tokens end at 5, because a 0 may not be followed by a digit, and 5 is returned.
    static const QRegularExpression token(
        R"re(\G(?:[ \t\r\n{}\[\]:,]++|true|false|null|-?(?:0|[1-9]\d*+)(?:\.\d++)?(?:[eE][+-]?\d++)?(?!\d)|)re"
        R"re("(?:[^"\\\x00-\x1f]++|\\["\\/bfnrt]|\\u[[:xdigit:]]{4})*+"))re");
    int end = 0;
    for (auto tokens = token.globalMatch(json); tokens.hasNext();)
        end = tokens.next().capturedEnd();
    return end < json.size() ? end : -1;
}

} // namespace

QJsonObject parseValues(const QByteArray& json, const QString& source)
{
    const auto invalid = [&](const QString& reason, const QString& textBefore) {
        constexpr int contextLength = 40;
        return Failure(QString("%1 is not valid JSON: %2 after '%3'.")
                           .arg(source, reason, textBefore.right(contextLength).simplified()));
    };
    QJsonParseError error{};
    // Qt checks the structure first; the token check that follows knows nothing of nesting or
    // order.
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError)
        throw invalid(error.errorString(), json.left(error.offset));
    const QString text = QString::fromUtf8(json);
    // The position counts characters of text, not bytes of json, so the excerpt must be cut from
    // text.
    if (const int position = firstBadToken(text); position >= 0)
        throw invalid("malformed text or number", text.left(position));
    if (!document.isObject())
        throw Failure(QString("%1 must hold one JSON object.").arg(source));
    return document.object();
}

void applyValues(const QJsonObject& values, FormDriver& driver)
{
    // Values wait here until the last one has passed, so a bad entry leaves the driver untouched.
    std::vector<std::pair<CField*, QVariant>> checked;
    for (auto entry = values.begin(); entry != values.end(); ++entry) {
        const std::string name = entry.key().toStdString();
        // The form's own fields are searched first and win over a host input of the same name.
        CField* field = driver.data().findField(name);
        if (!field)
            field = driver.inputs().findField(name);
        if (!field)
            throw Failure(QString("The form has no field or host input \"%1\".").arg(entry.key()));
        checked.emplace_back(field, fromJson(entry.value(), *field));
    }
    for (const auto& [field, value] : checked)
        field->setVariant(value);
}

QJsonObject fieldValues(const CTaxData_Form& form)
{
    QJsonObject values;
    for (const CField* field : form.fields()) {
        // The cast gives null for other kinds of field, which skips the test for infinity and NaN.
        if (const auto* number = dynamic_cast<const CFloatField*>(field); number && !std::isfinite(number->value))
            throw Failure(QString("These values make %1 too large to calculate.").arg(field->name.c_str()));
        values.insert(QString::fromStdString(field->name), toJson(field->toVariant(), field->kind()));
    }
    return values;
}
