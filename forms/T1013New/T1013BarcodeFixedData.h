#pragma once

#include "framework/filing/Barcode.h"
#include "library/Export.h"

/// The items of the T1013's barcode that are the same for every taxpayer.
class DALVENN_EXPORT T1013BarcodeFixedData : public List_FixedBarcodeItem
{
public:
    T1013BarcodeFixedData();
    ~T1013BarcodeFixedData() override;

private:
    FixedBarcodeItem m_fixedItems[4];
};
