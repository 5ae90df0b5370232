/*
 * Declares the page that TaxData_T1172New adds to its page list.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T1172New_tab1)
