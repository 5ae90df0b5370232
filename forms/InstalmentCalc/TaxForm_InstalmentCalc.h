/*
 * Declares the two pages that the worksheet's getUIPages hands out.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_InstalmentCalc_tab1)
DECLARE_TAX_PAGE(TaxForm_InstalmentCalc_tab2)
