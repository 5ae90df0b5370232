#pragma once

#include "library/Pages.h"

class TaxData_T183New;
class Ui_TaxForm_T183New_tab1;

class DALVENN_EXPORT TaxForm_T183New_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T183New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    /// The e-signature buttons of a page built by name do nothing, and its setup button has no border.
    TaxForm_T183New_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T183New_tab1() override;

    void AssociateFormData() override;

private slots:
    void on_btnT183_GEN_DOC_NUM_clicked();
    void on_btnT183_GEN_DOC_NUM2_clicked();
    void on_btnT183_GEN_DOC_NUM3_clicked();
    void on_btnT183_NOA_SETUP_clicked();
    void OnClickedReqESign();
    void OnClickedGetESignTime();

private:
    void generateControlNumber(QString (*compose)(const TaxData_T183New& form));
    void showChange();

    std::unique_ptr<Ui_TaxForm_T183New_tab1> ui;
};
