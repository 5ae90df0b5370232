/*
 * Cancels a business consent: it calculates the form, wraps its XML body in a document, and copies
 * the preferred representative into Part 4. The base class answers EventRC59ESync and calls copy
 * only once the preferences identify someone.
 */
#include "forms/RC59X_e/TaxData_RC59X_e.h"
#include "host/core/Documents.h"
#include "host/core/Representative.h"

namespace {

class Driver : public RepresentativeDriverOf<TaxData_RC59X_e, EventRC59ESync>
{
public:
    std::optional<QString> xml() override
    {
        CString body;
        form.getXMLContent(body);
        return xmlDocument("BusinessConsentCancellation", {"xscop"}, body);
    }

private:
    void calculateForm() override { form.Calculate(); }

    void copy(const Representative& representative) override
    {
        // This form puts the G in front of a GroupID itself.
        const bool hasLetter = representative.groupId.startsWith('G', Qt::CaseInsensitive);
        form.fld_Part4RepID = representative.repId;
        form.fld_Part4PersonName = representative.fullName();
        // G12345 and g12345 both become 12345, while 12345 and an empty ID stay as they are.
        form.fld_Part4GroupID = representative.groupId.mid(hasLetter ? 1 : 0);
        form.fld_Part4GroupName = representative.groupName;
        form.fld_Part4BN = representative.businessNumber;
        form.fld_Part4FirmName = representative.businessName;
    }
};

const Listing<Driver> listing("TaxData_RC59X_e", "RC59X", "Cancel a business consent");

} // namespace
