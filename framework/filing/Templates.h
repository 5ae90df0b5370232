#pragma once

#include "framework/Export.h"
#include "framework/fields/CString.h"

#include <map>
#include <string>

// A template is a text in which {{key}} stands for a value. Values go in as they are, so the caller escapes them, and
// are never expanded again; a key that is absent expands to nothing. Both processors return 0 when they have built the
// text, and otherwise leave their output alone. `flags` is reserved.

using TemplateValues = std::map<std::string, CString>;

enum TemplateResult { TemplateBuilt = 0, TemplateMissing = 1, TemplateMalformed = 2 };

/// An empty template counts as missing.
CORVANE_EXPORT int processStringTemplatePartInString(CString& expanded, const CString& templateText,
                                                     const TemplateValues& values, int flags = 0);

/// Expands the template in a file or resource. The template and the result are both UTF-8.
CORVANE_EXPORT int processTemplatePart(std::string& expanded, const char* path, const TemplateValues& values,
                                       int flags = 0);

/// Expands the template onto the end of `out`.
inline int appendTemplate(CString& out, const CString& templateText, const TemplateValues& values)
{
    CString expanded;
    const int result = processStringTemplatePartInString(expanded, templateText, values);
    out += expanded;
    return result;
}
