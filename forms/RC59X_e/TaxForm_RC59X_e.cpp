/*
 * Shows the single page of the RC59X form, ties it to its TaxData_RC59X_e and turns a click on the
 * copy button into an event for that form.
 */
#include "forms/RC59X_e/TaxForm_RC59X_e.h"

#include "forms/RC59X_e/TaxData_RC59X_e.h"
#include "framework/pages/Events.h"

#include "ui_TaxForm_RC59X_e_tab1.h"

TaxForm_RC59X_e_tab1::TaxForm_RC59X_e_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_TaxForm_RC59X_e_tab1>(this))
{
    connect(ui->btnCOPY_REP_CONFIG1, &QPushButton::clicked, this, &TaxForm_RC59X_e_tab1::onCopyPref);
}

TaxForm_RC59X_e_tab1::~TaxForm_RC59X_e_tab1() = default;

void TaxForm_RC59X_e_tab1::AssociateFormData()
{
    bindAs<TaxData_RC59X_e>();
}

void TaxForm_RC59X_e_tab1::onCopyPref()
{
    // The RC59 page sends this same event; the form type tells them apart.
    sendAs<TaxData_RC59X_e>(EventRC59ESync());
}
