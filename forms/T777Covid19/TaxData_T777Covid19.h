#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T777S, the statement of employment expenses for working at home due to COVID-19.
class DALVENN_EXPORT TaxData_T777Covid19 : public CTaxData_Form
{
public:
    /// The values of fld_ws_method. Until the detailed method is chosen, the claim is the flat rate.
    enum Method { FlatRate, Detailed };

    TaxData_T777Covid19();
    ~TaxData_T777Covid19() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    /// The whole statement.
    int Calculate01();
    /// The claim for line 22900 of the return, as last calculated.
    double getResult() const;

    // The three steps of WriteNetfile(): the opening tag, the records and the closing tag.
    void WriteXmlFileHeader(unsigned char mode, NetfileGenObjParamStru& state);
    void WriteFreeData(unsigned char mode, NetfileGenObjParamStru& state);
    void WriteXmlFileTrailer(unsigned char mode, NetfileGenObjParamStru& state);

    /// Box 14 of the T4 slips. The host sets it before it calculates.
    double m_employmentIncome = 0;

    TAX_FIELD(fld_ws_method, choice());

    // Option 1, the flat rate
    TAX_FIELD(fld_option1_days, amount());
    TAX_FIELD(fld_9939, amount(9939));

    // Option 2, the detailed method: its conditions, and lines 1 to 5
    TAX_FIELD(fld_50Pcnt, checkBox());
    TAX_FIELD(fld_T2200S, checkBox());
    TAX_FIELD(fld_KeepDoc, checkBox());
    TAX_FIELD(fld_8810, amount(8810));
    TAX_FIELD(fld_9270_spec, text(40));
    TAX_FIELD(fld_9270, amount(9270));
    TAX_FIELD(fld_after_9270, amount()); // line 3
    TAX_FIELD(fld_9945, amount(9945));
    TAX_FIELD(fld_9368, amount(9368));

    // Lines 6 to 14, the cost of the work space
    TAX_FIELD(fld_home_1, amount());
    TAX_FIELD(fld_home_2, amount());
    TAX_FIELD(fld_home_3, amount());
    TAX_FIELD(fld_home_4, amount());
    TAX_FIELD(fld_home_otherspec, text(50));
    TAX_FIELD(fld_home_5, amount());
    TAX_FIELD(fld_home_6, amount()); // line 11
    TAX_FIELD(fld_SpacePcnt, percentage());
    TAX_FIELD(fld_TimePcnt, percentage());
    TAX_FIELD(fld_EmpUseAmount, amount());
    TAX_FIELD(fld_AmtCarried, amount()); // last year's line 18, from the host
    TAX_FIELD(fld_homeSubtotal, amount());

    // Lines 15 to 18, the income that limits the claim
    TAX_FIELD(fld_ws_overwrite_11, clearedAtNewYear(checkBox()));
    TAX_FIELD(fld_home_11, amount()); // line 15
    TAX_FIELD(fld_home_12, amount()); // line 16
    TAX_FIELD(fld_IncAdjusted, amount());
    TAX_FIELD(fld_Future, amount());

private:
    void calculateDetailedMethod();
    void calculateWorkSpaceCost();
    void calculateIncomeLimit();
};
