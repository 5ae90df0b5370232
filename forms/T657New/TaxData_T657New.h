#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

// The runs of lines that the blocks of Part 3 have in common. The table of blocks() gives each line its role.
#define AVAILABLE_FIELDS(block)              \
    TAX_FIELD(fld_##block##_fldk, amount()); \
    TAX_FIELD(fld_##block##_GainAvail, calculated())

#define TOTAL_FIELDS(block)                        \
    TAX_FIELD(fld_##block##_amt1_a, calculated()); \
    TAX_FIELD(fld_##block##_amt1, calculated())

#define RESULT_FIELDS(block)                           \
    TAX_FIELD(fld_##block##_amt2, calculated());       \
    TAX_FIELD(fld_##block##_LastResult, calculated()); \
    TAX_FIELD(fld_##block##_result, calculated())

#define BOX_30_FIELDS(box, gains)              \
    TAX_FIELD(fld_##box, amount());            \
    TAX_FIELD(fld_##box##_gain, calculated()); \
    TAX_FIELD(fld_##gains##_gain, calculated())

// Whole blocks. `box30` is the block's BOX_30_FIELDS, or NO_BOX_30.
#define NO_BOX_30 static_assert(true)

#define YEARLY_FIELDS(block, box30)                 \
    AVAILABLE_FIELDS(block);                        \
    TAX_FIELD(fld_##block##_T2017_LineB, amount()); \
    TAX_FIELD(fld_##block##_T2017_LineD, amount()); \
    TOTAL_FIELDS(block);                            \
    box30;                                          \
    RESULT_FIELDS(block)

#define FARM_FIELDS(block, box30)                      \
    AVAILABLE_FIELDS(block);                           \
    TAX_FIELD(fld_##block##_T2017_LineB, amount());    \
    TAX_FIELD(fld_##block##_amt1, calculated());       \
    box30;                                             \
    TAX_FIELD(fld_##block##_amt2, calculated());       \
    TAX_FIELD(fld_##block##_LastResult, calculated()); \
    TAX_FIELD(fld_##block##_amt3, calculated());       \
    TAX_FIELD(fld_##block##_result, calculated())

/// T657, the capital gains deduction on qualified farm or fishing property (QFFP) and qualified small business
/// corporation shares. It checks and files nothing itself: its claim goes on line 25400 of the return.
class DALVENN_EXPORT TaxData_T657New : public CTaxData_Form
{
public:
    TaxData_T657New();
    ~TaxData_T657New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;

    /// The whole form. The host first sets fld_FromT2017 and the amounts of other forms, below.
    int Calculate01();

    // Part 1, the annual gains limit. The numbers in names and identifiers are not always those of the printed lines.
    TAX_FIELD(fld_FromSch3, amount());      // line 1
    TAX_FIELD(fld_FromT2017, calculated()); // line 2, from the host
    TAX_FIELD(fld_3, calculated(3));
    TAX_FIELD(fld_4, calculated(4));
    TAX_FIELD(fld_5, amount(5));
    TAX_FIELD(fld_line176S3, amount());
    TAX_FIELD(fld_derived_line176S3, calculated()); // line 6
    TAX_FIELD(fld_line5minusline6, calculated());   // line 7
    TAX_FIELD(fld_EglTaxCapGain, calculated());     // line 8
    TAX_FIELD(fld_Line25300, amount());             // line 9
    TAX_FIELD(fld_9b, amount());                    // line 10
    TAX_FIELD(fld_9, calculated(9));                // line 11
    TAX_FIELD(fld_Line21700, amount());             // line 12
    TAX_FIELD(fld_11, calculated(11));              // line 13
    TAX_FIELD(fld_AnualGainLimit, calculated());    // line 14

    // Part 2, the cumulative gains limit
    TAX_FIELD(fld_13, amount(13));                 // line 15
    TAX_FIELD(fld_14, amount(14));                 // line 16
    TAX_FIELD(fld_15, amount(15));                 // line 17
    TAX_FIELD(fld_16, amount(16));                 // line 18
    TAX_FIELD(fld_17, amount(17));                 // line 19
    TAX_FIELD(fld_18, amount(18));                 // line 20
    TAX_FIELD(fld_taxcapitalgain_y2001, amount()); // line 21
    TAX_FIELD(fld_CapGainTo2014, amount());        // line 22, the gains from 2002 on
    TAX_FIELD(fld_CumElgTaxCapGain, calculated()); // line 23
    TAX_FIELD(fld_21, amount(21));                 // line 24
    TAX_FIELD(fld_22, amount(22));                 // line 25
    TAX_FIELD(fld_23, amount(23));                 // line 26
    TAX_FIELD(fld_24, calculated(24));             // line 27
    TAX_FIELD(fld_LineCT936, amount());            // line 28
    TAX_FIELD(fld_26, amount(26));                 // line 29
    TAX_FIELD(fld_27, calculated(27));             // line 30
    TAX_FIELD(fld_CumGainLimit, calculated());     // line 31

    // Whether each block of Part 3 applies
    TAX_FIELD(fld_bPart3a, choice());
    TAX_FIELD(fld_bPart3b, choice());
    TAX_FIELD(fld_bPart3c, choice());
    TAX_FIELD(fld_bPart3d, choice());
    TAX_FIELD(fld_bPart3e, choice());
    TAX_FIELD(fld_bPart3f, choice());
    TAX_FIELD(fld_bPart3g, choice());
    TAX_FIELD(fld_bPart3h, choice());
    TAX_FIELD(fld_bPart3i, choice());
    TAX_FIELD(fld_bPart3j, choice());
    TAX_FIELD(fld_bPart3k, choice());
    TAX_FIELD(fld_bPart3l, choice());
    TAX_FIELD(fld_bPart3m, choice());
    TAX_FIELD(fld_bPart3n, choice());
    TAX_FIELD(fld_bPart3o, choice());
    TAX_FIELD(fld_bPart3p, choice());
    TAX_FIELD(fld_bPart3q, choice());
    TAX_FIELD(fld_bPart3y, choice()); // 3r
    TAX_FIELD(fld_bPart3z, choice()); // 3s

    // Part 3a
    AVAILABLE_FIELDS(in2014);
    TAX_FIELD(fld_in2014_T2017_LineA, amount());
    TAX_FIELD(fld_in2014_T2017_LineD, amount());
    TOTAL_FIELDS(in2014);
    TAX_FIELD(fld_in2014_amt2, calculated());

    // Part 3b
    AVAILABLE_FIELDS(in2015);
    TAX_FIELD(fld_in2015_T2017_LineC, amount());
    TAX_FIELD(fld_in2015_T2017_LineD, amount());
    TOTAL_FIELDS(in2015);
    RESULT_FIELDS(in2015);

    // Parts 3c to 3q
    FARM_FIELDS(20150420, NO_BOX_30);
    YEARLY_FIELDS(in2016, NO_BOX_30);
    FARM_FIELDS(QFFP2016, NO_BOX_30);
    YEARLY_FIELDS(in2017, NO_BOX_30);
    FARM_FIELDS(QFFP2017, NO_BOX_30);
    YEARLY_FIELDS(in2018, NO_BOX_30);
    FARM_FIELDS(QFFP2018, NO_BOX_30);
    YEARLY_FIELDS(in2019, BOX_30_FIELDS(t3box30_in2019, 2019));
    FARM_FIELDS(QFFP2019, BOX_30_FIELDS(QFFPt3box30_in2019, QFFP2019));
    YEARLY_FIELDS(in2020, BOX_30_FIELDS(t3box30_in2020, 2020));
    FARM_FIELDS(QFFP2020, BOX_30_FIELDS(QFFPt3box30_in2020, QFFP2020));
    YEARLY_FIELDS(in2021, BOX_30_FIELDS(t3box30_in2021, 2021));
    FARM_FIELDS(QFFP2021, BOX_30_FIELDS(QFFPt3box30_in2021, QFFP2021));
    YEARLY_FIELDS(in2022, BOX_30_FIELDS(t3box30_in2022, 2022));
    FARM_FIELDS(QFFP2022, BOX_30_FIELDS(QFFPt3box30_in2022, QFFP2022));

    // Part 3r
    AVAILABLE_FIELDS(latest);
    TAX_FIELD(fld_latest_F107S3, amount());
    TAX_FIELD(fld_latest_F110S3, amount());
    TAX_FIELD(fld_latest_F124S3, amount());
    TAX_FIELD(fld_latest_T2017_LineB, amount());
    TAX_FIELD(fld_latest_T2017_LineD, amount());
    TOTAL_FIELDS(latest);
    RESULT_FIELDS(latest);

    // Part 3s
    AVAILABLE_FIELDS(QFFPLatest);
    TAX_FIELD(fld_QFFPLatest_F110S3, amount());
    TAX_FIELD(fld_QFFPLatest_F124S3, amount());
    TAX_FIELD(fld_QFFPLatest_T2017_LineB, amount());
    TOTAL_FIELDS(QFFPLatest);
    RESULT_FIELDS(QFFPLatest);

    // The claim for line 25400 of the return
    TAX_FIELD(fld_CapGainDeduction_Final, amount());
    TAX_FIELD(fld_Overwrite_Final, clearedAtNewYear(checkBox()));

    // Chart 2, the deductions of previous years
    TAX_FIELD(fld_a, amount());
    TAX_FIELD(fld_b, amount());
    TAX_FIELD(fld_c, calculated());
    TAX_FIELD(fld_d, amount());
    TAX_FIELD(fld_e, calculated());
    TAX_FIELD(fld_f, amount());
    TAX_FIELD(fld_g, calculated());
    TAX_FIELD(fld_h, amount());
    TAX_FIELD(fld_i, amount());
    TAX_FIELD(fld_j, amount());
    TAX_FIELD(fld_k, calculated());

    // Amounts of Form T2017 and Schedule 3, which the host sets and the blocks copy. They are not saved.
    double t2017Line3 = 0;
    double t2017Line6 = 0;
    double t2017Line7 = 0;
    double t2017Line11 = 0;
    double sch3Line10700 = 0;
    double sch3Line11000 = 0;
    double sch3Line12400 = 0;

private:
    struct Block;

    void defaultAnswers();
    void calculatePreviousDeductions();
    void calculateAnnualGainsLimit();
    void calculateCumulativeGainsLimit();
    std::vector<Block> blocks();
    void calculateBlocks();
    void calculateClaim();
};

#undef AVAILABLE_FIELDS
#undef TOTAL_FIELDS
#undef RESULT_FIELDS
#undef BOX_30_FIELDS
#undef NO_BOX_30
#undef YEARLY_FIELDS
#undef FARM_FIELDS
