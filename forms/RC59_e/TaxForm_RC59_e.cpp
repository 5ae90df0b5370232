/*
 * Shows the single page of the RC59 form, ties it to its TaxData_RC59_e and passes a click on the
 * copy button to that form as an event.
 */
#include "forms/RC59_e/TaxForm_RC59_e.h"

#include "forms/RC59_e/TaxData_RC59_e.h"
#include "framework/pages/Events.h"

#include "ui_TaxForm_RC59_e_tab1.h"

TaxForm_RC59_e_tab1::TaxForm_RC59_e_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_TaxForm_RC59_e_tab1>(this))
{
    connect(ui->btnCOPY_REP_CONFIG1, &QPushButton::clicked, this, &TaxForm_RC59_e_tab1::onCopyPref);
}

TaxForm_RC59_e_tab1::~TaxForm_RC59_e_tab1() = default;

void TaxForm_RC59_e_tab1::AssociateFormData()
{
    bindAs<TaxData_RC59_e>();
}

void TaxForm_RC59_e_tab1::onCopyPref()
{
    sendAs<TaxData_RC59_e>(EventRC59ESync());
}
