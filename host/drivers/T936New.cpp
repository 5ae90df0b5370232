/*
 * Connects the cumulative net investment loss form to the host. The constructor labels the amounts
 * that come from elsewhere in the return, calculateForm hands over to the form's own Calculate01,
 * and the Listing ties the driver to its key, number and title.
 */
#include "forms/T936New/TaxData_T936New.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T936New>
{
public:
    Driver()
    {
        hostField(form.fld_1, "Carrying charges and interest expenses (line 22100)");
        hostField(form.fld_2, "Net rental losses (line 12600)");
        hostField(form.fld_3, "Limited or non-active partnership losses (line 12200)");
        hostField(form.fld_4, "Limited partnership losses of other years (line 25100)");
        hostField(form.fld_5, "50% of exploration and development expenses (line 22400)");
        hostField(form.fld_8, "Investment income (lines 12000 and 12100)");
        hostField(form.fld_9, "Net rental income (line 12600)");
        hostField(form.fld_10, "Limited or non-active partnership income (line 12200)");
        hostField(form.fld_chartA_1, "Taxable capital gains (Schedule 3, line 19900)");
        input("m_line25300Amount", form.m_line25300Amount, "Net capital losses of other years (line 25300)");
    }

private:
    void calculateForm() override { form.Calculate01(); }
};

// Nothing else here refers to this object, so its constructor does the work, during static
// initialization.
const Listing<Driver> listing("TaxData_T936New", "T936", "Cumulative net investment loss");

} // namespace
