#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "framework/filing/Templates.h"
#include "library/Export.h"

/// T1013: an individual gives one representative online access, or cancels the authorizations of one.
class DALVENN_EXPORT TaxData_T1013New : public CTaxData_Form
{
public:
    /// The answers of fld_ws_AuthLevel.
    enum AccessLevel { DiscloseOnly, DiscloseAndChange, NoAnswer };
    /// The answers of fld_CancelOption.
    enum CancelOption { CancelRepresentative, CancelNothing };

    TaxData_T1013New();
    ~TaxData_T1013New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void ChangeToNewYearData(bool sameYear) override;
    /// The fields, and after them a block for barcode data, which the form writes empty and does not keep.
    void Serialize(unsigned version, const CString& name, MyDataStream& stream) override;
    EntityEntry* deduceEntity() override;
    int Calculate() override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteJavaFileDeclaration(FILE* file) override;
    void WriteJavaFileContruction(FILE* file) override;
    void WriteJavaFileImplementation(FILE* file) override;

    bool hasSignDate() const;
    /// A number made of the SIN and this second.
    void GetUniqueDocNum(CString& number) const;

    /// Appends the document for the agency's representative service. `values` holds the templates "t1013part1",
    /// "t1013part2" and "t1013partend"; after the first, the form adds "efilerid", "udn", "sin", "firstname" and
    /// "lastname" to it. Returns 0, or the result of the template at which it stopped.
    int getT1013XMLContent(CString& output, TemplateValues& values) const;

    // Part 1, the taxpayer, filled in by the host
    TAX_FIELD(fld_FirstName, text(40));
    TAX_FIELD(fld_LastName, text(40));
    TAX_FIELD(fld_HomePhone, phone(20));
    TAX_FIELD(fld_ID, text(20)); // SIN, TTN or ITN

    // Part 2, the representative: an individual, a group or a business
    TAX_FIELD(fld_ws_AuthLevel, choice());
    TAX_FIELD(fld_LevelOnline, text(1)); // the level as it is filed
    TAX_FIELD(fld_Online_RepID, text(20));
    TAX_FIELD(fld_Online_Rep_FirstName, text(40));
    TAX_FIELD(fld_Online_Rep_LastName, text(40));
    TAX_FIELD(fld_Online_GroupID, text(20));
    TAX_FIELD(fld_Online_Rep_GroupName, since(65963, text(40)));
    TAX_FIELD(fld_Online_BusiNumber, text(20));
    TAX_FIELD(fld_Online_Rep_BusiName, text(80));
    TAX_FIELD(fld_AddrOfRep, text(200));
    TAX_FIELD(fld_WorkPhone, phone(20));
    TAX_FIELD(fld_ExpiryDate, date());

    // Part 3, the cancellation
    TAX_FIELD(fld_CancelOption, choice());
    TAX_FIELD(fld_CancelRepID, text(20));
    TAX_FIELD(fld_CancelIndividualFirstName, text(80));
    TAX_FIELD(fld_CancelIndividualLastName, text(80));
    TAX_FIELD(fld_CancelBusiNumber, text(20));
    TAX_FIELD(fld_CancelBusiName, text(80));

    // Part 4, the signature
    TAX_FIELD(fld_IsRepresentative, checkBox()); // signed by a legal representative
    TAX_FIELD(fld_PrintName, text(80));
    TAX_FIELD(fld_CorpNameAndTitle, text(80));
    TAX_FIELD(fld_SigDate, date());

    // The host's record of the filing
    TAX_FIELD(fld_FileStatus, choice());
    TAX_FIELD(fld_LatestFileDate, text(32));
    TAX_FIELD(fld_ConfirmCode, text(40));
    TAX_FIELD(fld_ErrorCode, text(16));
    TAX_FIELD(fld_EfilerID, text(16));

    CString strHostText; ///< For the host's own use.

private:
    void writeAuthorization(CString& out) const;
    void writeCancellation(CString& out) const;
    void writeCancelledNames(CString& out) const;
    void writeSignature(CString& out) const;
};
