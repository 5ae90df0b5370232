#include "forms/T1135New/TaxData_T1135New.h"
#include "host/core/Documents.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T1135New>
{
public:
    Driver()
    {
        hostField(form.fld_SIN, "Social insurance number");
        hostField(form.fld_BN1, "Business number, first nine digits");
        hostField(form.fld_trust_number, "Trust number");
        hostField(form.fld_PN1, "Partnership's number, first nine digits");
        hostField(form.fld_ConfirmCode, "Confirmation code of the filing");
        input("m_bFilingStatusEnabled", form.m_bFilingStatusEnabled, "The filing status may be changed");
    }

    std::optional<QString> xml() override
    {
        TemplateValues values = hostTemplates({"t1135part2", "t1135part3"});
        CString body;
        requireBuilt(form.getT1135XMLContent(body, values));
        return xmlDocument("t1135:ForeignPropertyStatement", "t1135", body);
    }

    QJsonObject results() override
    {
        CString name;
        CString number;
        form.getFilingName(name);
        form.getFilingNumber(number);
        return {{"getFilingName", name},
                {"getFilingNumber", number},
                {"getTaxYear", form.getTaxYear()},
                {"isPartAFilled", form.isPartAFilled()},
                {"isPartBFilled", form.isPartBFilled()}};
    }

private:
    void calculateForm() override { form.Calculate(); }
};

const Listing<Driver> listing("TaxData_T1135New", "T1135", "Foreign property statement");

} // namespace
