/*
 * Declares the page that TaxData_T1212New adds to its page list.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T1212New_tab1)
