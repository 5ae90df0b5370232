/*
 * Defines the single T2205 page and ties it to CTaxData_T2205.
 */
#include "forms/T2205/TaxForm_T2205.h"

#include "forms/T2205/CTaxData_T2205.h"

#include "ui_TaxForm_T2205_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T2205_tab1, CTaxData_T2205)
