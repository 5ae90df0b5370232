/*
 * Defines the schedule's single page and ties it to TaxData_T1248SchD.
 */
#include "forms/T1248SchD/TaxForm_T1248SchD.h"

#include "forms/T1248SchD/TaxData_T1248SchD.h"

#include "ui_TaxForm_T1248SchD_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T1248SchD_tab1, TaxData_T1248SchD)
