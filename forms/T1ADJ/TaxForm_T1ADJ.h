/*
 * Declares the T1ADJ page that CTaxData_T1ADJ::getUIPages() creates.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T1ADJ_tab1)
