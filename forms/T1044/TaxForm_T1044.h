/*
 * Declares the two T1044 tab pages through the shared page macro.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T1044_tab1)
DECLARE_TAX_PAGE(TaxForm_T1044_tab2)
