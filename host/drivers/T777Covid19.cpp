#include "forms/T777Covid19/TaxData_T777Covid19.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T777Covid19>
{
public:
    Driver()
    {
        input("m_employmentIncome", form.m_employmentIncome, "Employment income (box 14 of T4)");
        hostField(form.fld_AmtCarried, "Work-space expenses carried forward");
    }

    QJsonObject results() override { return {{"getResult", form.getResult()}}; }

    // No rule of the form fills line 13: it is last year's line 18, what the income did not let the taxpayer use.
    void startNewYear() override
    {
        const double available = form.fld_Future;
        FormDriver::startNewYear();
        form.fld_AmtCarried = available;
    }

private:
    void calculateForm() override { form.Calculate01(); }
};

const Listing<Driver> listing("TaxData_T777Covid19", "T777S", "Expenses for working at home");

} // namespace
