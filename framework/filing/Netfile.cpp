/*
 * Shapes amounts and texts as numbered records at the end of one output string. The writers only
 * choose the format; a single helper appends and counts.
 */
#include "framework/filing/Netfile.h"

#include "framework/fields/Numbers.h"
#include "framework/filing/Xml.h"

namespace {

// `content` must already be escaped. Both places are filled in one call, so a "%1" within the
// content stays as it is.
void addRecord(int code, const QString& content, NetfileGenObjParamStru& state)
{
    *state.output += QStringLiteral(R"(<Field code="%1">%2</Field>)").arg(QString::number(code), content);
    ++state.recordCount;
}

} // namespace

void NETFILE_DOLLAR_FIELD_Func(int code, const CFloatField& field, NetfileGenObjParamStru& state)
{
    NETFILE_NUMERIC_VALUE_Func(code, field, state);
}

void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field, NetfileGenObjParamStru& state)
{
    const QString dollars = formatAmount(field, 0);
    // 0.40 rounds to "0" and becomes 1, and so does -0.40, since a rounded zero carries no minus
    // sign.
    addRecord(code, dollars == "0" ? QStringLiteral("1") : dollars, state);
}

void NETFILE_DOLLARCENT_VALUE_Func(int code, double amount, NetfileGenObjParamStru& state)
{
    addRecord(code, formatAmount(amount, 2), state);
}

void NETFILE_NUMERIC_VALUE_Func(int code, double number, NetfileGenObjParamStru& state)
{
    addRecord(code, formatAmount(number, 0), state);
}

void NETFILE_STRING_VALUE_Func(int code, const char* text, int length, NetfileGenObjParamStru& state)
{
    // Cut before escaping, so that no entity is split and `length` counts characters of the text
    // itself.
    addRecord(code, XmlUtil::escaped(QString::fromUtf8(text).left(length)), state);
}
