/*
 * Computes the air quality improvement credit from up to six locations, checks the result and
 * files it. Calculate01 runs three steps over the form's fields: the location rows give the totals
 * 67085 to 67087, the credit starts from 67086, and the entities' percentages are summed on their
 * own. Validate and WriteNetfile recalculate nothing; they read the fields as they stand, so
 * Calculate01 has to run after the last change of input.
 */
#include "forms/T2039/TaxData_T2039.h"

#include "forms/T2039/TaxForm_T2039.h"
#include "framework/fields/Numbers.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"
#include "library/Validation.h"

#include <array>

namespace {

constexpr ENUMTYPE_FORM formIdentifier{199};

constexpr double locationLimit = 10000; // for all who claim for the location
constexpr double yearlyLimit = 50000;   // for all locations of all affiliated entities
constexpr double creditRate = 0.25;

/// Columns 2 to 7 of one location.
struct Location
{
    // References to the form's own fields, so writing through a Location changes the form even
    // when the Location is const.
    CFloatField& expenditures;
    CFloatField& assistance;
    CFloatField& net;
    CFloatField& claimedByOthers;
    CFloatField& room;
    CFloatField& remaining;
};

CString cannotBeGreater(const char* field, double limit, const char* unit = "")
{
    return QStringLiteral("The %1 cannot be greater %2%3.").arg(field, unit, formatAmount(limit, 1));
}

} // namespace

TaxData_T2039::TaxData_T2039() : CTaxData_Form(formIdentifier) {}

TaxData_T2039::~TaxData_T2039() = default;

int TaxData_T2039::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2039_tab1>(pages, this, parent);
}

int TaxData_T2039::Calculate01()
{
    // Has to come first: calculateCredit reads the total 67086 that this call rebuilds.
    calculateLocations();
    calculateCredit();
    calculateAgreement();
    return 0;
}

/// Part 1.
void TaxData_T2039::calculateLocations()
{
#define LOCATION(n)                                                  \
    Location{fld_LocExp_##n,       fld_LocAssis_##n, fld_NetExp_##n, \
             fld_OtherClaimed_##n, fld_10Kminus_##n, fld_RemainingExp_##n},
    const std::array locations = { TAX_ROWS(1, 6, LOCATION) };
#undef LOCATION

    fld_67085 = 0;
    fld_67087 = 0;
    fld_67086 = 0;
    for (const Location& location : locations) {
        // With 14,000 spent and 1,000 of assistance, 13,000 is cut to 10,000; if others claim
        // 4,000, the room is 6,000 and so is the remaining amount.
        location.net = lesserOf(notBelowZero(location.expenditures - location.assistance), locationLimit);
        location.room = notBelowZero(locationLimit - location.claimedByOthers);
        location.remaining = lesserOf(location.net, location.room);

        fld_67085 = fld_67085 + location.net;
        // Added uncapped: 12,000 claimed by others leaves no room, yet counts in full here.
        fld_67087 = fld_67087 + location.claimedByOthers;
        fld_67086 = fld_67086 + location.remaining;
    }
}

/// Part 2.
void TaxData_T2039::calculateCredit()
{
    fld_TotalExp = fld_67086;
    // A 40 percent share of 50,000 gives a ceiling of 20,000.
    fld_67088D = yearlyLimit / 100 * fld_67088;
    fld_VentExp = lesserOf(fld_TotalExp, fld_67088D);
    fld_VentExp_1 = fld_VentExp;
    fld_IndvCredit = creditRate * fld_VentExp_1;
    fld_AITC = fld_IndvCredit + fld_67090;
}

/// Part 3.
void TaxData_T2039::calculateAgreement()
{
#define SHARE(n) fld_Pcnt_##n,
    fld_TotalPcnt = sumOf({ TAX_ROWS(1, 10, SHARE) });
#undef SHARE
}

int TaxData_T2039::Validate(unsigned char, std::list<CString>& messages)
{
    Findings findings(messages);
    // Six locations of at most 10,000 can reach 60,000, so the cap on each one does not replace
    // this check.
    findings.addIf(exceeds(fld_67085, yearlyLimit), cannotBeGreater("field 67085", yearlyLimit, "$"));
    findings.addIf(exceeds(fld_67087, yearlyLimit), cannotBeGreater("field 67087", yearlyLimit, "$"));

    // The percentage is not checked when the taxpayer has expenditures and nobody else claims for the locations.
    // Otherwise it has to stay below 100.
    const bool claimsAlone = !isZero(fld_67085) && isZero(fld_67087);
    findings.addIf(!claimsAlone && !exceeds(100, fld_67088), cannotBeGreater("field 67088", 100));
    return findings.count();
}

void TaxData_T2039::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    NETFILE_DOLLAR_FIELD_Func(67085, fld_67085, state);
    NETFILE_DOLLAR_FIELD_Func(67086, fld_67086, state);
    NETFILE_DOLLAR_FIELD_Func(67087, fld_67087, state);
    NETFILE_DOLLARCENT_VALUE_Func(67088, fld_67088, state);
    NETFILE_DOLLARCENT_VALUE_Func(67090, fld_67090, state);
}
