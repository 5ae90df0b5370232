/*
 * Defines both pages of the T936 form and binds each to TaxData_T936New.
 */
#include "forms/T936New/TaxForm_T936New.h"

#include "forms/T936New/TaxData_T936New.h"

#include "ui_TaxForm_T936New_tab1.h"
#include "ui_TaxForm_T936New_tab2.h"

DEFINE_TAX_PAGE(TaxForm_T936New_tab1, TaxData_T936New)
DEFINE_TAX_PAGE(TaxForm_T936New_tab2, TaxData_T936New)
