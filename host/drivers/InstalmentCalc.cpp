/*
 * Calculates next year's instalments from lines of the return that the host supplies. The
 * constructor ties each named input to a member of m_return. calculateForm passes that return and
 * m_instalments to the form, and results then reports the amounts from m_instalments, so it has to
 * follow a calculation to match the inputs.
 */
#include "forms/InstalmentCalc/TaxData_InstalmentCalc.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_InstalmentCalc>
{
public:
    Driver()
    {
        // Each name is the key by which applyValues finds the input, so renaming one breaks the
        // JSON that uses it.
        input("line_42000", m_return.line_42000, "42000 Net federal tax");
        input("line_42100", m_return.line_42100, "42100 CPP payable on self-employment");
        input("line_42120", m_return.line_42120, "42120 EI payable on self-employment");
        input("line_42200", m_return.line_42200, "42200 Social benefits repayment");
        input("line_42800", m_return.line_42800, "42800 Provincial or territorial tax");
        input("line_43200", m_return.line_43200, "43200 Yukon First Nations tax");
        input("line_43700", m_return.line_43700, "43700 Total tax deducted (Quebec: 43900)");
        input("line_44000", m_return.line_44000, "44000 Refundable Quebec abatement");
        input("line_44100", m_return.line_44100, "44100 Refundable First Nations abatement");
        input("line_45200", m_return.line_45200, "45200 Medical expense supplement");
        input("line_45300", m_return.line_45300, "45300 Canada workers benefit");
        input("line_45350", m_return.line_45350, "45350 Canada training credit");
        input("line_45355", m_return.line_45355, "45355 Multigenerational renovation credit");
        input("line_45400", m_return.line_45400, "45400 Refund of investment tax credit");
        input("line_45600", m_return.line_45600, "45600 Part XII.2 trust tax credit");
        input("line_46900", m_return.line_46900, "46900 Educator school supply credit");
        input("line_47555", m_return.line_47555, "47555 Journalism labour tax credit");
        input("line_47556", m_return.line_47556, "47556 Fuel charge proceeds to farmers");
        input("line_47900", m_return.line_47900, "47900 Provincial or territorial credits");
    }

    QJsonObject results() override
    {
        const QDate dueDate = m_instalments.december_due_date;
        // The due date goes out as text such as 2025-12-31, or as null if there is none, just as
        // fieldValues writes dates.
        return {{"instalment_indicator", m_instalments.instalment_indicator},
                {"march_amount", m_instalments.march_amount},
                {"june_amount", m_instalments.june_amount},
                {"september_amount", m_instalments.september_amount},
                {"december_amount", m_instalments.december_amount},
                {"december_due_date", dueDate.isValid() ? dueDate.toString(Qt::ISODate) : QJsonValue()}};
    }

private:
    void calculateForm() override { form.Calculate(&m_return, &m_instalments); }

    // Both objects belong to the driver, not the form, so they outlast the call to Calculate and
    // results can still read them.
    TaxData_T1New m_return;
    TaxData_T1KSNew m_instalments;
};

// Driver is hidden in an unnamed namespace, as in the other driver files, so other code reaches it
// only through this object.
const Listing<Driver> listing("TaxData_InstalmentCalc", "Instalments", "Next year's instalment calculation");

} // namespace
