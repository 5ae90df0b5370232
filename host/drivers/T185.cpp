/*
 * Drives the pre-authorized debit agreement: it calculates the form, collects validation messages,
 * and wraps the form's XML body in a document.
 */
#include "forms/T185/TaxData_T185.h"
#include "host/core/Documents.h"
#include "host/core/FormDriver.h"

namespace {

class Driver : public DriverOf<TaxData_T185>
{
public:
    Driver()
    {
        hostField(form.fld_fn, "First name");
        hostField(form.fld_ln, "Last name");
        hostField(form.fld_SIN, "Social insurance number");
    }

    std::optional<QString> xml() override
    {
        CString body;
        CString detail;
        // The form's method has two outputs, but only the body goes into the document. results
        // gets its detail text from getPADDetailString instead.
        requireBuilt(form.getT185PadXMLContent(body, detail));
        return xmlDocument("PreAuthorizedDebit", {}, body);
    }

    QJsonObject results() override
    {
        CString detail;
        form.getPADDetailString(detail);
        return {{"getPADDetailString", detail}, {"hasSignDate", form.hasSignDate()}};
    }

private:
    void calculateForm() override { form.Calculate(); }
    // Messages are added to the caller's list.
    void validateForm(std::list<CString>& messages) override { form.ValidatePAD(checksBeforeFiling, messages); }
};

const Listing<Driver> listing("TaxData_T185", "T185", "Pre-authorized debit agreement");

} // namespace
