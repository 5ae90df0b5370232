#pragma once

#include "framework/fields/Fields.h"

class MyDataStream;

// A field's value in saved data: a byte that tells its type, then the value.
// Writing fails the stream for a value that reading would refuse.

void writeSavedValue(MyDataStream& stream, const QVariant& value);
QVariant readSavedValue(MyDataStream& stream);

/// Whether a field of that kind can take the value without loss.
bool savedValueFits(const QVariant& value, FieldKind kind);
