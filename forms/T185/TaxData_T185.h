#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// T185, the agreement to one pre-authorized debit of the balance owing. It is sent apart from the return, so
/// Validate() finds nothing and ValidatePAD() makes its checks.
class DALVENN_EXPORT TaxData_T185 : public CTaxData_Form
{
public:
    TaxData_T185();
    ~TaxData_T185() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    void ChangeToNewYearData(bool sameYear) override;
    int Calculate() override;

    int ValidatePAD(unsigned char flags, std::list<CString>& messages) const;
    bool hasSignDate() const;
    /// The debit in one sentence.
    void getPADDetailString(CString& detail) const;
    /// Appends the host's template, filled with the debit, to `out`, and sets `detail` to that sentence.
    /// Returns the template processor's result.
    int getT185PadXMLContent(CString& out, CString& detail) const;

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

    // Part B, the agreement
    TAX_FIELD(fld_pad_LegalRep, text(80));
    TAX_FIELD(fld_pad_date1, date()); // signed
    TAX_FIELD(fld_pad_date2, date()); // to be withdrawn
    TAX_FIELD(fld_pad_amount, keptAcrossYears(amount()));
    TAX_FIELD(fld_pad_amount_overwrite, checkBox()); // only a host acts on it
    TAX_FIELD(fld_pad_branch, text(6));
    TAX_FIELD(fld_pad_bank, text(3));
    TAX_FIELD(fld_pad_acct, text(12));

    // Kept with the agreement for the host
    TAX_FIELD(fld_pad_code, text(20));
    TAX_FIELD(fld_pad_msg, text(160));
    TAX_FIELD(fld_pad_datetime, date());

    // Part C, the electronic filer
    TAX_FIELD(fld_efiler, text(160));
    TAX_FIELD(fld_efilenum, text(20));

    // For the host's own use
    CString strHostText1;
    CString strHostText2;
};
