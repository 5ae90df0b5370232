/*
 * Drives the T2205, whose only host field is the social insurance number, and calculates it with
 * Calculate01.
 */
#include "forms/T2205/CTaxData_T2205.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<CTaxData_T2205>
{
public:
    Driver() { hostField(form.fld_SIN, "Social insurance number"); }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("CTaxData_T2205", "T2205", "Spousal RRSP, RRIF or SPP amounts");

} // namespace
