#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/BusinessConsent.h"
#include "library/Export.h"
#include "library/Rows.h"

/// RC59, the business consent: a business gives one representative online access to its program accounts.
class DALVENN_EXPORT TaxData_RC59_e : public CTaxData_Form
{
public:
    /// The answers of fld_Part3AuthLevel.
    enum AuthorizationLevel { DiscloseOnly, DiscloseAndChange, Delegate };

    TaxData_RC59_e();
    ~TaxData_RC59_e() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    EntityEntry* deduceEntity() override;
    int Calculate() override;
    /// Checks whatever the flags, and returns the size of the whole list.
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    /// Appends the body of the document for the agency's business consent service. Returns 0.
    int getXMLContent(CString& output);
    /// The element for an answer of fld_Part3AuthLevel. No answer counts as level 1.
    QString getAuthLevel(int level) const;
    /// The element for one program account, or nothing if it has no program identifier.
    QString getProgAccountPart(const CStringField& program, const CStringField& reference) const;

    // The representative, as printed
    TAX_FIELD(fld_RepIDPrnt, text(20));
    TAX_FIELD(fld_RepNamePrnt, text(120));

    // Part 1, the business
    TAX_FIELD(fld_BusiName, text(200));
    TAX_FIELD(fld_BusiNum, text(20));
    TAX_FIELD(fld_BusiPhone, phone(20));

    // Part 2, the representative: an individual, a group or a firm
    TAX_FIELD(fld_Auth2RepID, text(20));
    TAX_FIELD(fld_Auth2PersonName, text(20));
    TAX_FIELD(fld_Auth2GroupID, text(20));
    TAX_FIELD(fld_Auth2GroupName, text(20));
    TAX_FIELD(fld_Auth2BN, text(20));
    TAX_FIELD(fld_Auth2FirmName, text(20));
    TAX_FIELD(fld_RepPhone, phone(20));

    // Part 3, the level and the program accounts
    TAX_FIELD(fld_Part3AuthLevel, choice());
    TAX_FIELD(fld_Part3AuthLevelExpDate, date());
    TAX_FIELD(fld_Part3AuthI, checkBox());  // all accounts
    TAX_FIELD(fld_Part3AuthII, checkBox()); // only those listed
#define ACCOUNT_FIELDS(n)                        \
    TAX_FIELD(fld_Part3ProgID_##n, text(2));     \
    TAX_FIELD(fld_Part3ProgRefNum_##n, text(4)); \
    TAX_FIELD(fld_Part3AuthPrint_##n, text(60));
    TAX_ROWS(1, 4, ACCOUNT_FIELDS)
#undef ACCOUNT_FIELDS

    TAX_FIELD(fld_approve_code, text(10)); // for the host

    // Part 4, the certification, whose fields are saved under the names of a Part 5
    TAX_FIELD(fld_Part5FirstName, text(80));
    TAX_FIELD(fld_Part5LastName, text(80));
    TAX_FIELD(fld_Part5Phone, phone(20));
    TAX_FIELD(fld_Part5SignDate, date());

    TAX_FIELD(fld_FilingStatus, text(256)); // for the host

private:
    struct AccountRow
    {
        CStringField& program;
        CStringField& reference;
        CStringField& print;
    };

    std::array<AccountRow, 4> accountRows();
    std::optional<RepresentativeEntry> representative() const;
    void calculateAccountPrintRows();
};
