/*
 * Fills combo boxes from the global tables in table order, so that an entry's index is its
 * record's index, and keeps the wheel from changing a choice.
 */
#include "framework/widgets/ComboBoxes.h"

#include "framework/fields/Tables.h"

#include <QWheelEvent>

StyledComboBox::StyledComboBox(QWidget* parent) : QComboBox(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToContents);
}

void StyledComboBox::wheelEvent(QWheelEvent* event)
{
    // An ignored event goes on to the parent widget.
    event->ignore();
}

CT1ComboBox::CT1ComboBox(QWidget* parent) : StyledComboBox(parent) {}

void CT1ComboBox::LoadProvs()
{
    if (count() > 0)
        return;
    for (const TableRecord& province : Global_Provs_Info)
        addItem(province.name);
}

void CT1ComboBox::LoadCurrency()
{
    if (count() > 0)
        return;
    for (const TableRecord& currency : Global_Currency_Info)
        addItem(currency.code);
}
