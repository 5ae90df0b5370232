/*
 * Defines the T1212's single page and ties it to TaxData_T1212New.
 */
#include "forms/T1212New/TaxForm_T1212New.h"

#include "forms/T1212New/TaxData_T1212New.h"

#include "ui_TaxForm_T1212New_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T1212New_tab1, TaxData_T1212New)
