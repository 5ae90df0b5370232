/*
 * Defines the one page of the T5004 over TaxData_T5004.
 */
#include "forms/T5004/TaxForm_T5004.h"

#include "forms/T5004/TaxData_T5004.h"

#include "ui_TaxForm_T5004_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T5004_tab1, TaxData_T5004)
