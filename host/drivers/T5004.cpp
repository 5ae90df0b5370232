/*
 * Makes the T5004 available with no inputs or results; Calculate01 does all the work.
 */
#include "forms/T5004/TaxData_T5004.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T5004>
{
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T5004", "T5004", "Tax shelter loss or deduction");

} // namespace
