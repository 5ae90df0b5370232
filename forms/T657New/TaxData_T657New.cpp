#include "forms/T657New/TaxData_T657New.h"

#include "forms/T657New/TaxForm_T657New.h"
#include "library/Amounts.h"

#include <optional>

namespace {

constexpr ENUMTYPE_FORM formIdentifier{40};

constexpr int yes = 0;
constexpr int no = 1;

constexpr double inclusionRate = 0.5;
constexpr double maximumLossesOf1985 = 2'000;
// Each yearly block has a maximum of its own, in the table of blocks(). The pages print them all.
constexpr double farmMaximum = 500'000;
// The highest of the maxima. A gain that counts in two blocks must not take a claim past it.
constexpr double lifetimeMaximum = farmMaximum;

// Gains were 2/3 taxable in 1988 and 1989, and 3/4 in the 1990s and on eligible capital property. Taking off a quarter
// or a third restates the deductions of those years at one half.
constexpr double twoThirdsAdjustment = 0.25;
constexpr double threeQuartersDivisor = 3;

/// A yearly block covers all qualified property of one year. The farm block after it covers the farm or fishing
/// property alone, whose maximum is higher.
enum class BlockKind { Yearly, Farm };

/// The lines of a block. Those that some blocks lack are pointers.
struct BlockLines
{
    CFloatField& previousDeductions;
    CFloatField& available;
    CFloatField& taxableHalf;
    CFloatField& deductible;
    CFloatField* sourceTotal = nullptr;
    CFloatField* carried = nullptr;
    CFloatField* result = nullptr;
    CFloatField* subtotal = nullptr;
};

/// A line that copies an amount of another form.
struct Source
{
    CFloatField& line;
    double amount;
};

/// Gains of the block's year that a trust reports in box 30 of a T3 slip.
struct Box30Lines
{
    const CFloatField& amount;
    CFloatField& half;
    CFloatField& eligibleGains;
};

} // namespace

/// One of Parts 3a to 3s.
struct TaxData_T657New::Block
{
    CIntField& answer;
    double maximum;
    BlockKind kind;
    BlockLines lines;
    std::vector<Source> sources;
    std::optional<Box30Lines> box30 = std::nullopt;

    bool applies() const { return answer == yes; }
    /// Returns the block's result.
    double calculate(double previousDeductions, double carried) const;
    /// Returns the gains that the block's deduction may be claimed against.
    double calculateGains() const;
};

TaxData_T657New::TaxData_T657New() : CTaxData_Form(formIdentifier) {}

TaxData_T657New::~TaxData_T657New() = default;

int TaxData_T657New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T657New_tab1, TaxForm_T657New_tab2, TaxForm_T657New_tab3, TaxForm_T657New_tab4,
                       TaxForm_T657New_tab5, TaxForm_T657New_tab6, TaxForm_T657New_tab7, TaxForm_T657New_tab8,
                       TaxForm_T657New_tab9, TaxForm_T657New_tab10, TaxForm_T657New_tab11, TaxForm_T657New_tab12,
                       TaxForm_T657New_tab13, TaxForm_T657New_tab14, TaxForm_T657New_tab15, TaxForm_T657New_tab16,
                       TaxForm_T657New_tab17, TaxForm_T657New_tab18, TaxForm_T657New_tab19, TaxForm_T657New_tab20,
                       TaxForm_T657New_tab21>(pages, this, parent);
}

int TaxData_T657New::Calculate01()
{
    defaultAnswers();
    calculatePreviousDeductions();
    calculateAnnualGainsLimit();
    calculateCumulativeGainsLimit();
    calculateBlocks();
    calculateClaim();
    return 0;
}

/// The questions on 2021 and later, and on the farm property of 2020, stay open until they are answered.
void TaxData_T657New::defaultAnswers()
{
    for (CIntField* answer : {&fld_bPart3a, &fld_bPart3b, &fld_bPart3c, &fld_bPart3d, &fld_bPart3e, &fld_bPart3f,
                              &fld_bPart3g, &fld_bPart3h, &fld_bPart3i, &fld_bPart3j, &fld_bPart3k, &fld_bPart3l}) {
        if (*answer < 0)
            *answer = no;
    }
}

/// Chart 2.
void TaxData_T657New::calculatePreviousDeductions()
{
    fld_b = notBelowZero(fld_b);
    fld_c = fld_b * twoThirdsAdjustment;
    fld_e = fld_d / threeQuartersDivisor;
    fld_g = fld_f / threeQuartersDivisor;
    fld_k = fld_a + fld_b - fld_c + fld_d - fld_e + fld_f - fld_g + fld_h - fld_i + fld_j;
}

