#include "framework/filing/Templates.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(bytes), int(size));
    const TemplateValues values{{"a", "{{a}}"}};

    // A value that is its own placeholder gives back the template, less the keys that are absent.
    CString expanded;
    if (processStringTemplatePartInString(expanded, text, values) == TemplateBuilt &&
        (expanded.size() > text.size() || (!text.contains("{{") && expanded != text)))
        std::abort();
    return 0;
}
