/*
 * Declares the three tab pages that display the T2038New form.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T2038New_tab1)
DECLARE_TAX_PAGE(TaxForm_T2038New_tab2)
DECLARE_TAX_PAGE(TaxForm_T2038New_tab3)
