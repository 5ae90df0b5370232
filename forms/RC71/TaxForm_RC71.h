#pragma once

#include "library/Pages.h"

class Ui_TaxForm_RC71_tab1;

class DALVENN_EXPORT TaxForm_RC71_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_RC71_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    /// The e-signature buttons of a page built by name do nothing.
    TaxForm_RC71_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_RC71_tab1() override;

    void AssociateFormData() override;

private slots:
    void OnClickedReqESign();
    void OnClickedGetESignTime();

private:
    std::unique_ptr<Ui_TaxForm_RC71_tab1> ui;
};
