#pragma once

#include "framework/fields/CString.h"

#include <list>

/// Whether the flags of Validate() ask for the checks that a form makes only before filing.
inline bool checksForFiling(unsigned char flags)
{
    return (flags & 1U) != 0;
}

/// Appends the messages of one Validate() call to the caller's list, and counts them.
class Findings
{
public:
    explicit Findings(std::list<CString>& messages) : m_messages(messages), m_earlier(messages.size()) {}

    void add(const CString& message) { m_messages.push_back(message); }

    void addIf(bool failed, const CString& message)
    {
        if (failed)
            add(message);
    }

    int count() const { return int(m_messages.size() - m_earlier); }

private:
    std::list<CString>& m_messages;
    size_t m_earlier;
};

/// The message for a question that has no answer.
inline CString pleaseChoose(const char* question)
{
    return QStringLiteral("Please choose the option of ") + question;
}

/// The same, as some forms word it.
inline CString pleaseAnswer(const char* question)
{
    return QString::asprintf("Please answer %s.", question);
}
