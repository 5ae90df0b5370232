#pragma once

#include "framework/fields/Fields.h"

/// Declares, constructs, names and registers one field of a form. `kind` is written with the words of FieldKinds:
///
///     TAX_FIELD(fld_name, text(120));
///     TAX_FIELD(fld_6505, calculated(6505));
///     TAX_FIELD(fld_group, since(65963, text(40)));
// clang-format off
#define TAX_FIELD(name, kind) decltype(kind) name{*this, #name, kind}
// clang-format on

/// The words in which a form describes its fields. `id` is the agency's line number.
class CORVANE_EXPORT FieldKinds
{
protected:
    static CFloatField amount(int id = 0);
    static CFloatField calculated(int id = 0);
    static CPercentField percentage(int id = 0, double initial = 0);
    /// Radio buttons, of which none is chosen.
    static CIntField choice(int id = 0);
    /// An entry of the province or the currency table, starting at "none".
    static CIntField tableEntry();
    static CBoolField checkBox(int id = 0);
    static CStringField text(int maxLength, const char* initial = "", int id = 0);
    /// A text that starts as the pattern of a telephone number.
    static CStringField phone(int maxLength);
    static CDateField date(int id = 0);
    static CDateTimeField dateTime();

    /// An amount that the change to a new year leaves alone.
    static CFloatField keptAcrossYears(CFloatField field);

    /// A value that holds for one year only, such as an override box or a fact of the year that is filed: the
    /// change to a new year puts it back to its initial value.
    template <class Field>
    static Field clearedAtNewYear(Field field)
    {
        field.newYearValue = field.toVariant();
        return field;
    }

    /// A field that data older than `version` do not hold.
    template <class Field>
    static Field since(unsigned version, Field field)
    {
        field.version = version;
        return field;
    }
};
