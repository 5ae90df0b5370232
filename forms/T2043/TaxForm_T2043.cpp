/*
 * Defines both pages of the T2043 form and ties them to TaxData_T2043.
 */
#include "forms/T2043/TaxForm_T2043.h"

#include "forms/T2043/TaxData_T2043.h"

#include "ui_TaxForm_T2043_tab1.h"
#include "ui_TaxForm_T2043_tab2.h"

DEFINE_TAX_PAGE(TaxForm_T2043_tab1, TaxData_T2043)
DEFINE_TAX_PAGE(TaxForm_T2043_tab2, TaxData_T2043)
