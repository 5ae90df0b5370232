/*
 * Builds fields in two stages. The constructors without a form make unregistered prototypes, which
 * FieldKinds can still adjust; those with a form move a prototype into the member and enrol it.
 * Only enrolled fields are found, saved or reset by the form.
 */
#include "framework/fields/Fields.h"

#include "framework/fields/CTaxData_Form.h"

#include <algorithm>

CField::~CField() = default;

// The form keeps this address, so an enrolled field must stay where it is for as long as the form
// uses it. Members are constructed in the order of their declaration, which gives fields() its
// order.
void CField::enrol(CTaxData_Form& form, const char* fieldName)
{
    name = fieldName;
    form.m_fields.push_back(this);
}

// The initial value is kept beside the current one so that the change to a new year can restore
// it.
CFloatField::CFloatField(double initial, int id) : CField(id, firstDataVersion), value(initial), initialValue(initial)
{
}

// The unnamed parameters are accepted and ignored; only the value, id, calculated flag and version
// have an effect.
CFloatField::CFloatField(bool, double initial, int id, bool isCalculated, ENUMTYPE_FIELD_ATTR, int, unsigned version)
    : CField(id, version), value(initial), initialValue(initial), calculated(isCalculated)
{
}

CFloatField::CFloatField(CTaxData_Form& form, const char* name, CFloatField&& prototype)
    : CFloatField(std::move(prototype))
{
    enrol(form, name);
}

// Out of line, here and for texts: a form of a thousand fields would inline a thousand copies.
CFloatField::~CFloatField() = default;

CPercentField::CPercentField(double initial, int id, bool isCalculated, unsigned version)
    : CFloatField(false, initial, id, isCalculated, FIELD_ATTR_NONE, 0, version)
{
}

// The base constructor already enrols the field. A second call here would list it twice, and it
// would be saved twice.
CPercentField::CPercentField(CTaxData_Form& form, const char* name, CPercentField&& prototype)
    : CFloatField(form, name, std::move(prototype))
{
}

CIntField::CIntField(int initial, ENUMTYPE_FIELD_ATTR attribute) : CIntField(0, initial, attribute) {}

CIntField::CIntField(int id, int initial, ENUMTYPE_FIELD_ATTR, int, unsigned version)
    : CField(id, version), value(initial)
{
}

CIntField::CIntField(CTaxData_Form& form, const char* name, CIntField&& prototype) : CIntField(std::move(prototype))
{
    enrol(form, name);
}

CBoolField::CBoolField(int id, int initial, ENUMTYPE_FIELD_ATTR, int, unsigned version)
    : CField(id, version), value(initial)
{
}

CBoolField::CBoolField(CTaxData_Form& form, const char* name, CBoolField&& prototype) : CBoolField(std::move(prototype))
{
    enrol(form, name);
}

// The maximum length is only recorded here; the initial text is not cut to it.
CStringField::CStringField(int id, const char* initial, int maximumLength, unsigned version)
    : CField(id, version), value(initial), maxLength(maximumLength)
{
}

CStringField::CStringField(CTaxData_Form& form, const char* name, CStringField&& prototype)
    : CStringField(std::move(prototype))
{
    enrol(form, name);
}

CStringField::~CStringField() = default;

// True for an empty text as well, since no character in it fails the test.
bool CStringField::IsEmptyIfRemoveBlank() const
{
    return std::all_of(value.begin(), value.end(), [](QChar character) { return character.isSpace(); });
}

CDateField::CDateField(int id, ENUMTYPE_FIELD_ATTR) : CField(id, firstDataVersion) {}

CDateField::CDateField(CTaxData_Form& form, const char* name, CDateField&& prototype) : CDateField(std::move(prototype))
{
    enrol(form, name);
}

// An unset date is invalid, and so is 31 December 1899; 1 January 1900 is the first that passes.
bool CDateField::IsValid() const
{
    constexpr int earliestYear = 1900;
    return value.isValid() && value.year() >= earliestYear;
}

// An unset date, or one in lastYear or later, is left alone. 29 February 2024 becomes 28 February
// 2025, and later moves keep the 28th.
void CDateField::moveOnOneYear()
{
    if (value.isValid() && value.year() < lastYear)
        value = value.addYears(1);
}

CDateTimeField::CDateTimeField(int id, ENUMTYPE_FIELD_ATTR) : CField(id, firstDataVersion) {}

CDateTimeField::CDateTimeField(CTaxData_Form& form, const char* name, CDateTimeField&& prototype)
    : CDateTimeField(std::move(prototype))
{
    enrol(form, name);
}
