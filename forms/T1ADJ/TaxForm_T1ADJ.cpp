/*
 * Defines the T1ADJ page through the shared macro, tied to CTaxData_T1ADJ.
 */
#include "forms/T1ADJ/TaxForm_T1ADJ.h"

#include "forms/T1ADJ/CTaxData_T1ADJ.h"

#include "ui_TaxForm_T1ADJ_tab1.h"

DEFINE_TAX_PAGE(TaxForm_T1ADJ_tab1, CTaxData_T1ADJ)
