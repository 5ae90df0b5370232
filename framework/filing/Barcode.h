#pragma once

#include "framework/Export.h"
#include "framework/fields/CString.h"

#include <vector>

class FixedBarcodeItem;

/// The items of a barcode layout that are the same for every taxpayer. A layout derives from this and holds its items
/// as members.
class CORVANE_EXPORT List_FixedBarcodeItem
{
    Q_DISABLE_COPY_MOVE(List_FixedBarcodeItem)

public:
    List_FixedBarcodeItem() = default;
    virtual ~List_FixedBarcodeItem();

    const std::vector<const FixedBarcodeItem*>& items() const { return m_items; }

private:
    friend class FixedBarcodeItem;
    std::vector<const FixedBarcodeItem*> m_items;
};

class CORVANE_EXPORT FixedBarcodeItem
{
    Q_DISABLE_COPY_MOVE(FixedBarcodeItem)

public:
    /// Adds itself to the end of `owner`.
    FixedBarcodeItem(List_FixedBarcodeItem* owner, int itemWidth, const char* itemText);

    const int width;
    const CString text;
};
