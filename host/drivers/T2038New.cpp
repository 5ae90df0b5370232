/*
 * Drives the investment tax credit, which is calculated in three stages.
 */
#include "forms/T2038New/TaxData_T2038New.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T2038New>
{
public:
    Driver() { input("amt_applies", m_minimumTaxApplies, "Alternative minimum tax applies"); }

private:
    void calculateForm() override
    {
        // The stages run in the order of the form's lines, and only the last needs the minimum tax
        // answer, which is false until the host sets it.
        form.CalculateToLineC();
        form.CalculateToLineD();
        form.CalculateToEnd(m_minimumTaxApplies);
    }

    bool m_minimumTaxApplies = false;
};

const Listing<Driver> listing("TaxData_T2038New", "T2038", "Investment tax credit");

} // namespace
