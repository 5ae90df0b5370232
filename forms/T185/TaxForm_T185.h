/*
 * Declares the T185 page that TaxData_T185::getUIPages() creates.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T185_tab1)
