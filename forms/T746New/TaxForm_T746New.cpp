/*
 * Defines the T746 form's page and binds it to TaxData_T746New.
 */
#include "forms/T746New/TaxForm_T746New.h"

#include "forms/T746New/TaxData_T746New.h"

#include "ui_TaxForm_T746New_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T746New_tab1, TaxData_T746New)
