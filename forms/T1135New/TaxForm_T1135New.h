#pragma once

#include "library/Pages.h"

class Ui_TaxForm_T1135New_tab1;
class Ui_TaxForm_T1135New_tab3;

/// The identification, Part A, and categories 1 and 2 of Part B.
class DALVENN_EXPORT TaxForm_T1135New_tab1 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1135New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1135New_tab1(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1135New_tab1() override;

    /// Also turns two captions into links to the agency's guides.
    void AssociateFormData() override;

private:
    std::unique_ptr<Ui_TaxForm_T1135New_tab1> ui;
};

/// Categories 3 to 6.
DECLARE_TAX_PAGE(TaxForm_T1135New_tab2)

/// Category 7, the certification and the filing status, which the user can choose only if the host allowed it when
/// the page was bound.
class DALVENN_EXPORT TaxForm_T1135New_tab3 : public BaseTaxPage
{
    Q_OBJECT

public:
    TaxForm_T1135New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent);
    TaxForm_T1135New_tab3(const char* name, CTaxData_Form* form, QWidget* parent);
    ~TaxForm_T1135New_tab3() override;

    void AssociateFormData() override;

private:
    std::unique_ptr<Ui_TaxForm_T1135New_tab3> ui;
};