/// Part 1.
void TaxData_T657New::calculateAnnualGainsLimit()
{
    fld_3 = fld_FromSch3 + fld_FromT2017;
    fld_4 = inclusionRate * fld_3;
    fld_derived_line176S3 = inclusionRate * fld_line176S3;
    fld_line5minusline6 = fld_5 - fld_derived_line176S3;
    fld_EglTaxCapGain = lesserOf(fld_4, fld_line5minusline6); // line 8

    fld_9 = notBelowZero(fld_Line25300 - fld_9b); // line 11
    fld_11 = fld_9 + fld_Line21700;               // line 13
    fld_AnualGainLimit = notBelowZero(fld_EglTaxCapGain - fld_11);
}

/// Part 2.
void TaxData_T657New::calculateCumulativeGainsLimit()
{
    // Line 22 takes in the tax year, so it is at least line 8. It is an entry, and is never lowered again.
    fld_CapGainTo2014 = greaterOf(fld_CapGainTo2014, fld_EglTaxCapGain);
    fld_CumElgTaxCapGain =
        fld_13 + fld_14 + fld_15 + fld_16 + fld_17 + fld_18 + fld_taxcapitalgain_y2001 + fld_CapGainTo2014;

    fld_21 = lesserOf(fld_21, maximumLossesOf1985);                      // line 24
    fld_24 = fld_11;                                                     // line 27
    fld_27 = fld_21 + fld_22 + fld_23 + fld_24 + fld_LineCT936 + fld_26; // line 30
    fld_CumGainLimit = notBelowZero(fld_CumElgTaxCapGain - fld_27);
}

