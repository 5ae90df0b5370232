/*
 * Defines the worksheet's two pages, one macro call each, with TaxData_InstalmentCalc as the form
 * behind both.
 */
#include "forms/InstalmentCalc/TaxForm_InstalmentCalc.h"

#include "forms/InstalmentCalc/TaxData_InstalmentCalc.h"

#include "ui_TaxForm_InstalmentCalc_tab1.h"
#include "ui_TaxForm_InstalmentCalc_tab2.h"

DEFINE_TAX_PAGE(TaxForm_InstalmentCalc_tab1, TaxData_InstalmentCalc)
DEFINE_TAX_PAGE(TaxForm_InstalmentCalc_tab2, TaxData_InstalmentCalc)
