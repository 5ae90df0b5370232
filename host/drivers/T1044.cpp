/*
 * Makes the T1044 available with no inputs or results; calculating it is one call to Calculate.
 */
#include "forms/T1044/TaxData_T1044.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T1044>
{
    void calculateForm() override { form.Calculate(); }
};

const Listing<Driver> listing("TaxData_T1044", "T1044", "Non-profit organization return");

} // namespace
