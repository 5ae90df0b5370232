/*
 * Declares the page that getUIPages() of Schedule 12 creates.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_Sch12_MultigHomeReno_tab1)
