#pragma once

class QWidget;

/// How a taxpayer gets the notices of assessment: on paper, or in any of the electronic ways.
struct NoticeDelivery
{
    bool onPaper = false;
    bool isRegistered = false; ///< For online mail, already.
    bool givesEmail = false;   ///< To register for online mail, or to update the address.
    bool throughFiler = false;
};

/// Asks up to four questions. One that is closed unanswered counts as No.
NoticeDelivery askForNoticeDelivery(QWidget* parent);

/// Tells the preparer, in a modal dialog, what the choice means.
void explainNoticeDelivery(const NoticeDelivery& delivery, QWidget* parent);
