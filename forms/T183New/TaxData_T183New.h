#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// How a date and time is shown.
extern DALVENN_EXPORT const char* s_datetime_fmt;
/// What the page shows for no date and time. A host may point it elsewhere, or to nothing, before it binds the page.
extern DALVENN_EXPORT const char* s_datetime_nullstr;

/// T183: the taxpayer's declaration, and authorization of the filer, for a return that is filed electronically.
class DALVENN_EXPORT TaxData_T183New : public CTaxData_Form
{
public:
    /// The answers of fld_contactmethod and fld_contactmethod_post.
    enum ContactMethod { ContactPreparer, ContactClient };

    TaxData_T183New();
    ~TaxData_T183New() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void ChangeToNewYearData(bool sameYear) override;
    void Serialize(unsigned version, const CString& name, MyDataStream& stream) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;

    /// Fills the print texts.
    int Calculate01();
    /// The document control number: the tax year in two digits, then the preparer's six characters.
    void getDCN(CString& dcn) const;
    /// As of the last Calculate01().
    bool hasSignDate() const;

    TAX_FIELD(fld_TaxYearPrint, text(10));

    // Part A, the taxpayer, whose name and SIN the host fills in
    TAX_FIELD(fld_fn, text(40));
    TAX_FIELD(fld_ln, text(40));
    TAX_FIELD(fld_SIN, text(10));
    TAX_FIELD(fld_POBox, text(80));
    TAX_FIELD(fld_RR, text(80));
    TAX_FIELD(fld_mailaddr, text(80));
    TAX_FIELD(fld_city, text(80));
    TAX_FIELD(fld_postcode, text(8));
    TAX_FIELD(fld_prov, tableEntry());

    // Part B, the amounts of the return, all but the refund from the host
    TAX_FIELD(fld_150, calculated(150)); // total income
    TAX_FIELD(fld_484, amount(484));     // refund
    TAX_FIELD(fld_260, calculated(260)); // taxable income
    TAX_FIELD(fld_350, calculated(350)); // federal non-refundable credits
    TAX_FIELD(fld_485, calculated(485)); // balance owing

    // Part C, the electronic filer
    TAX_FIELD(fld_efiler, text(160));
    TAX_FIELD(fld_efilenum, text(5));
    TAX_FIELD(fld_repID, text(7));
    TAX_FIELD(fld_represent, checkBox());
    TAX_FIELD(fld_expirydate, date());
    TAX_FIELD(fld_contactmethod, choice());      // before the assessment
    TAX_FIELD(fld_contactmethod_post, choice()); // after it

    // Part D, the document control number
    TAX_FIELD(fld_controlnum, text(6));
    TAX_FIELD(fld_DCNPrint, text(85));

    // Part E, the delivery of notices
    TAX_FIELD(fld_SignedFlag, checkBox()); // already registered for online mail
    TAX_FIELD(fld_SignupFlag, checkBox()); // gives an address for online mail
    TAX_FIELD(fld_email, text(120));
    TAX_FIELD(fld_NOAFlag, checkBox());  // through the electronic filer
    TAX_FIELD(fld_MailFlag, checkBox()); // on paper

    // Part F, the declaration
    TAX_FIELD(fld_LegalRepName2, text(120));
    TAX_FIELD(fld_ws_bESigned, clearedAtNewYear(checkBox()));
    TAX_FIELD(fld_ws_ESignedDate, clearedAtNewYear(dateTime()));
    TAX_FIELD(fld_ws_ESignedReturnReqID, clearedAtNewYear(text(32)));
    TAX_FIELD(fld_printSignDate, text(8));
    TAX_FIELD(fld_printSignTime, text(6));

    // Set by the host
    bool bPrintYearWithR = false;
    int nDcnNumber = 0; ///< What "Auto DCN(3)" puts after the initials.

    // For the host's own use
    bool bHostFlag = false;
    CString strHostText1;
    CString strHostText2;
};
