/*
 * Drives the electronic filing declaration. Identity and amounts from the return are declared as
 * host fields, two inputs set plain members of the form, and results asks the form for its DCN and
 * whether it has a signing date.
 */
#include "forms/T183New/TaxData_T183New.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T183New>
{
public:
    Driver()
    {
        hostField(form.fld_fn, "First name");
        hostField(form.fld_ln, "Last name");
        hostField(form.fld_SIN, "Social insurance number");
        hostField(form.fld_150, "Total income (line 15000)");
        hostField(form.fld_260, "Taxable income (line 26000)");
        hostField(form.fld_350, "Federal non-refundable tax credits (line 35000)");
        hostField(form.fld_485, "Balance owing (line 48500)");
        input("bPrintYearWithR", form.bPrintYearWithR, "Print an R after the tax year");
        input("nDcnNumber", form.nDcnNumber, "Serial number for Auto DCN(3)");
    }

    QJsonObject results() override
    {
        CString dcn;
        // getDCN writes into its argument, so it must run before the list is built.
        form.getDCN(dcn);
        return {{"getDCN", dcn}, {"hasSignDate", form.hasSignDate()}};
    }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T183New", "T183", "Electronic filing declaration");

} // namespace
