/*
 * Declares the two T936 page classes that getUIPages() creates, in order.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T936New_tab1)
DECLARE_TAX_PAGE(TaxForm_T936New_tab2)
