#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "library/Export.h"

/// RC71, the statement of a discounting transaction: a discounter pays a client now for the refund to come.
class DALVENN_EXPORT CTaxData_RC71 : public CTaxData_Form
{
public:
    CTaxData_RC71();
    ~CTaxData_RC71() override;

    int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent) override;
    int Validate(unsigned char flags, std::list<CString>& messages) override;
    void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state) override;

    /// The whole statement.
    int Calculate01();
    /// Box A alone.
    int CalculateF6505();

    TAX_FIELD(fld_year, text(8));

    // The discounter
    TAX_FIELD(fld_name, text(120));
    TAX_FIELD(fld_discounter_name, text(120));
    TAX_FIELD(fld_code, text(80));
    TAX_FIELD(fld_addr, text(120));
    TAX_FIELD(fld_proprietorname, text(80));
    TAX_FIELD(fld_addr2, text(120));
    TAX_FIELD(fld_phone, phone(80));

    // The client, filled in by the host
    TAX_FIELD(fld_fn, text(40));
    TAX_FIELD(fld_ln, text(40));
    TAX_FIELD(fld_SIN, text(10));
    TAX_FIELD(fld_clientaddr, text(128));
    TAX_FIELD(fld_clientphone, text(16));

    // A, the estimated refund
    TAX_FIELD(fld_6505_orig, calculated()); // before the adjustment, from the host
    TAX_FIELD(fld_6505_c1, amount());
    TAX_FIELD(fld_6505_d1, amount()); // the adjustment
    TAX_FIELD(fld_6505, calculated(6505));

    // B, the least that the discounter must pay
    TAX_FIELD(fld_085part, calculated());
    TAX_FIELD(fld_095part, calculated());
    TAX_FIELD(fld_b, calculated());

    // C, what the discounter owes
    TAX_FIELD(fld_overwrite_6507, clearedAtNewYear(checkBox()));
    TAX_FIELD(fld_6507, amount(6507));

    // D, the sales taxes
    TAX_FIELD(fld_gst, amount());
    TAX_FIELD(fld_hst, amount());
    TAX_FIELD(fld_qst, amount());
    TAX_FIELD(fld_pst, amount());
    TAX_FIELD(fld_d, calculated());

    TAX_FIELD(fld_e, amount());     // payable to the client
    TAX_FIELD(fld_f, calculated()); // the cost to the client

    // The client's certification
    TAX_FIELD(fld_client_name, text(120));
    TAX_FIELD(fld_ws_bESigned, clearedAtNewYear(checkBox()));
    TAX_FIELD(fld_ws_ESignedDate, clearedAtNewYear(dateTime()));
    TAX_FIELD(fld_ws_ESignedReturnReqID, clearedAtNewYear(text(32)));
    TAX_FIELD(fld_printSignDate, text(8));
    TAX_FIELD(fld_printSignTime, text(6));

private:
    void calculateAmountOwed();
    void calculateAmountPayable();
};
