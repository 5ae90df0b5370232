#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"
#include "library/Rows.h"

/// T2039, the air quality improvement tax credit: a share of what a business spent on ventilation.
class DALVENN_EXPORT TaxData_T2039 : public CTaxData_Form
{
public:
    TaxData_T2039();
    ~TaxData_T2039() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    /// The whole form.
    int Calculate01();

    // Part 1, columns 1 to 7 of each location
#define LOCATION_FIELDS(n)                     \
    TAX_FIELD(fld_LocName_##n, text(120));     \
    TAX_FIELD(fld_LocExp_##n, amount());       \
    TAX_FIELD(fld_LocAssis_##n, amount());     \
    TAX_FIELD(fld_NetExp_##n, amount());       \
    TAX_FIELD(fld_OtherClaimed_##n, amount()); \
    TAX_FIELD(fld_10Kminus_##n, amount());     \
    TAX_FIELD(fld_RemainingExp_##n, amount());
    TAX_ROWS(1, 6, LOCATION_FIELDS)
#undef LOCATION_FIELDS
    TAX_FIELD(fld_67085, amount(67085)); // total of column 4
    TAX_FIELD(fld_67087, amount(67087)); // total of column 5
    TAX_FIELD(fld_67086, amount(67086)); // total of column 7

    // Part 2, the credit
    TAX_FIELD(fld_TotalExp, amount());       // A
    TAX_FIELD(fld_67088, percentage(67088)); // the taxpayer's share of the yearly limit
    TAX_FIELD(fld_67088D, amount());         // B
    TAX_FIELD(fld_VentExp, amount());        // C
    TAX_FIELD(fld_VentExp_1, amount());      // C again, on the line of amount D
    TAX_FIELD(fld_IndvCredit, amount());     // D
    TAX_FIELD(fld_67090, amount(67090));     // allocated from partnerships
    TAX_FIELD(fld_AITC, amount());           // E, for line 47557 of the return

    // Part 3, how affiliated entities agree to share the yearly limit
#define ENTITY_FIELDS(n)                   \
    TAX_FIELD(fld_EntName_##n, text(120)); \
    TAX_FIELD(fld_Pcnt_##n, percentage());
    TAX_ROWS(1, 10, ENTITY_FIELDS)
#undef ENTITY_FIELDS
    TAX_FIELD(fld_TotalPcnt, percentage());

private:
    void calculateLocations();
    void calculateCredit();
    void calculateAgreement();
};
