/*
 * Drives the business consent in the same way as its cancellation, RC59X: the same event asks for
 * the representative, and the XML body is wrapped in a document under another name.
 */
#include "forms/RC59_e/TaxData_RC59_e.h"
#include "host/core/Documents.h"
#include "host/core/Representative.h"

namespace {

class Driver : public RepresentativeDriverOf<TaxData_RC59_e, EventRC59ESync>
{
public:
    std::optional<QString> xml() override
    {
        CString body;
        form.getXMLContent(body);
        return xmlDocument("BusinessConsent", {"xscop"}, body);
    }

private:
    void calculateForm() override { form.Calculate(); }

    void copy(const Representative& representative) override
    {
        form.fld_Auth2RepID = representative.repId;
        form.fld_Auth2PersonName = representative.fullName();
        // The leading G stays here, whereas the RC59X driver strips it.
        form.fld_Auth2GroupID = representative.groupId;
        form.fld_Auth2GroupName = representative.groupName;
        form.fld_Auth2BN = representative.businessNumber;
        form.fld_Auth2FirmName = representative.businessName;
        form.fld_RepPhone = representative.phone;
    }
};

const Listing<Driver> listing("TaxData_RC59_e", "RC59", "Business consent");

} // namespace
