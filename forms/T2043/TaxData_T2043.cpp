/*
 * Computes the fuel charge credit for farmers in eight provinces, checks the amounts and files
 * them. provincesOf gathers the form's many separate fields into one record per province, and the
 * calculations, Validate and WriteNetfile loop over these records. Calculate01 goes from the
 * eligible expenses of chart A to their allocation in chart B, then to the credits of parts 2, 4
 * and 5. Validate and WriteNetfile read the stored fields, so they depend on a Calculate01 that
 * ran after the last change of input.
 */
#include "forms/T2043/TaxData_T2043.h"

#include "forms/T2043/TaxForm_T2043.h"
#include "framework/fields/Numbers.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"
#include "library/Validation.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{193};

constexpr double paymentRate = 0.00229; // the same in every designated province; page 1 prints it
constexpr double leastEligibleExpenses = 25000;

/// Rows 1 to 9 of chart B, for one province.
struct ChartBColumn
{
    // The members stand in row order because provincesOf fills them by position; swapping two of
    // the same type would still compile and mix up the rows.
    CFloatField& income;
    CFloatField& totalIncome;
    CPercentField& incomePercent;
    CFloatField& salaries;
    CFloatField& totalSalaries;
    CPercentField& salariesPercent;
    CPercentField& totalPercent;
    CPercentField& allocatedPercent;
    CFloatField& allocatedExpenses;
};

/// The fields of one designated province.
struct Province
{
    // References into the form: a const Province still lets its fields be assigned, which is how
    // the loops below store their results. The form has to outlive the record.
    CFloatField& expenses;            // part 2
    CFloatField& credit;              // part 2
    CFloatField& income;              // part 3
    CFloatField& salaries;            // part 3
    CFloatField& multiProvinceCredit; // part 4
    CFloatField& partnershipCredit;   // part 5
    ChartBColumn chartB;
};

std::array<Province, 8> provincesOf(TaxData_T2043& form)
{
    // clang-format off
#define PROVINCE(code, expenses, income, salaries, part4, partnership)                                    \
    Province{form.fld_##expenses, form.fld_##expenses##Credit, form.fld_##income, form.fld_##salaries,    \
             form.fld_part4_##part4, form.fld_##partnership,                                              \
             {form.fld_chartB_1_##code, form.fld_chartB_2_##code, form.fld_chartB_3_##code,               \
              form.fld_chartB_4_##code, form.fld_chartB_5_##code, form.fld_chartB_6_##code,               \
              form.fld_chartB_7_##code, form.fld_chartB_8_##code, form.fld_chartB_9_##code}}
    // The order is that of the header's runs of fields, and WriteNetfile files the lines in it.
    // Part 4 names its first four fields 4A to 4D and the rest by province, hence the separate
    // argument.
    return {PROVINCE(ON, 67063, 67067, 67071, 4A, 67079),
            PROVINCE(MB, 67064, 67068, 67072, 4B, 67080),
            PROVINCE(SK, 67065, 67069, 67073, 4C, 67081),
            PROVINCE(AB, 67066, 67070, 67074, 4D, 67082),
            PROVINCE(NS, 67091, 67095, 67099, NS, 67103),
            PROVINCE(PE, 67092, 67096, 67100, PE, 67104),
            PROVINCE(NL, 67093, 67097, 67101, NL, 67105),
            PROVINCE(NB, 67094, 67098, 67102, NB, 67106)};
#undef PROVINCE
    // clang-format on
}

CString cannotBeLess(const char* total, const char* lines)
{
    return QStringLiteral("%1 cannot be less than %2.").arg(total, lines);
}

} // namespace

TaxData_T2043::TaxData_T2043() : CTaxData_Form(formIdentifier) {}

TaxData_T2043::~TaxData_T2043() = default;

int TaxData_T2043::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T2043_tab1, TaxForm_T2043_tab2>(pages, this, parent);
}

int TaxData_T2043::Calculate01()
{
    calculateEligibleExpenses();
    calculateAllocation();
    calculateOneProvinceCredit();
    summariseAllocation();
    calculateMultiProvinceCredit();
    calculateTotalCredit();
    return 0;
}

/// Chart A and part 1.
void TaxData_T2043::calculateEligibleExpenses()
{
    fld_ChartA_line5 = fld_ChartA_line2 + fld_ChartA_line3 + fld_ChartA_line4;
    // Deductions above the expenses give zero, not a negative base: 30,000 less 35,000 counts as
    // 0.
    fld_ChartA_line6 = notBelowZero(fld_ChartA_line1 - fld_ChartA_line5);
    fld_67061 = fld_ChartA_line6;
}

/// Chart B. A province's share is the average of its shares of the income and of the salaries; for a business that has
/// only one of the two, it is that share alone.
void TaxData_T2043::calculateAllocation()
{
    for (const Province& province : provincesOf(*this)) {
        const ChartBColumn& column = province.chartB;
        column.incomePercent = 100 * div(column.income, column.totalIncome, 0.0);
        column.salariesPercent = 100 * div(column.salaries, column.totalSalaries, 0.0);
        column.totalPercent = column.incomePercent + column.salariesPercent;
        // Decided on the totals in rows 2 and 5, not on the province's own amounts: a province
        // with 60 percent of the income and none of the salaries gets 30 percent if salaries were
        // paid elsewhere, but 60 percent if there were none at all.
        const bool hasBoth = exceeds(column.totalIncome, 0) && exceeds(column.totalSalaries, 0);
        column.allocatedPercent = column.totalPercent / (hasBoth ? 2 : 1);
        // At 30 percent, eligible expenses of 200,000 allocate 60,000. The result stays in chart
        // B; part 2 works from its own entered expenses.
        column.allocatedExpenses = column.allocatedPercent * fld_ChartA_line6 / 100;
    }
}

