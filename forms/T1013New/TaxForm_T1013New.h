#pragma once

#include "library/Pages.h"

class Ui_TaxForm_T1013New_tab1;

/// Its button's event goes to the parent that it was built with, not to the event receiver.
class DALVENN_EXPORT TaxForm_T1013New_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1013New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1013New_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1013New_tab1() override;

    void AssociateFormData() override;

private slots:
    void on_btnCOPY_T1013_CONFIG1_clicked();

private:
    std::unique_ptr<Ui_TaxForm_T1013New_tab1> ui;
    QPointer<QWidget> m_savedParent; // a host may move the page into a scroll area afterwards
};
