/*
 * Declares the two pages on which the T2043 form is shown.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T2043_tab1)
DECLARE_TAX_PAGE(TaxForm_T2043_tab2)
