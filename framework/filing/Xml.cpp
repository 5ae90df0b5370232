/*
 * Builds XML by appending to a string that the caller owns. Amounts, flags and integers become
 * text first and then take the same path as any other text, through writeXMLString() and the one
 * escaping routine. Element names are written as given.
 */
#include "framework/filing/Xml.h"

#include "framework/fields/Numbers.h"

namespace {

// Reads each UTF-16 unit of the input once, so the ampersand of an entity it has just written is
// never escaped again.
void appendEscaped(QString& out, QStringView text)
{
    for (int index = 0; index < text.size(); ++index) {
        const QChar character = text[index];
        switch (const ushort code = character.unicode()) {
        case '&':
            out += QLatin1String("&amp;");
            break;
        case '<':
            out += QLatin1String("&lt;");
            break;
        case '>':
            out += QLatin1String("&gt;");
            break;
        case '"':
            out += QLatin1String("&quot;");
            break;
        case '\'':
            out += QLatin1String("&apos;");
            break;
        case '\r':
            out += QLatin1String("&#13;"); // a parser would turn a bare one into a line feed
            break;
        default:
            // A surrogate pair is one character, so both halves are copied together and the index
            // skips the second. A lone half is dropped, as are U+FFFE, U+FFFF and the control
            // characters other than tab and line feed.
            if (character.isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate())
                out.append(character).append(text[++index]);
            else if (code == '\t' || code == '\n' || (code >= ' ' && code < 0xFFFE && !character.isSurrogate()))
                out += character;
        }
    }
}

} // namespace

CString XmlUtil::escaped(const QString& text)
{
    CString out;
    appendEscaped(out, text);
    return out;
}

CString XmlUtil::xmlTagString(const char* element, const QString& text)
{
    CString out;
    writeXMLString(out, element, text);
    return out;
}

void writeXMLOpenTagString(CString& out, const char* element)
{
    out.append('<').append(QLatin1String(element)).append('>');
}

void writeXMLCloseTagString(CString& out, const char* element)
{
    out.append(QLatin1String("</")).append(QLatin1String(element)).append('>');
}

void writeXMLString(CString& out, const char* element, const QString& text)
{
    writeXMLElement(out, element, [&] { appendEscaped(out, text); });
}

void writeXMLForLong(CString& out, const char* element, double amount)
{
    // Rounding is left to formatAmount(): 12.50 gives 13, and -0.40 gives 0 without a sign.
    writeXMLString(out, element, formatAmount(amount, 0));
}

void writeXMLForBool(CString& out, const char* element, bool value)
{
    writeXMLString(out, element, value ? QStringLiteral("true") : QStringLiteral("false"));
}

void writeXMLInteger(CString& out, const char* element, int value, int width)
{
    // With a width of 3, 7 becomes "007" and -7 becomes "-07", as the sign takes a place; 1234 is
    // written in full.
    writeXMLString(out, element, QString::asprintf("%0*d", width, value));
}
