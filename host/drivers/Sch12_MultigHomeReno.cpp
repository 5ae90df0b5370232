/*
 * Makes Schedule 12 available with no inputs or results of its own; calculating it is one call to
 * Calculate01.
 */
#include "forms/Sch12_MultigHomeReno/TaxData_Sch12_MultigHomeReno.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_Sch12_MultigHomeReno>
{
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_Sch12_MultigHomeReno", "Schedule 12", "Multigenerational home renovation");

} // namespace
