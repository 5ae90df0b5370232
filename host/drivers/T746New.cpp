/*
 * Makes the T746 available with no inputs or results; Calculate01 does all the work.
 */
#include "forms/T746New/TaxData_T746New.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T746New>
{
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T746New", "T746", "Refund of unused RRSP contributions");

} // namespace
