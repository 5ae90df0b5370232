#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T1248 Schedule D, the taxpayer's residency status, which decides whether the return may be filed electronically.
class DALVENN_EXPORT TaxData_T1248SchD : public CTaxData_Form
{
public:
    /// The values of fld_17700, which is negative while the question is unanswered.
    enum Residency { NonResident, DeemedNonResident, FactualResident, NotApplicable };

    TaxData_T1248SchD();
    ~TaxData_T1248SchD() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void Serialize(unsigned version, const CString& name, MyDataStream& stream) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    /// The schedule has nothing to calculate, and nothing to check against the main return.
    int Calculate01();
    int ValidateWithT1(unsigned char, CString&, bool, bool, bool, bool);

    /// Answers an unanswered schedule with "not applicable".
    int setDefaultOptionIfNotSet();

    /// An unanswered schedule does not stand in the way of either kind of filing.
    bool isEligibleForNetFile() const;
    bool isEligibleForEFile() const;
    bool isFactualResident() const;

    TAX_FIELD(fld_17700, choice(17700));

private:
    bool isAnswered() const;
};
