/*
 * Declares a small form with twelve fields, from amounts and a text to a choice and dates, and
 * registers an old field name in its constructor.
 */
#pragma once

#include "framework/fields/CTaxData_Form.h"

/// A field of every kind, for testing the framework without any real form.
struct SampleForm : CTaxData_Form
{
    static constexpr ENUMTYPE_FORM identifier{7};

    SampleForm() : CTaxData_Form(identifier) { addFieldOldName("fld_moment", "fld_day"); }

    TAX_FIELD(fld_amount, amount());
    // Differs from fld_amount only in case, so the two collide wherever names are compared without
    // it.
    TAX_FIELD(fld_Amount, keptAcrossYears(amount()));
    TAX_FIELD(fld_total, calculated());
    TAX_FIELD(fld_count, amount());
    TAX_FIELD(fld_share, percentage(0, 100));
    TAX_FIELD(fld_text, text(5));
    TAX_FIELD(fld_phone, since(66000, phone(20)));
    TAX_FIELD(fld_tick, checkBox());
    TAX_FIELD(fld_answer, choice());
    TAX_FIELD(fld_province, tableEntry());
    TAX_FIELD(fld_date, date());
    TAX_FIELD(fld_moment, dateTime());
};
