/*
 * Drives the residency form through Calculate01 and reports three answers that the form gives
 * about itself: eligibility for each of two ways of filing, and factual residence.
 */
#include "forms/T1248SchD/TaxData_T1248SchD.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T1248SchD>
{
public:
    QJsonObject results() override
    {
        return {{"isEligibleForNetFile", form.isEligibleForNetFile()},
                {"isEligibleForEFile", form.isEligibleForEFile()},
                {"isFactualResident", form.isFactualResident()}};
    }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T1248SchD", "T1248", "Residency status (Schedule D)");

} // namespace
