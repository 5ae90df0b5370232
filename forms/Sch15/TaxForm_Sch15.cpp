/*
 * Defines both pages of Schedule 15 over the same data class.
 */
#include "forms/Sch15/TaxForm_Sch15.h"

#include "forms/Sch15/TaxData_Sch15.h"

#include "ui_TaxForm_Sch15_tab1.h"
#include "ui_TaxForm_Sch15_tab2.h"

DEFINE_TAX_PAGE(TaxForm_Sch15_tab1, TaxData_Sch15)
DEFINE_TAX_PAGE(TaxForm_Sch15_tab2, TaxData_Sch15)
