/*
 * Declares the one T5004 page, which TaxData_T5004::getUIPages appends.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T5004_tab1)
