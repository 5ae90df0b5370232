/*
 * Drives the capital gains deduction, using lines of Form T2017 and Schedule 3 that the host
 * supplies as inputs.
 */
#include "forms/T657New/TaxData_T657New.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T657New>
{
public:
    Driver()
    {
        input("t2017Line3", form.t2017Line3, "Line 3 of Form T2017 (reserves, for Part 3a)");
        input("t2017Line6", form.t2017Line6, "Line 6 of Form T2017 (reserves, for Parts 3c to 3s)");
        input("t2017Line7", form.t2017Line7, "Line 7 of Form T2017 (reserves, for line 2 and Part 3b)");
        input("t2017Line11", form.t2017Line11, "Line 11 of Form T2017 (reserves, for line 2 and each year of Part 3)");
        input("sch3Line10700", form.sch3Line10700, "Line 10700 of Schedule 3 (small business corporation shares)");
        input("sch3Line11000", form.sch3Line11000, "Line 11000 of Schedule 3 (farm or fishing property)");
        input("sch3Line12400", form.sch3Line12400, "Line 12400 of Schedule 3 (farm or fishing foreclosures)");
    }

private:
    void calculateForm() override
    {
        form.fld_FromT2017 = form.t2017Line7 + form.t2017Line11;
        form.Calculate01();
    }
};

const Listing<Driver> listing("TaxData_T657New", "T657", "Capital gains deduction");

} // namespace
