#include "forms/T1172New/TaxData_T1172New.h"

#include "forms/T1172New/TaxForm_T1172New.h"
#include "framework/filing/Netfile.h"
#include "library/Amounts.h"

namespace {

constexpr ENUMTYPE_FORM formIdentifier{17};

/// The most that contributions can take off a subscriber's AIPs, over all years.
constexpr double lifetimeLimit = 50000;

// The page prints these as texts, on lines 9, 12 and 15.
constexpr double additionalTaxRate = 0.2;
constexpr double quebecFactor = 0.6;

constexpr int partA = 0;

} // namespace

TaxData_T1172New::TaxData_T1172New() : CTaxData_Form(formIdentifier)
{
    fld_part_a = partA;
    addFieldOldName("fld_6827", "fld_1");
}

TaxData_T1172New::~TaxData_T1172New() = default;

int TaxData_T1172New::getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent)
{
    return appendPages<TaxForm_T1172New_tab1>(pages, this, parent);
}

int TaxData_T1172New::Calculate01()
{
    calculatePartA();
    calculatePartB();
    calculatePartC();
    return 0;
}

bool TaxData_T1172New::usesPartA() const
{
    return fld_part_a == partA;
}

void TaxData_T1172New::calculatePartA()
{
    fld_6827 = usesPartA() ? m_AIPAmount : 0;
    fld_3 = lesserOf(fld_6827, fld_2);
    fld_4 = lifetimeLimit;
    fld_6 = fld_4 - fld_5; // may be negative
    fld_7 = lesserOf(fld_3, fld_6);
    fld_8 = fld_6827 - fld_7;
    fld_9 = additionalTaxRate;
    fld_10 = fld_8 * fld_9;
}

void TaxData_T1172New::calculatePartB()
{
    fld_11 = usesPartA() ? 0 : m_AIPAmount;
    fld_12 = additionalTaxRate;
    fld_13 = fld_11 * fld_12;
}

/// Filled for every taxpayer, though line 16 reaches the return only in Quebec.
void TaxData_T1172New::calculatePartC()
{
    fld_part_c = m_iProv == PROVINCE_QC;
    fld_14 = usesPartA() ? fld_10 : fld_13;
    fld_15 = quebecFactor;
    fld_16 = fld_14 * fld_15;
}

void TaxData_T1172New::WriteNetfile(unsigned char, NetfileGenObjParamStru& state)
{
    NETFILE_DOLLAR_FIELD_Func(68270, fld_6827, state);
    NETFILE_DOLLAR_FIELD_Func(68280, fld_11, state);
}
