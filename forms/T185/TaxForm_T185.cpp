/*
 * Defines the T185 page through the shared macro, tied to TaxData_T185.
 */
#include "forms/T185/TaxForm_T185.h"

#include "forms/T185/TaxData_T185.h"

#include "ui_TaxForm_T185_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T185_tab1, TaxData_T185)
