#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/BusinessConsent.h"
#include "library/Export.h"

/// RC59X: a business withdraws the online access that it gave to representatives.
class DALVENN_EXPORT TaxData_RC59X_e : public CTaxData_Form
{
public:
    /// The answers of fld_Part4Cancel: options A to D.
    enum CancelOption { Everything, OneRepresentative, OneAccount, OneRepresentativeOnOneAccount };

    TaxData_RC59X_e();
    ~TaxData_RC59X_e() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    EntityEntry* deduceEntity() override;
    int Calculate() override;
    /// Checks whatever the flags, and returns the size of the whole list.
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    /// Appends the body of the document for the agency's business consent service. Returns 0.
    int getXMLContent(CString& output) const;

    // Part 1, the business
    TAX_FIELD(fld_BusiName, text(200));
    TAX_FIELD(fld_BusiNum, text(20));

    // Part 2, the cancellation, whose fields are saved under the names of a Part 4
    TAX_FIELD(fld_Part4Cancel, choice());
    TAX_FIELD(fld_Part4CProgID, text(6));
    TAX_FIELD(fld_Part4CRefNum, text(8));
    TAX_FIELD(fld_Part4DProgID, text(6));
    TAX_FIELD(fld_Part4DRefNum, text(8));
    TAX_FIELD(fld_Part4RepID, text(20));
    TAX_FIELD(fld_Part4PersonName, text(80));
    TAX_FIELD(fld_Part4GroupID, text(20)); // without its leading G
    TAX_FIELD(fld_Part4GroupName, text(80));
    TAX_FIELD(fld_Part4BN, text(20));
    TAX_FIELD(fld_Part4FirmName, text(200));

    // The cancellation, as printed
    TAX_FIELD(fld_Part3AuthPrint_1, text(80));
    TAX_FIELD(fld_Part3AuthPrint_2, text(80));
    TAX_FIELD(fld_Part3AuthPrint_3, text(80));
    TAX_FIELD(fld_Part3AuthPrint_4, text(80));

    TAX_FIELD(fld_approve_code, text(10)); // for the host

    // Part 3, the certification, whose fields are saved under the names of a Part 5
    TAX_FIELD(fld_Part5FirstName, text(80));
    TAX_FIELD(fld_Part5LastName, text(80));
    TAX_FIELD(fld_Part5Phone, phone(20));
    TAX_FIELD(fld_Part5SignDate, date());

private:
    bool namesRepresentative() const;
    std::optional<RepresentativeEntry> representative() const;
};
