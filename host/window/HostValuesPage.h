/*
 * Declares the page on which the user enters what the rest of the return would supply.
 */
#pragma once

#include "framework/pages/BaseTaxPage.h"

class FormDriver;
class QSpinBox;
struct HostValue;

/// Editors for the values that only a host sets.
class HostValuesPage : public BaseTaxPage
{
    Q_OBJECT

public:
    HostValuesPage(FormDriver& driver, QWidget* parent);

    void AssociateFormData() override;
    void GetDataFromDoc() override;

private:
    QWidget* makeEditor(const HostValue& value);
    QWidget* makeNumberEditor(CIntField& field);

    std::vector<std::pair<QWidget*, CField*>> m_editors;
    // These editors are in m_editors too; GetDataFromDoc goes through this list to load them.
    std::vector<std::pair<QSpinBox*, CIntField*>> m_numberEditors;
};
