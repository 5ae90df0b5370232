/*
 * Defines the T1172's single page and ties it to TaxData_T1172New.
 */
#include "forms/T1172New/TaxForm_T1172New.h"

#include "forms/T1172New/TaxData_T1172New.h"

#include "ui_TaxForm_T1172New_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T1172New_tab1, TaxData_T1172New)
