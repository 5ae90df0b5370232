/*
 * Defines the two T1044 tab pages, both working on TaxData_T1044.
 */
#include "forms/T1044/TaxForm_T1044.h"

#include "forms/T1044/TaxData_T1044.h"

#include "ui_TaxForm_T1044_tab1.h"
#include "ui_TaxForm_T1044_tab2.h"

DEFINE_TAX_PAGE(TaxForm_T1044_tab1, TaxData_T1044)
DEFINE_TAX_PAGE(TaxForm_T1044_tab2, TaxData_T1044)
