/*
 * Defines the single T2039 page and ties it to TaxData_T2039.
 */
#include "forms/T2039/TaxForm_T2039.h"

#include "forms/T2039/TaxData_T2039.h"

#include "ui_TaxForm_T2039_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T2039_tab1, TaxData_T2039)
