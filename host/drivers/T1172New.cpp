/*
 * Drives the tax on accumulated income payments: the host supplies the amount, the province and
 * the taxpayer's identity, and Calculate01 does the rest.
 */
#include "forms/T1172New/TaxData_T1172New.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T1172New>
{
public:
    Driver()
    {
        // The amount and the province are plain members of the form, so each needs a name given
        // here.
        input("m_AIPAmount", form.m_AIPAmount, "Accumulated income payments received (T4A box 040)");
        provinceInput("m_iProv", form.m_iProv, "Province of residence on December 31");
        hostField(form.fld_fn, "First name");
        hostField(form.fld_ln, "Last name");
        hostField(form.fld_SIN, "Social insurance number");
        hostField(form.fld_addr, "Address");
    }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T1172New", "T1172", "Accumulated income payments");

} // namespace
