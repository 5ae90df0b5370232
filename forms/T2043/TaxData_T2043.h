#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T2043, the return of fuel charge proceeds to farmers: a credit on the farming expenses incurred in the eight
/// designated provinces. Every run of eight fields goes ON, MB, SK, AB, NS, PE, NL, NB.
class DALVENN_EXPORT TaxData_T2043 : public CTaxData_Form
{
public:
    TaxData_T2043();
    ~TaxData_T2043() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    /// The whole form.
    int Calculate01();

    TAX_FIELD(fld_b67062, checkBox()); // businesses in more than one province or territory

    // Part 1, the gross eligible farming expenses
    TAX_FIELD(fld_67061, amount(67061));

    // Part 2, businesses in one province only: the expenses, and the credits 2A to 2H on them
#define EXPENSE_FIELDS(line)             \
    TAX_FIELD(fld_##line, amount(line)); \
    TAX_FIELD(fld_##line##Credit, calculated())
    EXPENSE_FIELDS(67063);
    EXPENSE_FIELDS(67064);
    EXPENSE_FIELDS(67065);
    EXPENSE_FIELDS(67066);
    EXPENSE_FIELDS(67091);
    EXPENSE_FIELDS(67092);
    EXPENSE_FIELDS(67093);
    EXPENSE_FIELDS(67094);
#undef EXPENSE_FIELDS
    TAX_FIELD(fld_TotalFarmCredit, calculated()); // 2I

    // Part 3: the gross income allocated to each province
    TAX_FIELD(fld_67067, amount(67067));
    TAX_FIELD(fld_67068, amount(67068));
    TAX_FIELD(fld_67069, amount(67069));
    TAX_FIELD(fld_67070, amount(67070));
    TAX_FIELD(fld_67095, amount(67095));
    TAX_FIELD(fld_67096, amount(67096));
    TAX_FIELD(fld_67097, amount(67097));
    TAX_FIELD(fld_67098, amount(67098));

    // Part 3: the salaries and wages allocated to each province
    TAX_FIELD(fld_67071, amount(67071));
    TAX_FIELD(fld_67072, amount(67072));
    TAX_FIELD(fld_67073, amount(67073));
    TAX_FIELD(fld_67074, amount(67074));
    TAX_FIELD(fld_67099, amount(67099));
    TAX_FIELD(fld_67100, amount(67100));
    TAX_FIELD(fld_67101, amount(67101));
    TAX_FIELD(fld_67102, amount(67102));

    // Part 3: the gross income, and the salaries and wages, in all provinces and territories
    TAX_FIELD(fld_67075, amount(67075));
    TAX_FIELD(fld_67076, amount(67076));

    // Part 4, businesses in more than one province: the credits 4A to 4H, from a chart C that the form does not hold
    TAX_FIELD(fld_part4_4A, amount());
    TAX_FIELD(fld_part4_4B, amount());
    TAX_FIELD(fld_part4_4C, amount());
    TAX_FIELD(fld_part4_4D, amount());
    TAX_FIELD(fld_part4_NS, amount());
    TAX_FIELD(fld_part4_PE, amount());
    TAX_FIELD(fld_part4_NL, amount());
    TAX_FIELD(fld_part4_NB, amount());
    TAX_FIELD(fld_part4_total, calculated()); // 4I

    // Part 5, the total credit. The eight lines are credits allocated from partnerships.
    TAX_FIELD(fld_part5_5A, calculated());
    TAX_FIELD(fld_part5_5B, calculated());
    TAX_FIELD(fld_67079, amount(67079));
    TAX_FIELD(fld_67080, amount(67080));
    TAX_FIELD(fld_67081, amount(67081));
    TAX_FIELD(fld_67082, amount(67082));
    TAX_FIELD(fld_67103, amount(67103));
    TAX_FIELD(fld_67104, amount(67104));
    TAX_FIELD(fld_67105, amount(67105));
    TAX_FIELD(fld_67106, amount(67106));
    TAX_FIELD(fld_part5_5C, calculated());
    TAX_FIELD(fld_part5_5D, calculated()); // for line 47556 of the return

    // Chart A, the gross eligible farming expenses of a business
    TAX_FIELD(fld_ChartA_line1, amount()); // total farming expenses
    TAX_FIELD(fld_ChartA_line2, amount()); // mandatory inventory adjustments
    TAX_FIELD(fld_ChartA_line3, amount()); // optional inventory adjustments
    TAX_FIELD(fld_ChartA_line4, amount()); // non-arm's length transactions
    TAX_FIELD(fld_ChartA_line5, calculated());
    TAX_FIELD(fld_ChartA_line6, calculated());

    // Chart B, the allocation of those expenses to the provinces
#define CHART_B_ROW(n, kind)              \
    TAX_FIELD(fld_chartB_##n##_ON, kind); \
    TAX_FIELD(fld_chartB_##n##_MB, kind); \
    TAX_FIELD(fld_chartB_##n##_SK, kind); \
    TAX_FIELD(fld_chartB_##n##_AB, kind); \
    TAX_FIELD(fld_chartB_##n##_NS, kind); \
    TAX_FIELD(fld_chartB_##n##_PE, kind); \
    TAX_FIELD(fld_chartB_##n##_NL, kind); \
    TAX_FIELD(fld_chartB_##n##_NB, kind)
    CHART_B_ROW(1, amount());
    CHART_B_ROW(2, amount());
    CHART_B_ROW(3, percentage());
    CHART_B_ROW(4, amount());
    CHART_B_ROW(5, amount());
    CHART_B_ROW(6, percentage());
    CHART_B_ROW(7, percentage());
    CHART_B_ROW(8, percentage());
    CHART_B_ROW(9, amount());
#undef CHART_B_ROW

private:
    void calculateEligibleExpenses();
    void calculateAllocation();
    void calculateOneProvinceCredit();
    void summariseAllocation();
    void calculateMultiProvinceCredit();
    void calculateTotalCredit();
};
