/*
 * Drives Schedule 15, which takes the taxpayer's age from the host as an input and calculates with
 * Calculate01.
 */
#include "forms/Sch15/TaxData_Sch15.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_Sch15>
{
public:
    Driver() { input("iTaxPayerAge", form.iTaxPayerAge, "Taxpayer's age"); }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_Sch15", "Schedule 15", "First home savings account");

} // namespace
