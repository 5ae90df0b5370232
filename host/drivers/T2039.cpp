/*
 * Makes the T2039 available with no inputs or results; Calculate01 does all the work.
 */
#include "forms/T2039/TaxData_T2039.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T2039>
{
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T2039", "T2039", "Air quality improvement tax credit");

} // namespace
