/*
 * Defines the schedule's single page and ties it to its data class.
 */
#include "forms/Sch12_MultigHomeReno/TaxForm_Sch12_MultigHomeReno.h"

#include "forms/Sch12_MultigHomeReno/TaxData_Sch12_MultigHomeReno.h"

#include "ui_TaxForm_Sch12_MultigHomeReno_tab1.h"

DEFINE_TAX_PAGE(TaxForm_Sch12_MultigHomeReno_tab1, TaxData_Sch12_MultigHomeReno)
