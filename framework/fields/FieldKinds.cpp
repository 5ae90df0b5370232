/*
 * Each function returns a prototype that belongs to no form. TAX_FIELD hands it to the member's
 * constructor, which takes over its settings and registers the member.
 */
#include "framework/fields/FieldKinds.h"

CFloatField FieldKinds::amount(int id)
{
    return {0.0, id};
}

CFloatField FieldKinds::calculated(int id)
{
    return {false, 0.0, id, true, FIELD_ATTR_NONE, 0, firstDataVersion};
}

CPercentField FieldKinds::percentage(int id, double initial)
{
    return {initial, id, false, firstDataVersion};
}

CIntField FieldKinds::choice(int id)
{
    // -1 stands for no choice, because 0 is a real one, such as FlatRate in T777S.
    return {id, -1, FIELD_ATTR_NONE};
}

CIntField FieldKinds::tableEntry()
{
    // With two arguments the first is the initial value, not the id.
    return {0, FIELD_ATTR_NONE};
}

CBoolField FieldKinds::checkBox(int id)
{
    return {id, 0};
}

CStringField FieldKinds::text(int maxLength, const char* initial, int id)
{
    return {id, initial, maxLength, firstDataVersion};
}

CStringField FieldKinds::phone(int maxLength)
{
    return text(maxLength, "(000)-0000000");
}

CDateField FieldKinds::date(int id)
{
    return {id, FIELD_ATTR_NONE};
}

CDateTimeField FieldKinds::dateTime()
{
    return {0, FIELD_ATTR_NONE};
}

CFloatField FieldKinds::keptAcrossYears(CFloatField field)
{
    field.keptAcrossYears = true;
    return field;
}
