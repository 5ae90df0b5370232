#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T1212, the statement of deferred security options benefits: a balance that goes from year to year until all of it
/// has been reported as income.
class DALVENN_EXPORT TaxData_T1212New : public CTaxData_Form
{
public:
    TaxData_T1212New();
    ~TaxData_T1212New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    /// Only while a closing balance remains.
    bool ShouldBeImported(unsigned char flags, ENUMTYPE_PROVINCE province) override;
    /// The closing balance becomes the new year's opening balance.
    void ChangeToNewYearData(bool sameYear) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    int Calculate01();
    /// The amount for line 67910: half of line 2 and a third of line 3, as they stand.
    double getF67910() const;

    TAX_FIELD(fld_1, amount(1)); // the opening balance

    // The benefits that can no longer be deferred
    TAX_FIELD(fld_65200, amount(65200)); // line 2, before June 25, 2024
    TAX_FIELD(fld_65210, amount(65210)); // line 3, from that day on
    TAX_FIELD(fld_TotalBnft, calculated());

    TAX_FIELD(fld_65220, calculated(65220)); // the closing balance
};
