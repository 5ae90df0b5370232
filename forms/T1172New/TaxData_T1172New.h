#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T1172, the additional tax on accumulated income payments (AIPs) from registered education savings plans.
class DALVENN_EXPORT TaxData_T1172New : public CTaxData_Form
{
public:
    TaxData_T1172New();
    ~TaxData_T1172New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    int Calculate01();

    // The taxpayer, filled in by the host
    TAX_FIELD(fld_fn, text(40));
    TAX_FIELD(fld_ln, text(40));
    TAX_FIELD(fld_SIN, text(10));
    TAX_FIELD(fld_addr, text(160));

    TAX_FIELD(fld_part_a, choice()); // 0 for Part A; anything else counts as Part B

    // Part A, for the plan's subscriber
    TAX_FIELD(fld_6827, amount(68270)); // line 1, the AIPs
    TAX_FIELD(fld_2, amount(2));        // RRSP, PRPP and SPP contributions deducted for the year
    TAX_FIELD(fld_3, calculated(3));
    TAX_FIELD(fld_4, calculated(4));
    TAX_FIELD(fld_5, amount(5)); // used to reduce the tax in earlier years
    TAX_FIELD(fld_6, calculated(6));
    TAX_FIELD(fld_7, calculated(7));
    TAX_FIELD(fld_8, calculated(8));
    TAX_FIELD(fld_9, amount(9)); // the rate
    TAX_FIELD(fld_10, calculated(10));

    // Part B, for everyone else
    TAX_FIELD(fld_11, amount(68280)); // the AIPs
    TAX_FIELD(fld_12, amount(12));    // the rate
    TAX_FIELD(fld_13, calculated(13));

    // Part C, for residents of Quebec
    TAX_FIELD(fld_part_c, checkBox());
    TAX_FIELD(fld_14, calculated(14));
    TAX_FIELD(fld_15, amount(15)); // the factor
    TAX_FIELD(fld_16, calculated(16));

    // The host sets these before it calculates.
    int m_iProv = 0;        ///< The province of residence, an ENUMTYPE_PROVINCE.
    double m_AIPAmount = 0; ///< All the AIPs received in the year.

private:
    bool usesPartA() const;
    void calculatePartA();
    void calculatePartB();
    void calculatePartC();
};
