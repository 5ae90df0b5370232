/*
 * Drives the T1212 through Calculate01 and reports the form's getF67910 as its one extra result.
 */
#include "forms/T1212New/TaxData_T1212New.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T1212New>
{
public:
    QJsonObject results() override { return {{"getF67910", form.getF67910()}}; }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T1212New", "T1212", "Deferred security options benefits");

} // namespace
