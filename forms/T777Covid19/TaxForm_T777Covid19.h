/*
 * Declares the T777S page class that getUIPages() creates for the form.
 */
#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T777Covid19_tab1)
