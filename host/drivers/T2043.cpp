/*
 * Makes the T2043 available with no inputs or results; Calculate01 does all the work.
 */
#include "forms/T2043/TaxData_T2043.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T2043>
{
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T2043", "T2043", "Fuel charge credit for farmers");

} // namespace
