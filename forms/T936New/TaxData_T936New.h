#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T936, the cumulative net investment loss (CNIL): by how much the investment expenses of all years after 1987 exceed
/// the investment income. It reduces the capital gains deduction, so the form is imported into every new year.
class DALVENN_EXPORT TaxData_T936New : public CTaxData_Form
{
public:
    TaxData_T936New();
    ~TaxData_T936New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// The cumulative totals of lines 16 and 19 become the new year's lines 15 and 18.
    void ChangeToNewYearData(bool sameYear) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    int Calculate01();

    // Part 1, the year's investment expenses. The host fills lines 1 to 5 from the return.
    TAX_FIELD(fld_1, calculated(1));
    TAX_FIELD(fld_2, calculated(2));
    TAX_FIELD(fld_3, calculated(3));
    TAX_FIELD(fld_4, calculated(4));
    TAX_FIELD(fld_5, calculated(5));
    TAX_FIELD(fld_6808, amount(68080)); // line 6
    TAX_FIELD(fld_7, calculated(7));
    TAX_FIELD(fld_a, calculated());

    // Part 2, the year's investment income. The host fills lines 8 to 10 from the return.
    TAX_FIELD(fld_8, calculated(8));
    TAX_FIELD(fld_9, calculated(9));
    TAX_FIELD(fld_10, calculated(10));
    TAX_FIELD(fld_6810, amount(68100)); // line 11
    TAX_FIELD(fld_6811, amount(68110)); // line 12
    TAX_FIELD(fld_13, calculated(13));
    TAX_FIELD(fld_b, calculated());

    // Part 3, all years together
    TAX_FIELD(fld_14, calculated(14));
    TAX_FIELD(fld_15, amount(15)); // the expenses of earlier years
    TAX_FIELD(fld_16, calculated(16));
    TAX_FIELD(fld_17, calculated(17));
    TAX_FIELD(fld_18, amount(18)); // the income of earlier years
    TAX_FIELD(fld_19, calculated(19));
    TAX_FIELD(fld_c, calculated()); // the CNIL

    // Chart A, the additional investment income. The host fills line 1 from Schedule 3.
    TAX_FIELD(fld_chartA_1, calculated());
    TAX_FIELD(fld_chartA_2, amount());
    TAX_FIELD(fld_chartA_3, amount());
    TAX_FIELD(fld_chartA_4, amount());
    TAX_FIELD(fld_chartA_5, calculated());
    TAX_FIELD(fld_chartA_6, amount());
    TAX_FIELD(fld_chartA_7, calculated());
    TAX_FIELD(fld_chartA_8, calculated());
    TAX_FIELD(fld_chartA_9, calculated());
    TAX_FIELD(fld_68140, amount(68140));     // line 10, T3 box 21
    TAX_FIELD(fld_Box30T3Slip, amount());    // line 11
    TAX_FIELD(fld_68150, calculated(68150)); // line 12
    TAX_FIELD(fld_chartA_16, calculated());  // line 13
    TAX_FIELD(fld_chartA_17, amount());      // line 14

    TAX_FIELD(fld_68130, since(65990, text(80, "", 68130))); // saved, but neither shown nor filed

    /// The net capital losses of other years that the return claims. The host sets it before it calculates.
    double m_line25300Amount = 0;

private:
    void calculateChartA();
    void calculateExpenses();
    void calculateIncome();
    void calculateCumulativeLoss();
};
