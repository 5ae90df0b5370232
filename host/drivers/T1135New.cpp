/*
 * Drives the foreign property statement. The constructor declares the filer's identifying numbers
 * as host fields, and Calculate works on the form. For filing, xml has the form build a body from
 * two host templates and wraps it in a document, while results reports what the form says about
 * the filer and which parts are filled.
 */
#include "forms/T1135New/TaxData_T1135New.h"
#include "host/core/Documents.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T1135New>
{
public:
    Driver()
    {
        hostField(form.fld_ClaimType, "Filer (0 for an individual)"); // the page's own button for that is disabled
        hostField(form.fld_SIN, "Social insurance number");
        hostField(form.fld_BN1, "Business number, first nine digits");
        hostField(form.fld_trust_number, "Trust number");
        hostField(form.fld_PN1, "Partnership's number, first nine digits");
        hostField(form.fld_ConfirmCode, "Confirmation code of the filing");
        inputReadAtBinding("m_bFilingStatusEnabled", form.m_bFilingStatusEnabled, "The filing status may be changed");
    }

    std::optional<QString> xml() override
    {
        TemplateValues values = hostTemplates({"t1135part2", "t1135part3"});
        CString body;
        // The body is checked before it is wrapped, so a failed build should not reach
        // xmlDocument.
        requireBuilt(form.getT1135XMLContent(body, values));
        return xmlDocument("ForeignPropertyStatement", {"t1135", "ccms"}, body);
    }

    QJsonObject results() override
    {
        // These getters write into an argument instead of returning text. The lambda takes a
        // pointer to one, calls it on the form and returns the answer, so that it fits in the list
        // below.
        const auto text = [this](auto query) {
            CString answer;
            (form.*query)(answer);
            return answer;
        };
        // The keys repeat the names of the form's methods, so each result can be traced to the
        // call behind it.
        return {{"isIndividual", form.isIndividual()},
                {"isCorp", form.isCorp()},
                {"isTrust", form.isTrust()},
                {"isPartnership", form.isPartnership()},
                {"getBusiNumber", text(&TaxData_T1135New::getBusiNumber)},
                {"getPtnrNumber", text(&TaxData_T1135New::getPtnrNumber)},
                {"getFilingName", text(&TaxData_T1135New::getFilingName)},
                {"getFilingNumber", text(&TaxData_T1135New::getFilingNumber)},
                {"getTaxYear", form.getTaxYear()},
                {"isPartAFilled", form.isPartAFilled()},
                {"isPartBFilled", form.isPartBFilled()}};
    }

private:
    void calculateForm() override { form.Calculate(); }
};

const Listing<Driver> listing("TaxData_T1135New", "T1135", "Foreign property statement");

} // namespace
