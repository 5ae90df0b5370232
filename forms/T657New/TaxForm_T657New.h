#pragma once

#include "library/Pages.h"

DECLARE_TAX_PAGE(TaxForm_T657New_tab1)  // Parts 1 and 2
DECLARE_TAX_PAGE(TaxForm_T657New_tab2)  // the questions
DECLARE_TAX_PAGE(TaxForm_T657New_tab3)  // Part 3a
DECLARE_TAX_PAGE(TaxForm_T657New_tab4)  // Part 3b
DECLARE_TAX_PAGE(TaxForm_T657New_tab5)  // Part 3c
DECLARE_TAX_PAGE(TaxForm_T657New_tab6)  // Part 3d
DECLARE_TAX_PAGE(TaxForm_T657New_tab7)  // Part 3e
DECLARE_TAX_PAGE(TaxForm_T657New_tab8)  // Part 3f
DECLARE_TAX_PAGE(TaxForm_T657New_tab9)  // Part 3g
DECLARE_TAX_PAGE(TaxForm_T657New_tab10) // Part 3h
DECLARE_TAX_PAGE(TaxForm_T657New_tab11) // Part 3i
DECLARE_TAX_PAGE(TaxForm_T657New_tab12) // Part 3j
DECLARE_TAX_PAGE(TaxForm_T657New_tab13) // Part 3k
DECLARE_TAX_PAGE(TaxForm_T657New_tab14) // Part 3l
DECLARE_TAX_PAGE(TaxForm_T657New_tab15) // Part 3m
DECLARE_TAX_PAGE(TaxForm_T657New_tab16) // Part 3n
DECLARE_TAX_PAGE(TaxForm_T657New_tab17) // Part 3o
DECLARE_TAX_PAGE(TaxForm_T657New_tab18) // Part 3p
DECLARE_TAX_PAGE(TaxForm_T657New_tab19) // Part 3q
DECLARE_TAX_PAGE(TaxForm_T657New_tab20) // Part 3r
DECLARE_TAX_PAGE(TaxForm_T657New_tab21) // Part 3s, the claim and Chart 2
