#pragma once

#include "framework/Export.h"
#include "framework/fields/CString.h"

namespace XmlUtil {

/// The text as element content or an attribute value, less the characters that XML forbids.
CORVANE_EXPORT CString escaped(const QString& text);

/// One element holding the escaped text.
CORVANE_EXPORT CString xmlTagString(const char* element, const QString& text);

} // namespace XmlUtil

// Each writer appends to `out`. Every element is written, an empty text, a zero and a "false" included.

CORVANE_EXPORT void writeXMLOpenTagString(CString& out, const char* element);
CORVANE_EXPORT void writeXMLCloseTagString(CString& out, const char* element);
/// The whole text. One that is too long for the schema is better refused than cut: "AUSTRIA" is not "AUS".
CORVANE_EXPORT void writeXMLString(CString& out, const char* element, const QString& text);
/// Whole dollars.
CORVANE_EXPORT void writeXMLForLong(CString& out, const char* element, double amount);
CORVANE_EXPORT void writeXMLForBool(CString& out, const char* element, bool value);
/// Padded with zeros to `width` digits.
CORVANE_EXPORT void writeXMLInteger(CString& out, const char* element, int value, int width);

/// Writes an element around whatever `writeContent` appends, so that the code nests as the document does.
template <class Writer>
void writeXMLElement(CString& out, const char* element, Writer writeContent)
{
    writeXMLOpenTagString(out, element);
    writeContent();
    writeXMLCloseTagString(out, element);
}
