/*
 * Shows the page of the RC71 form and passes its two e-signature buttons on as events. The page
 * does no signing itself: each click sends a numbered event, typed for CTaxData_RC71.
 */
#include "forms/RC71/TaxForm_RC71.h"

#include "forms/RC71/CTaxData_RC71.h"
#include "framework/pages/Events.h"

#include "ui_TaxForm_RC71_tab1.h"

namespace {

// The receiver tells the two requests apart by these numbers alone, so they must stay distinct and
// match what it expects.
constexpr int requestSignatureEvent = 1871;
constexpr int getSignatureTimeEvent = 1872;

} // namespace

TaxForm_RC71_tab1::TaxForm_RC71_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_TaxForm_RC71_tab1>(this))
{
    connect(ui->btnRC71_REQ_ESIGN, &QPushButton::clicked, this, &TaxForm_RC71_tab1::OnClickedReqESign);
    connect(ui->btnRC71_GET_ESIGN, &QPushButton::clicked, this, &TaxForm_RC71_tab1::OnClickedGetESignTime);
}

TaxForm_RC71_tab1::TaxForm_RC71_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent), ui(layOut<Ui_TaxForm_RC71_tab1>(this))
{
}

TaxForm_RC71_tab1::~TaxForm_RC71_tab1() = default;

void TaxForm_RC71_tab1::AssociateFormData()
{
    bindAs<CTaxData_RC71>();
}

void TaxForm_RC71_tab1::OnClickedReqESign()
{
    sendAs<CTaxData_RC71>(EventByEventID(requestSignatureEvent));
}

void TaxForm_RC71_tab1::OnClickedGetESignTime()
{
    sendAs<CTaxData_RC71>(EventByEventID(getSignatureTimeEvent));
}
