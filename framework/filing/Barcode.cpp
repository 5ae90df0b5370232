/*
 * Items enrol in their list while being constructed, so members join in declaration order.
 */
#include "framework/filing/Barcode.h"

List_FixedBarcodeItem::~List_FixedBarcodeItem() = default;

FixedBarcodeItem::FixedBarcodeItem(List_FixedBarcodeItem* owner, int itemWidth, const char* itemText)
    : width(itemWidth), text(itemText)
{
    owner->m_items.push_back(this);
}
