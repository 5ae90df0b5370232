#pragma once

#include <QString>

/// The text of fields, messages and documents. Narrow literals are read as UTF-8.
class CString : public QString
{
public:
    CString() = default;
    CString(const char* text) : QString(text) {}
    CString(QString text) : QString(std::move(text)) {}

    int GetLength() const { return size(); }
    bool IsEmpty() const { return isEmpty(); }
    CString Left(int count) const { return left(count); }
    CString Right(int count) const { return right(count); }
    CString Mid(int first, int count = -1) const { return mid(first, count); }
    /// 0 when the texts are equal but for letter case.
    int CompareNoCase(const QString& other) const { return compare(other, Qt::CaseInsensitive); }

    void Empty() { clear(); }
    void MakeUpper() { *this = toUpper(); }
};