/// Part 3, in the form's order.
std::vector<TaxData_T657New::Block> TaxData_T657New::blocks()
{
    constexpr BlockKind yearly = BlockKind::Yearly;
    constexpr BlockKind farm = BlockKind::Farm;

    // clang-format off
#define COMMON(b) fld_##b##_fldk, fld_##b##_GainAvail, fld_##b##_amt1, fld_##b##_amt2
#define WITH_TOTAL(b) {COMMON(b), &fld_##b##_amt1_a, &fld_##b##_LastResult, &fld_##b##_result}
#define WITH_SUBTOTAL(b) {COMMON(b), nullptr, &fld_##b##_LastResult, &fld_##b##_result, &fld_##b##_amt3}
#define LINE_6(b) {fld_##b##_T2017_LineB, t2017Line6}
#define LINE_11(b) {fld_##b##_T2017_LineD, t2017Line11}
#define YEARLY(b) yearly, WITH_TOTAL(b), {LINE_6(b), LINE_11(b)}
#define FARM(b) farm, WITH_SUBTOTAL(b), {LINE_6(b)}
#define BOX_30(box, gains) Box30Lines{fld_##box, fld_##box##_gain, fld_##gains##_gain}
    return {
        {fld_bPart3a, 400'000,     yearly, {COMMON(in2014), &fld_in2014_amt1_a},
                                   {{fld_in2014_T2017_LineA, t2017Line3}, LINE_11(in2014)}},
        {fld_bPart3b, 406'800,     yearly, WITH_TOTAL(in2015),
                                   {{fld_in2015_T2017_LineC, t2017Line7}, LINE_11(in2015)}},
        {fld_bPart3c, farmMaximum, FARM(20150420)},
        {fld_bPart3d, 412'088,     YEARLY(in2016)},
        {fld_bPart3e, farmMaximum, FARM(QFFP2016)},
        {fld_bPart3f, 417'858,     YEARLY(in2017)},
        {fld_bPart3g, farmMaximum, FARM(QFFP2017)},
        {fld_bPart3h, 424'126,     YEARLY(in2018)},
        {fld_bPart3i, farmMaximum, FARM(QFFP2018)},
        {fld_bPart3j, 433'456,     YEARLY(in2019), BOX_30(t3box30_in2019, 2019)},
        {fld_bPart3k, farmMaximum, FARM(QFFP2019), BOX_30(QFFPt3box30_in2019, QFFP2019)},
        {fld_bPart3l, 441'692,     YEARLY(in2020), BOX_30(t3box30_in2020, 2020)},
        {fld_bPart3m, farmMaximum, FARM(QFFP2020), BOX_30(QFFPt3box30_in2020, QFFP2020)},
        {fld_bPart3n, 446'109,     YEARLY(in2021), BOX_30(t3box30_in2021, 2021)},
        {fld_bPart3o, farmMaximum, FARM(QFFP2021), BOX_30(QFFPt3box30_in2021, QFFP2021)},
        {fld_bPart3p, 456'815,     YEARLY(in2022), BOX_30(t3box30_in2022, 2022)},
        {fld_bPart3q, farmMaximum, FARM(QFFP2022), BOX_30(QFFPt3box30_in2022, QFFP2022)},
        // The latest year. This maximum is that of 2023.
        {fld_bPart3y, 485'595,     yearly, WITH_TOTAL(latest),
                                   {{fld_latest_F107S3, sch3Line10700}, {fld_latest_F110S3, sch3Line11000},
                                    {fld_latest_F124S3, sch3Line12400}, LINE_6(latest), LINE_11(latest)}},
        {fld_bPart3z, farmMaximum, farm, WITH_TOTAL(QFFPLatest),
                                   {{fld_QFFPLatest_F110S3, sch3Line11000}, {fld_QFFPLatest_F124S3, sch3Line12400},
                                    LINE_6(QFFPLatest)}},
    };
#undef COMMON
#undef WITH_TOTAL
#undef WITH_SUBTOTAL
#undef LINE_6
#undef LINE_11
#undef YEARLY
#undef FARM
#undef BOX_30
    // clang-format on
}

/// A yearly block builds on the last block that applied, and a farm block on the yearly block before it.
void TaxData_T657New::calculateBlocks()
{
    double runningResult = 0;
    double yearlyResult = 0;
    double yearlyAvailable = 0;
    for (const Block& block : blocks()) {
        double result = 0;
        if (block.kind == BlockKind::Yearly) {
            result = block.calculate(fld_k, runningResult);
            yearlyResult = result;
            yearlyAvailable = block.lines.available;
        } else {
            // The higher maximum is open only to a taxpayer who can use up the year's own.
            // The answer stays No until it is given again.
            if (exceeds(yearlyAvailable, fld_AnualGainLimit) || exceeds(yearlyAvailable, fld_CumGainLimit) ||
                exceeds(yearlyAvailable, yearlyResult))
                block.answer = no;
            result = block.calculate(fld_k, yearlyResult);
        }
        if (block.applies())
            runningResult = result;
    }
}

double TaxData_T657New::Block::calculate(double previousDeductions, double carried) const
{
    lines.previousDeductions = applies() ? previousDeductions : 0;
    lines.available = applies() ? notBelowZero(maximum - previousDeductions) : 0;
    const double gains = calculateGains();
    lines.deductible = lesserOf(lines.available, gains);
    if (!lines.result)
        return lines.deductible; // the first block has nothing to build on

    *lines.carried = carried;
    double result = carried + lines.deductible;
    if (lines.subtotal) {
        *lines.subtotal = result;
        result = lesserOf(gains, result);
    }
    *lines.result = notBelowZero(result);
    return *lines.result;
}

double TaxData_T657New::Block::calculateGains() const
{
    double total = 0;
    for (const Source& source : sources) {
        source.line = applies() ? source.amount : 0;
        total += source.line;
    }
    // The form asks for "0 if negative" of a total, but not of a single source.
    if (lines.sourceTotal) {
        total = notBelowZero(total);
        *lines.sourceTotal = total;
    }
    lines.taxableHalf = inclusionRate * total;
    if (!box30)
        return lines.taxableHalf;

    // The box 30 amount is the user's entry, and is kept whatever the answer.
    box30->half = inclusionRate * box30->amount;
    box30->eligibleGains = lines.taxableHalf + box30->half;
    return box30->eligibleGains;
}

/// A taxpayer may claim less than Part 3 allows, but never more, nor more than either gains limit, nor more than is
/// left of the lifetime maximum after the deductions of earlier years (line k of Chart 2).
void TaxData_T657New::calculateClaim()
{
    const double allowed = lesserOf(fld_QFFPLatest_result, lesserOf(fld_AnualGainLimit, fld_CumGainLimit));
    const double claimed = fld_Overwrite_Final ? lesserOf(fld_CapGainDeduction_Final, allowed) : allowed;
    const double unused = notBelowZero(lifetimeMaximum - fld_k);
    fld_CapGainDeduction_Final = notBelowZero(lesserOf(claimed, unused));
}
