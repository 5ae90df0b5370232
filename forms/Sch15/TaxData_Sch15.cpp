/*
 * Works out the year's FHSA limit, the maximum deduction, the deduction taken and the unused rest,
 * and checks and files the entries. Calculate01() passes results from step to step through the
 * fields: contributions and transfers set the annual limit, the limit sets the maximum, and the
 * maximum caps the deduction. Its order of calls therefore has to stay. WriteNetfile() sends
 * entries from 68930 to 68965 and none of the computed lines.
 */
#include "forms/Sch15/TaxData_Sch15.h"

#include "forms/Sch15/TaxForm_Sch15.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{205};

// The pages print both limits, on lines 8, 21 and 32.
constexpr double annualLimit = 8000;
constexpr double lifetimeLimit = 40000;

// The first message of Validate() names both ages.
constexpr int youngestHolder = 18;
constexpr int oldestHolder = 70;

} // namespace

TaxData_Sch15::TaxData_Sch15() : CTaxData_Form(formIdentifier) {}

TaxData_Sch15::~TaxData_Sch15() = default;

int TaxData_Sch15::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_Sch15_tab1, TaxForm_Sch15_tab2>(pages, this, parent);
}

int TaxData_Sch15::Calculate01()
{
    calculateContributions();
    calculateTransfers();
    calculateAnnualLimit();
    calculateMaximumDeduction();
    calculateDeduction();
    return 0;
}

/// Lines 3 to 7.
void TaxData_Sch15::calculateContributions()
{
    fld_AfterF68940 = notBelowZero(fld_68935 - fld_68940);
    fld_b4_F68945 = fld_AfterF68940 + fld_VarB;
    // Contributions of 8000, of which 2000 came after the withdrawal, leave 6000; with 1000 in
    // fld_VarB and 500 of designated withdrawals, 6500 is available.
    fld_ContriAvail = notBelowZero(fld_b4_F68945 - fld_68945);
}

/// Lines 13 to 22: the net transfers from RRSPs, less those that last year's limit already took up.
void TaxData_Sch15::calculateTransfers()
{
    fld_ToFHSATotal = fld_ToFHSALastY + fld_68950;
    fld_ToRRSPTotal = fld_ToRRSPLastY + fld_68955;
    fld_NetToFHSA = fld_ToFHSATotal - fld_ToRRSPTotal;

    fld_ToFHSALastY_1 = fld_ToFHSALastY;
    fld_ToRRSPLastY_1 = fld_ToRRSPLastY;
    fld_NetToFHSALastY = notBelowZero(fld_ToFHSALastY_1 - fld_ToRRSPLastY_1);
    fld_AllowedToFHSALastY = lesserOf(fld_NetToFHSALastY, annualLimit);
    fld_Line22 = fld_NetToFHSA - fld_AllowedToFHSALastY;
}

/// Lines 10 and 23 to 26: transfers use up the year's room before contributions do.
void TaxData_Sch15::calculateAnnualLimit()
{
    fld_Line10 = annualLimit + fld_CaryFwd;
    fld_Line23 = fld_Line10;
    fld_Line24 = fld_Line22;
    // Transfers of 5000 against a limit of 8000 leave 3000 for contributions. Transfers above the
    // limit leave zero, not a negative limit.
    fld_Line25 = notBelowZero(fld_Line23 - fld_Line24);
    fld_FHSALimit = lesserOf(fld_ContriAvail, fld_Line25);
}

/// Lines 27 to 37.
void TaxData_Sch15::calculateMaximumDeduction()
{
    fld_FHSALimit_1 = fld_FHSALimit;
    fld_Line29 = fld_FHSALimit_1 + fld_FHSALimitLastY;
    fld_Line31 = fld_Line29 - fld_FHSADeductionLastY;

    fld_FHSALeftover = lifetimeLimit - fld_from30;
    fld_NetToFHSA_1 = fld_NetToFHSA;
    // With 10000 deducted in earlier years and net transfers of 13000, the lifetime room is 17000.
    fld_FHSARoom = notBelowZero(fld_FHSALeftover - fld_NetToFHSA_1);

    fld_FHSAMaxDed = lesserOf(fld_Line31, fld_FHSARoom);
}

/// Lines 39 to 44.
void TaxData_Sch15::calculateDeduction()
{
    fld_Line39 = fld_AfterF68940;
    fld_Line40 = fld_UnusedFHSA + fld_Line39;
    fld_68945_1 = fld_68945;
    fld_Line42 = fld_Line40 - fld_68945_1;

    // The taxpayer may deduct less than the maximum and keep the rest for later. Line 37 is the only cap.
    const double wanted = fld_20805_overwrite ? fld_20805 : fld_FHSAMaxDed;
    fld_20805 = notBelowZero(lesserOf(wanted, fld_FHSAMaxDed));
    fld_FHSAUnused = fld_Line42 - fld_20805;
}

int TaxData_Sch15::Validate(unsigned char, std::list<CString>& messages)
{
    Findings findings(messages);
    // Ages 18 and 70 themselves pass. The age starts at 0, so this finding appears until the host
    // sets it.
    findings.addIf(iTaxPayerAge < youngestHolder || iTaxPayerAge > oldestHolder,
                   "Schedule 15 is only valid for tax payer aged between 18 and 70.");
    // Contributions made after a qualifying withdrawal presuppose that there was one.
    findings.addIf(!isZero(fld_68940) && isZero(fld_68960), "Field 68940 requires an amount in field 68960.");
    findings.addIf(exceeds(fld_68940, fld_68935), "Field 68940 cannot be greater than field 68935.");
    findings.addIf(exceeds(fld_68945, fld_68935), "Field 68945 cannot be greater than field 68935.");
    findings.addIf(exceeds(fld_68955, fld_68950), "Field 68955 cannot be greater than field 68950.");
    return findings.count();
}

void TaxData_Sch15::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    // A ticked box goes out as the value 1; for an unticked one nothing is written.
    if (fld_68930)
        NETFILE_NUMERIC_VALUE_Func(68930, 1, state);
    NETFILE_DOLLAR_FIELD_Func(68935, fld_68935, state);
    NETFILE_DOLLAR_FIELD_Func(68940, fld_68940, state);
    NETFILE_DOLLAR_FIELD_Func(68945, fld_68945, state);
    NETFILE_DOLLAR_FIELD_Func(68950, fld_68950, state);
    NETFILE_DOLLAR_FIELD_Func(68955, fld_68955, state);
    NETFILE_DOLLAR_FIELD_Func(68960, fld_68960, state);
    if (fld_68965)
        NETFILE_NUMERIC_VALUE_Func(68965, 1, state);
}
