#pragma once

#include "framework/fields/Fields.h"

/// The mode of WriteNetfile() for a return that a preparer files.
inline constexpr unsigned char efileMode = 1;

/// The state of the electronic-filing writers.
struct NetfileGenObjParamStru
{
    explicit NetfileGenObjParamStru(CString& buffer) : output(&buffer) {}

    int recordCount = 0;
    CString* output; ///< Records are appended here.
};

// Each writer adds one record, zeros included: <Field code="65050">920.00</Field>

/// Whole dollars.
CORVANE_EXPORT void NETFILE_DOLLAR_FIELD_Func(int code, const CFloatField& field, NetfileGenObjParamStru& state);
/// Whole dollars, and 1 where they would be 0.
CORVANE_EXPORT void NETFILE_DOLLAR_FIELD_IFZEROTHENONE_Func(int code, const CFloatField& field,
                                                            NetfileGenObjParamStru& state);
CORVANE_EXPORT void NETFILE_DOLLARCENT_VALUE_Func(int code, double amount, NetfileGenObjParamStru& state);
/// A whole number.
CORVANE_EXPORT void NETFILE_NUMERIC_VALUE_Func(int code, double number, NetfileGenObjParamStru& state);
/// At most `length` characters of a UTF-8 text.
CORVANE_EXPORT void NETFILE_STRING_VALUE_Func(int code, const char* text, int length, NetfileGenObjParamStru& state);
