/*
 * Defines the eight pages of the T3010, all over the same data class, TaxData_T3010.
 */
#include "forms/T3010/TaxForm_T3010.h"

#include "forms/T3010/TaxData_T3010.h"

#include "ui_TaxForm_T3010_tab1.h"
#include "ui_TaxForm_T3010_tab2.h"
#include "ui_TaxForm_T3010_tab3.h"
#include "ui_TaxForm_T3010_tab4.h"
#include "ui_TaxForm_T3010_tab5.h"
#include "ui_TaxForm_T3010_tab6.h"
#include "ui_TaxForm_T3010_tab7.h"
#include "ui_TaxForm_T3010_tab8.h"

// Each page name matches one of the ui headers included above, so a new tab needs its include as
// well as its line here.
DEFINE_TAX_PAGE(TaxForm_T3010_tab1, TaxData_T3010)
DEFINE_TAX_PAGE(TaxForm_T3010_tab2, TaxData_T3010)
DEFINE_TAX_PAGE(TaxForm_T3010_tab3, TaxData_T3010)
DEFINE_TAX_PAGE(TaxForm_T3010_tab4, TaxData_T3010)
DEFINE_TAX_PAGE(TaxForm_T3010_tab5, TaxData_T3010)
DEFINE_TAX_PAGE(TaxForm_T3010_tab6, TaxData_T3010)
DEFINE_TAX_PAGE(TaxForm_T3010_tab7, TaxData_T3010)
DEFINE_TAX_PAGE(TaxForm_T3010_tab8, TaxData_T3010)
