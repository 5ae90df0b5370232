/*
 * Authorizes or cancels a representative. The host supplies the taxpayer's identity and the
 * details of the latest filing, while EventT1013Sync makes the base class call copy with the
 * preferred representative. The XML is built by the form from host templates.
 */
#include "forms/T1013New/TaxData_T1013New.h"
#include "host/core/Documents.h"
#include "host/core/Representative.h"

namespace {

class Driver : public RepresentativeDriverOf<TaxData_T1013New, EventT1013Sync>
{
public:
    Driver()
    {
        hostField(form.fld_FirstName, "First name");
        hostField(form.fld_LastName, "Last name");
        hostField(form.fld_ID, "SIN, TTN or ITN");
        hostField(form.fld_EfilerID, "Electronic filer number");
        hostField(form.fld_LatestFileDate, "Time of the latest filing");
        hostField(form.fld_ConfirmCode, "Its confirmation");
    }

    std::optional<QString> xml() override
    {
        CString document;
        TemplateValues templates = hostTemplates({"t1013part1", "t1013part2", "t1013partend"});
        // requireBuilt judges the form's answer before the document goes out. The form builds the
        // whole document here, so it is not wrapped by xmlDocument as the RC59 body is.
        requireBuilt(form.getT1013XMLContent(document, templates));
        return document;
    }

    QJsonObject results() override { return {{"hasSignDate", form.hasSignDate()}}; }

private:
    void calculateForm() override { form.Calculate(); }

    void copy(const Representative& representative) override
    {
        // All nine details are copied. The names go in separately, so fullName() is not used, and
        // the group ID keeps its G.
        form.fld_Online_RepID = representative.repId;
        form.fld_Online_Rep_FirstName = representative.firstName;
        form.fld_Online_Rep_LastName = representative.lastName;
        form.fld_Online_GroupID = representative.groupId;
        form.fld_Online_Rep_GroupName = representative.groupName;
        form.fld_Online_BusiNumber = representative.businessNumber;
        form.fld_Online_Rep_BusiName = representative.businessName;
        form.fld_AddrOfRep = representative.address;
        form.fld_WorkPhone = representative.phone;
    }
};

const Listing<Driver> listing("TaxData_T1013New", "T1013", "Authorize or cancel a representative");

} // namespace
