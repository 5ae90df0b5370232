/*
 * Declares the page of the RC59 form and its copy button's slot.
 */
#pragma once

#include "library/Pages.h"

class Ui_TaxForm_RC59_e_tab1;

class DALVENN_EXPORT TaxForm_RC59_e_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_RC59_e_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC59_e_tab1() override;

    void AssociateFormData() override;

public slots:
    void onCopyPref();

private:
    /* Needs the complete type when destroyed, hence the destructor in the source file. */
    std::unique_ptr<Ui_TaxForm_RC59_e_tab1> ui;
};
