/*
 * Makes the adjustment request available with no inputs or results; Calculate01 does the work.
 */
#include "forms/T1ADJ/CTaxData_T1ADJ.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<CTaxData_T1ADJ>
{
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("CTaxData_T1ADJ", "T1ADJ", "Adjustment request");

} // namespace
