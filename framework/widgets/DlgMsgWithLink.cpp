/*
 * Stacks three word-wrapped labels above an OK button; they are built empty and are not hidden
 * until setTexts() fills or hides them.
 */
#include "framework/widgets/DlgMsgWithLink.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QVBoxLayout>

DlgMsgWithLink::DlgMsgWithLink(const QString& title, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(title);
    setMinimumWidth(460);
    // The layout goes in before the labels, because addParagraph() adds to it and it makes the
    // dialog their parent.
    setLayout(new QVBoxLayout);
    layout()->setSpacing(12);

    m_first = addParagraph("firstMessage");
    m_second = addParagraph("secondMessage");
    m_link = addParagraph("linkText");
    QFont emphasis = m_link->font();
    emphasis.setBold(true);
    m_link->setFont(emphasis);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    layout()->addWidget(buttons);
}

QLabel* DlgMsgWithLink::addParagraph(const char* name)
{
    auto* label = new QLabel;
    label->setObjectName(name);
    // Markup in a text is shown as it stands, not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    layout()->addWidget(label);
    return label;
}

void DlgMsgWithLink::setTexts(const QString& firstMessage, const QString& secondMessage, const QString& linkText)
{
    const auto show = [](QLabel* label, const QString& text) {
        label->setText(text);
        // Set both ways, so a label hidden for an empty text comes back with the next one.
        label->setHidden(text.isEmpty());
    };
    show(m_first, firstMessage);
    show(m_second, secondMessage);
    show(m_link, linkText);
}
