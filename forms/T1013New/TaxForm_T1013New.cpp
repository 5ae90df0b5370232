/*
 * Runs the T1013 page: it lays out the widgets, binds them to the form's data and reports a button
 * click to the parent.
 */
#include "forms/T1013New/TaxForm_T1013New.h"

#include "forms/T1013New/TaxData_T1013New.h"
#include "framework/pages/Events.h"

#include "ui_TaxForm_T1013New_tab1.h"

TaxForm_T1013New_tab1::TaxForm_T1013New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_TaxForm_T1013New_tab1>(this)), m_savedParent(parent)
{
}

TaxForm_T1013New_tab1::TaxForm_T1013New_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent), ui(layOut<Ui_TaxForm_T1013New_tab1>(this)), m_savedParent(parent)
{
}

TaxForm_T1013New_tab1::~TaxForm_T1013New_tab1() = default;

void TaxForm_T1013New_tab1::AssociateFormData()
{
    bindAs<TaxData_T1013New>();
}

void TaxForm_T1013New_tab1::on_btnCOPY_T1013_CONFIG1_clicked()
{
    // The QPointer becomes null when the saved parent is destroyed, so the receiver passed here
    // can be null.
    sendAs<TaxData_T1013New>(EventT1013Sync(), m_savedParent.data());
}
