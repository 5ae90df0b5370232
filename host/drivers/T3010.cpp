/*
 * Makes the charity return available with no inputs or results; Calculate does the work.
 */
#include "forms/T3010/TaxData_T3010.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T3010>
{
    void calculateForm() override { form.Calculate(); }
};

const Listing<Driver> listing("TaxData_T3010", "T3010", "Registered charity return");

} // namespace
