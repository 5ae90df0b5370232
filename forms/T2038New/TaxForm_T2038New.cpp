/*
 * Defines the three tab pages of the T2038New form and ties each one to the data class
 * TaxData_T2038New.
 */
#include "forms/T2038New/TaxForm_T2038New.h"

#include "forms/T2038New/TaxData_T2038New.h"

#include "ui_TaxForm_T2038New_tab1.h"
#include "ui_TaxForm_T2038New_tab2.h"
#include "ui_TaxForm_T2038New_tab3.h"

DEFINE_TAX_PAGE(TaxForm_T2038New_tab1, TaxData_T2038New)
DEFINE_TAX_PAGE(TaxForm_T2038New_tab2, TaxData_T2038New)
DEFINE_TAX_PAGE(TaxForm_T2038New_tab3, TaxData_T2038New)
