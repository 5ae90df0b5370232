/*
 * Declares the T746 form's page class through the shared page macro.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T746New_tab1)
