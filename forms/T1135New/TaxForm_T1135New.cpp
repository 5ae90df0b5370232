/*
 * Sets up the three pages of the T1135 and binds them to TaxData_T1135New. Each constructor lays
 * out the page's widgets, and AssociateFormData later connects them to the form's data. The first
 * and third pages are written out because they do more at that point: one turns captions into
 * links, the other enables or disables the filing status.
 */
#include "forms/T1135New/TaxForm_T1135New.h"

#include "forms/T1135New/TaxData_T1135New.h"

#include "ui_TaxForm_T1135New_tab1.h"
#include "ui_TaxForm_T1135New_tab2.h"
#include "ui_TaxForm_T1135New_tab3.h"

namespace {

// The compiler joins the adjacent pieces into one address, so neither may gain a blank at the
// seam.
constexpr char countryCodesAddress[] = "https://www.canada.ca/en/revenue-agency/services/forms-publications/"
                                       "publications/t4061/nr4-non-resident-tax-withholding-remitting-reporting.html";
constexpr char trustGuideAddress[] = "https://www.canada.ca/en/revenue-agency/services/forms-publications/"
                                     "publications/t4013/t3-trust-guide.html";

void makeLink(QLabel* label, const char* address, const char* text)
{
    // Passing both values in one call fills the markers in a single pass, so a percent sign in the
    // address is not taken for a marker.
    label->setText(QString("<a href=\"%1\">%2</a>").arg(address, text));
    label->setTextFormat(Qt::RichText);
    label->setTextInteractionFlags(Qt::TextBrowserInteraction);
    // Makes Qt open the address itself; otherwise a click would only emit linkActivated.
    label->setOpenExternalLinks(true);
}

} // namespace

TaxForm_T1135New_tab1::TaxForm_T1135New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_TaxForm_T1135New_tab1>(this))
{
}

TaxForm_T1135New_tab1::TaxForm_T1135New_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent), ui(layOut<Ui_TaxForm_T1135New_tab1>(this))
{
}

// Defined here, where the Ui class is complete: the header only declares it, and unique_ptr needs
// the full type to delete it.
TaxForm_T1135New_tab1::~TaxForm_T1135New_tab1() = default;

void TaxForm_T1135New_tab1::AssociateFormData()
{
    // The link text replaces whatever caption the layout gave the label.
    makeLink(ui->Label_CountryCode3, countryCodesAddress, "Country Code (3-Letter)");
    makeLink(ui->label_ApplyTrustNumURL, trustGuideAddress, "Apply Trust Number");
    bindAs<TaxData_T1135New>();
}

DEFINE_TAX_PAGE(TaxForm_T1135New_tab2, TaxData_T1135New)

TaxForm_T1135New_tab3::TaxForm_T1135New_tab3(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_TaxForm_T1135New_tab3>(this))
{
}

TaxForm_T1135New_tab3::TaxForm_T1135New_tab3(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent), ui(layOut<Ui_TaxForm_T1135New_tab3>(this))
{
}

TaxForm_T1135New_tab3::~TaxForm_T1135New_tab3() = default;

void TaxForm_T1135New_tab3::AssociateFormData()
{
    // Decided once: a host that changes its mind builds the page again.
    const auto* form = bindAs<TaxData_T1135New>();
    // If no form could be bound, the buttons are disabled as well.
    for (QAbstractButton* button : ui->fld_FilingStatus->buttons())
        button->setEnabled(form && form->m_bFilingStatusEnabled);
}
