/*
 * Runs the T183 page: it binds widgets to the form's data, composes document control numbers,
 * records how notices are delivered and passes e-signature requests on as events. The number and
 * notice handlers write to the form object first and then call showChange(), which refreshes the
 * widgets from it and announces the edit. They do nothing when the bound form is not a
 * TaxData_T183New. The two signature handlers set no field here.
 */
#include "forms/T183New/TaxForm_T183New.h"

#include "forms/T183New/NoticeDelivery.h"
#include "forms/T183New/TaxData_T183New.h"
#include "framework/filing/Texts.h"
#include "framework/pages/Events.h"

#include "ui_TaxForm_T183New_tab1.h"

namespace {

constexpr int requestSignatureEvent = 1831;
constexpr int getSignatureTimeEvent = 1832;

QString initials(const TaxData_T183New& form)
{
    return form.fld_fn.value.Left(2) + form.fld_ln.value.Left(1);
}

/// The seconds, and the tens of the minutes.
QString clockDigits()
{
    const CString now = GetCurTime(CompactTime);
    return now.Mid(8, 2) + now.Mid(6, 1);
}

} // namespace

TaxForm_T183New_tab1::TaxForm_T183New_tab1(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(pageNumber, form, parent), ui(layOut<Ui_TaxForm_T183New_tab1>(this))
{
    ui->btnT183_NOA_SETUP->setStyleSheet("QPushButton {border:2px solid #CD96CD;}");
    // Qt connects slots by name only if they are called on_object_signal. These two are not, so
    // they need explicit connections.
    connect(ui->btnT183_REQ_ESIGN, &QPushButton::clicked, this, &TaxForm_T183New_tab1::OnClickedReqESign);
    connect(ui->btnT183_GET_ESIGN, &QPushButton::clicked, this, &TaxForm_T183New_tab1::OnClickedGetESignTime);
}

TaxForm_T183New_tab1::TaxForm_T183New_tab1(const char* name, CTaxData_Form* form, QWidget* parent)
    : BaseTaxPage(name, form, parent), ui(layOut<Ui_TaxForm_T183New_tab1>(this))
{
}

// Defined here, where the Ui class is complete, because the unique_ptr in the header sees only a
// forward declaration.
TaxForm_T183New_tab1::~TaxForm_T183New_tab1() = default;

void TaxForm_T183New_tab1::AssociateFormData()
{
    if (!bindAs<TaxData_T183New>())
        return;

    // Not every combination is allowed, so only the setup button ticks these.
    for (QCheckBox* box : {ui->fld_SignedFlag, ui->fld_SignupFlag, ui->fld_NOAFlag, ui->fld_MailFlag})
        box->setEnabled(false);
    // Read once, at binding, so pointing s_datetime_nullstr elsewhere later does not reach the
    // widget. A null pointer gives an empty text, which turns the special display off.
    ui->fld_ws_ESignedDate->setSpecialValueText(QString::fromUtf8(s_datetime_nullstr));
}

void TaxForm_T183New_tab1::on_btnT183_GEN_DOC_NUM_clicked()
{
    generateControlNumber([](const TaxData_T183New& form) -> QString { return initials(form) + clockDigits(); });
}

void TaxForm_T183New_tab1::on_btnT183_GEN_DOC_NUM2_clicked()
{
    generateControlNumber([](const TaxData_T183New& form) -> QString { return clockDigits() + initials(form); });
}

void TaxForm_T183New_tab1::on_btnT183_GEN_DOC_NUM3_clicked()
{
    generateControlNumber([](const TaxData_T183New& form) -> QString {
        // First name Anna, last name Berg and nDcnNumber 7 give ANB007 once upper-cased. Missing
        // initials become leading spaces, and %03d is only a minimum width, so a number from 0 to
        // 999 keeps the result at six characters.
        return initials(form).rightJustified(3) + QString::asprintf("%03d", form.nDcnNumber);
    });
}

void TaxForm_T183New_tab1::generateControlNumber(QString (*compose)(const TaxData_T183New& form))
{
    auto* form = formAs<TaxData_T183New>();
    if (!form)
        return;

    PutDataToDoc(); // or a number that is still being typed would replace the new one
    form->fld_controlnum = compose(*form);
    form->fld_controlnum.value.MakeUpper();
    showChange();
}

void TaxForm_T183New_tab1::on_btnT183_NOA_SETUP_clicked()
{
    auto* form = formAs<TaxData_T183New>();
    if (!form)
        return;

    const NoticeDelivery delivery = askForNoticeDelivery(this);
    form->fld_SignedFlag = delivery.isRegistered;
    form->fld_SignupFlag = delivery.givesEmail;
    form->fld_NOAFlag = delivery.throughFiler;
    form->fld_MailFlag = delivery.onPaper;
    showChange();
    // Comes after showChange(), so the page already has the new ticks when the explanation
    // appears.
    explainNoticeDelivery(delivery, this);
}

void TaxForm_T183New_tab1::showChange()
{
    GetDataFromDoc();
    emit edited();
}

void TaxForm_T183New_tab1::OnClickedReqESign()
{
    sendAs<TaxData_T183New>(EventByEventID(requestSignatureEvent));
}

void TaxForm_T183New_tab1::OnClickedGetESignTime()
{
    sendAs<TaxData_T183New>(EventByEventID(getSignatureTimeEvent));
}
