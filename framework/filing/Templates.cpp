/*
 * Expands templates in one pass from left to right, copying plain text and putting values in place
 * of marks. The file version decodes the file and leaves the work to the string version, whose
 * result code it passes on.
 */
#include "framework/filing/Templates.h"

#include <QFile>

#include <algorithm>

namespace {

// Letters of any script pass; a blank or a dash makes the whole template malformed.
bool isKey(const QString& text)
{
    return !text.isEmpty() &&
           std::all_of(text.begin(), text.end(), [](QChar each) { return each.isLetterOrNumber() || each == '_'; });
}

} // namespace

int processStringTemplatePartInString(CString& expanded, const CString& templateText, const TemplateValues& values, int)
{
    if (templateText.isEmpty())
        return TemplateMissing;

    const QLatin1String opening("{{");
    const QLatin1String closing("}}");
    QString result;
    int done = 0;
    // `done` is the end of the template text already dealt with. Values go only into `result`,
    // which is not searched.
    for (int start = 0; (start = templateText.indexOf(opening, done)) >= 0;) {
        const int keyStart = start + opening.size();
        const int keyEnd = templateText.indexOf(closing, keyStart);
        if (keyEnd < 0)
            return TemplateMalformed;
        // In "{{a {{b}}" the key read is "a {{b", which is refused.
        const QString key = templateText.mid(keyStart, keyEnd - keyStart);
        if (!isKey(key))
            return TemplateMalformed;

        result += templateText.midRef(done, start - done);
        if (const auto value = values.find(key.toStdString()); value != values.end())
            result += value->second;
        done = keyEnd + closing.size();
    }
    result += templateText.midRef(done);
    // Assigned only after full success; until then `expanded` keeps its old text, and it may even
    // be the template itself.
    expanded = result;
    return TemplateBuilt;
}

int processTemplatePart(std::string& expanded, const char* path, const TemplateValues& values, int flags)
{
    QFile file(QString::fromUtf8(path));
    if (!file.open(QIODevice::ReadOnly))
        return TemplateMissing;

    CString text;
    const int result = processStringTemplatePartInString(text, QString::fromUtf8(file.readAll()), values, flags);
    if (result == TemplateBuilt)
        expanded = text.toStdString();
    return result;
}
