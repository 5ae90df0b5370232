#pragma once

#include "framework/Export.h"
#include "framework/fields/CString.h"
#include "framework/storage/DataVersion.h"

#include <QDateTime>
#include <QVariant>

#include <optional>
#include <string>

class CTaxData_Form;

enum class FieldKind { Amount, Percentage, Choice, CheckBox, Text, Date, DateTime };

/// Reserved, like the unnamed parameters of the constructors below: the framework acts on none of them.
enum ENUMTYPE_FIELD_ATTR : int { FIELD_ATTR_NONE = 0 };

/// One value of a form. Forms declare theirs with TAX_FIELD.
///
/// Assigning one field to another copies the value alone, so that `fld_line5 = fld_line2` means what it says.
class CORVANE_EXPORT CField
{
public:
    virtual ~CField();
    CField& operator=(const CField&) = delete;

    virtual FieldKind kind() const = 0;
    /// The value as a double, int, QString, QDate or QDateTime, for code that treats all fields alike.
    virtual QVariant toVariant() const = 0;
    virtual void setVariant(const QVariant& newValue) = 0;

    std::string name; ///< The key in saved data, and the object name of the field's widget.
    int id;           ///< The agency's line number, or 0.
    unsigned version; ///< The first data version that holds the field.
    /// Set for a value that holds for one year only: the change to a new year puts it back to this.
    std::optional<QVariant> newYearValue;

protected:
    CField(int lineId, unsigned firstVersion) : id(lineId), version(firstVersion) {}
    CField(CField&&) = default;

    void enrol(CTaxData_Form& form, const char* fieldName);
};

/// An amount in dollars, held exactly as assigned.
class CORVANE_EXPORT CFloatField : public CField
{
public:
    CFloatField(double initial, int id);
    CFloatField(bool, double initial, int id, bool isCalculated, ENUMTYPE_FIELD_ATTR, int, unsigned version);
    CFloatField(CTaxData_Form& form, const char* name, CFloatField&& prototype);
    CFloatField(CFloatField&&) = default;
    ~CFloatField() override;

    CFloatField& operator=(double amount)
    {
        value = amount;
        return *this;
    }
    CFloatField& operator=(const CFloatField& other) { return *this = other.value; }
    operator double() const { return value; }

    FieldKind kind() const override { return FieldKind::Amount; }
    QVariant toVariant() const override { return value; }
    void setVariant(const QVariant& newValue) override { value = newValue.toDouble(); }

    double value;
    double initialValue;
    bool calculated = false;
    bool keptAcrossYears = false;
};

/// A number of percent: 100 means 100 %.
class CORVANE_EXPORT CPercentField : public CFloatField
{
public:
    CPercentField(double initial, int id, bool isCalculated, unsigned version);
    CPercentField(CTaxData_Form& form, const char* name, CPercentField&& prototype);
    CPercentField(CPercentField&&) = default;

    using CFloatField::operator=;
    CPercentField& operator=(const CPercentField&) = default;

    FieldKind kind() const override { return FieldKind::Percentage; }
};

/// The chosen radio button, counted from 0 and -1 for none, or the chosen entry of a list.
class CORVANE_EXPORT CIntField : public CField
{
public:
    CIntField(int initial, ENUMTYPE_FIELD_ATTR);
    CIntField(int id, int initial, ENUMTYPE_FIELD_ATTR, int = 0, unsigned version = firstDataVersion);
    CIntField(CTaxData_Form& form, const char* name, CIntField&& prototype);
    CIntField(CIntField&&) = default;

    CIntField& operator=(int choice)
    {
        value = choice;
        return *this;
    }
    CIntField& operator=(const CIntField& other) { return *this = other.value; }
    operator int() const { return value; }

    FieldKind kind() const override { return FieldKind::Choice; }
    QVariant toVariant() const override { return value; }
    void setVariant(const QVariant& newValue) override { value = newValue.toInt(); }

    int value;
};

/// A check box: 0 or 1.
class CORVANE_EXPORT CBoolField : public CField
{
public:
    CBoolField(int id, int initial, ENUMTYPE_FIELD_ATTR = FIELD_ATTR_NONE, int = 0,
               unsigned version = firstDataVersion);
    CBoolField(CTaxData_Form& form, const char* name, CBoolField&& prototype);
    CBoolField(CBoolField&&) = default;

    CBoolField& operator=(bool ticked)
    {
        value = ticked ? 1 : 0;
        return *this;
    }
    CBoolField& operator=(const CBoolField& other) { return *this = other.value != 0; }
    operator bool() const { return value != 0; }

    FieldKind kind() const override { return FieldKind::CheckBox; }
    QVariant toVariant() const override { return value; }
    void setVariant(const QVariant& newValue) override { *this = newValue.toBool(); }

    int value;
};

/// A text. The maximum length limits typing; what is assigned or loaded is never cut.
class CORVANE_EXPORT CStringField : public CField
{
public:
    CStringField(int id, const char* initial, int maximumLength, unsigned version);
    CStringField(CTaxData_Form& form, const char* name, CStringField&& prototype);
    CStringField(CStringField&&) = default;
    ~CStringField() override;

    CStringField& operator=(const QString& text)
    {
        value = text;
        return *this;
    }
    CStringField& operator=(const CStringField& other) { return *this = other.value; }

    bool IsEmptyIfRemoveBlank() const;
    CString GetTrimedString() const { return value.trimmed(); }

    FieldKind kind() const override { return FieldKind::Text; }
    QVariant toVariant() const override { return value; }
    void setVariant(const QVariant& newValue) override { value = newValue.toString(); }

    CString value;
    int maxLength;
};

/// A date, or none.
class CORVANE_EXPORT CDateField : public CField
{
public:
    /// Years have four digits, in saved data as in documents.
    static constexpr int lastYear = 9999;

    CDateField(int id, ENUMTYPE_FIELD_ATTR);
    CDateField(CTaxData_Form& form, const char* name, CDateField&& prototype);
    CDateField(CDateField&&) = default;

    CDateField& operator=(QDate date)
    {
        value = date;
        return *this;
    }
    CDateField& operator=(const CDateField& other) { return *this = other.value; }

    bool IsZero() const { return value.isNull(); }
    /// Set, and in 1900 or later: an earlier year can only be a slip.
    bool IsValid() const;
    /// No date at all is before every date.
    bool IsBefore(int year, int month, int day) const { return value < QDate(year, month, day); }
    /// 0 for no date.
    int getYear() const { return value.year(); }
    void setZero() { value = QDate(); }
    /// The same day of the next year: 29 February becomes the 28th. A date in the last year, or none, stays.
    void moveOnOneYear();

    FieldKind kind() const override { return FieldKind::Date; }
    QVariant toVariant() const override { return value; }
    void setVariant(const QVariant& newValue) override { value = newValue.toDate(); }

    QDate value;
};

/// A local date and time, or none.
class CORVANE_EXPORT CDateTimeField : public CField
{
public:
    CDateTimeField(int id, ENUMTYPE_FIELD_ATTR);
    CDateTimeField(CTaxData_Form& form, const char* name, CDateTimeField&& prototype);
    CDateTimeField(CDateTimeField&&) = default;

    CDateTimeField& operator=(const QDateTime& moment)
    {
        value = moment;
        return *this;
    }
    CDateTimeField& operator=(const CDateTimeField& other) { return *this = other.value; }

    FieldKind kind() const override { return FieldKind::DateTime; }
    QVariant toVariant() const override { return value; }
    void setVariant(const QVariant& newValue) override { value = newValue.toDateTime(); }

    QDateTime value;
};