/// Part 2.
void TaxData_T2043::calculateOneProvinceCredit()
{
    // The total is accumulated in the field itself, so without this reset each recalculation would
    // add to the previous one.
    fld_TotalFarmCredit = 0;
    for (const Province& province : provincesOf(*this)) {
        // Expenses of 100,000 give a credit of 229.
        province.credit = paymentRate * province.expenses;
        fld_TotalFarmCredit = fld_TotalFarmCredit + province.credit;
    }
}

/// Part 3.
void TaxData_T2043::summariseAllocation()
{
    fld_67075 = 0;
    fld_67076 = 0;
    for (const Province& province : provincesOf(*this)) {
        // Overwrites the province's lines in part 3 with rows 1 and 4 of chart B, so chart B is
        // the place to enter these amounts.
        province.income = province.chartB.income;
        province.salaries = province.chartB.salaries;
        fld_67075 = fld_67075 + province.chartB.totalIncome;
        fld_67076 = fld_67076 + province.chartB.totalSalaries;
    }
}

/// Part 4, which is only for those who ticked line 67062.
void TaxData_T2043::calculateMultiProvinceCredit()
{
    fld_part4_total = 0;
    for (const Province& province : provincesOf(*this)) {
        // With the box clear, entered credits are erased, and ticking it again does not bring them
        // back. With it ticked, they stay as entered, since nothing here computes them.
        if (!fld_b67062)
            province.multiProvinceCredit = 0;
        fld_part4_total = fld_part4_total + province.multiProvinceCredit;
    }
}

/// Part 5.
void TaxData_T2043::calculateTotalCredit()
{
    fld_part5_5A = fld_TotalFarmCredit;
    fld_part5_5B = fld_part4_total;
    fld_part5_5C = 0;
    for (const Province& province : provincesOf(*this))
        fld_part5_5C = fld_part5_5C + province.partnershipCredit;
    fld_part5_5D = fld_part5_5A + fld_part5_5B + fld_part5_5C;
}

int TaxData_T2043::Validate(unsigned char, std::list<CString>& messages)
{
    double expenses = 0;
    double income = 0;
    double salaries = 0;
    for (const Province& province : provincesOf(*this)) {
        expenses += province.expenses;
        income += province.income;
        salaries += province.salaries;
    }
    // Partnership credits in 5C are left out, so they can be claimed even when the expenses are
    // under 25,000.
    const bool claimsOwnCredit = !isZero(fld_part5_5A) || !isZero(fld_part5_5B);

    Findings findings(messages);
    findings.addIf(fld_b67062, "If yes is answered to field 67062, you need to prepare a multi-jurisdiction return.");
    // Expenses of 24,000 with a credit on 5A or 5B are reported; exactly 25,000 is enough.
    findings.addIf(
        claimsOwnCredit && exceeds(leastEligibleExpenses, fld_67061),
        QStringLiteral("If Field 67061 is less than $%1, a credit amount on line 5A and 5B cannot be claimed.")
            .arg(formatAmount(leastEligibleExpenses, 1)));
    findings.addIf(exceeds(expenses, fld_67061),
                   cannotBeLess("Field 67061", "the sum of Field 67063 to 67066, and 67091 to 67094"));
    findings.addIf(exceeds(income, fld_67075),
                   cannotBeLess("Field 67075", "the sum of Field 67067 to 67070, and 67095 to 67098"));
    findings.addIf(exceeds(salaries, fld_67076),
                   cannotBeLess("Field 67076", "the sum of Field 67071 to 67074, and 67099 to 67102"));
    return findings.count();
}

void TaxData_T2043::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    // On this form, the identifier of each province's line is its filing code.
    const auto provinces = provincesOf(*this);

    NETFILE_DOLLAR_FIELD_Func(67061, fld_67061, state);
    if (fld_b67062)
        NETFILE_NUMERIC_VALUE_Func(67062, 1, state);
    for (const Province& province : provinces)
        NETFILE_DOLLAR_FIELD_Func(province.expenses.id, province.expenses, state);

    // Part 3 is calculated in any case but filed only with the box ticked.
    if (fld_b67062) {
        for (const Province& province : provinces)
            NETFILE_DOLLAR_FIELD_Func(province.income.id, province.income, state);
        for (const Province& province : provinces)
            NETFILE_DOLLAR_FIELD_Func(province.salaries.id, province.salaries, state);
        NETFILE_DOLLAR_FIELD_Func(67075, fld_67075, state);
        NETFILE_DOLLAR_FIELD_Func(67076, fld_67076, state);
    }

    for (const Province& province : provinces)
        NETFILE_DOLLARCENT_VALUE_Func(province.partnershipCredit.id, province.partnershipCredit, state);
}
