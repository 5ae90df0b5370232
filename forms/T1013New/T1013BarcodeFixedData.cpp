/*
 * Builds the four constant items, each given this list, its text's length and the text.
 */
#include "forms/T1013New/T1013BarcodeFixedData.h"

T1013BarcodeFixedData::T1013BarcodeFixedData()
    : m_fixedItems{{this, 4, "1013"}, {this, 1, "+"}, {this, 1, "1"}, {this, 1, "*"}}
{
}

T1013BarcodeFixedData::~T1013BarcodeFixedData() = default;
