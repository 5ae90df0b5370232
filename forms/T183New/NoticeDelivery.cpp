/*
 * Asks the preparer how a client wants to receive the notices of assessment, and explains what the
 * answers lead to. askForNoticeDelivery turns a short series of Yes/No boxes into a
 * NoticeDelivery. explainNoticeDelivery derives three texts from such a value, on online mail,
 * delivery and paper, and shows them together. The texts depend on the flags alone, so a value
 * obtained in another way can be explained too.
 */
#include "forms/T183New/NoticeDelivery.h"

#include "framework/widgets/DlgMsgWithLink.h"

#include <QMessageBox>

namespace {

// The combined case must be tested first, because either of the single tests below would also
// match it.
const char* aboutOnlineMail(const NoticeDelivery& delivery)
{
    if (delivery.isRegistered && delivery.givesEmail)
        return "Taxpayer is already registered for Online Mail and email address on file with the CRA will be updated "
               "if an email address is provided on the T183.";
    if (delivery.isRegistered)
        return "Taxpayer is already registered for Online Mail and will view and access their notices online through "
               "MyAccount.";
    if (delivery.givesEmail)
        return "Taxpayer is registering for Online Mail by providing an email address on the T183.\n"
               "Taxpayer will view and access their notices online through MyAccount.";
    return "";
}

// Paper outranks the filer, and the filer outranks online mail, so only the first that applies is
// described.
const char* aboutDelivery(const NoticeDelivery& delivery)
{
    if (delivery.onPaper)
        return "Delivery of the paper notices has been selected.";
    if (delivery.throughFiler)
        return "Electronic delivery of the notices in the software has been selected.\n"
               "A valid authorization of representative must be on file with the CRA, authorizing you to receive the "
               "taxpayer's notices electronically in the software and provide them with a copy.";
    // Only this combination needs the sentence here: for a client who is just registered, or just
    // registering, aboutOnlineMail already says where the notices are read.
    if (delivery.isRegistered && delivery.givesEmail)
        return "Taxpayer will view and access their notices online through MyAccount.";
    return "";
}

const char* aboutPaper(const NoticeDelivery& delivery)
{
    if (delivery.onPaper)
        return "Paper notices will be mailed to the taxpayer from the CRA, only if the tax payer is not already "
               "registered for online mail.";
    if (delivery.isRegistered || delivery.givesEmail || delivery.throughFiler)
        return "Paper notices will not be mailed to the taxpayer from the CRA.";
    // Reached only when all four flags are false, that is, after No to every question.
    return "NOA delivery option was not selected. An option is needed for EFiling.";
}

} // namespace

NoticeDelivery askForNoticeDelivery(QWidget* parent)
{
    // Shows one modal question and yields true only for Yes. No default button is named, so Qt
    // picks one.
    const auto ask = [parent](const char* question) {
        return QMessageBox::warning(parent, "NOA Setup", question, QMessageBox::Yes | QMessageBox::No,
                                    QMessageBox::NoButton) == QMessageBox::Yes;
    };

    NoticeDelivery delivery;
    delivery.onPaper = ask("Electronic delivery or paper notices can be selected, but not both.\n\n"
                           "Does the client want to receive paper notices by mail?");
    // Paper excludes the electronic ways, so the other questions are skipped and their flags keep
    // their initial false.
    if (delivery.onPaper)
        return delivery;

    delivery.isRegistered = ask("Is the client already registered for Online Mail in MyAccount?");
    // Both branches fill the same flag. Only the wording differs, as the address either updates a
    // registration or starts one.
    if (delivery.isRegistered) {
        delivery.givesEmail =
            ask("Is the client updating their email address for Online Mail and view/access their notices online?");
    } else {
        delivery.givesEmail = ask("Is the client providing their email address to register for Online Mail and "
                                  "view/access their notices online?");
    }
    // Asked whatever the online mail answers were, so this flag can be set together with the other
    // two.
    delivery.throughFiler =
        ask("Does the client want the EFiler to receive the NOA electronically and provide them with a copy?");
    return delivery;
}

void explainNoticeDelivery(const NoticeDelivery& delivery, QWidget* parent)
{
    DlgMsgWithLink dialog("NOA Option", parent);
    // The order of the arguments matters: online mail, delivery, paper. Any of the first two may
    // be empty.
    dialog.setTexts(aboutOnlineMail(delivery), aboutDelivery(delivery), aboutPaper(delivery));
    dialog.exec();
}
