/*
 * Defines the T777S page and binds it to TaxData_T777Covid19.
 */
#include "forms/T777Covid19/TaxForm_T777Covid19.h"

#include "forms/T777Covid19/TaxData_T777Covid19.h"

#include "ui_TaxForm_T777Covid19_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T777Covid19_tab1, TaxData_T777Covid19)
