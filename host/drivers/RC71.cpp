/*
 * Drives the refund discounting statement, whose estimated refund and client details are declared
 * as host fields before Calculate01 works on the form.
 */
#include "forms/RC71/CTaxData_RC71.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<CTaxData_RC71>
{
public:
    Driver()
    {
        // Only a label is given, since a field carries its own name.
        hostField(form.fld_6505_orig, "Estimated refund");
        hostField(form.fld_fn, "Client's first name and initial");
        hostField(form.fld_ln, "Client's last name");
        hostField(form.fld_SIN, "Social insurance number");
        hostField(form.fld_clientaddr, "Current address");
        hostField(form.fld_clientphone, "Telephone number");
    }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("CTaxData_RC71", "RC71", "Refund discounting statement");

} // namespace
