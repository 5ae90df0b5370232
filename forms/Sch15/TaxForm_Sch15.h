/*
 * Declares the two pages that Schedule 15's getUIPages() creates.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_Sch15_tab1)
DECLARE_TAX_PAGE(TaxForm_Sch15_tab2)
