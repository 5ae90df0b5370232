#pragma once

#include "framework/Export.h"

#include <QDialog>

class QLabel;

/// A message in two paragraphs and an emphasised closing line. A text that is empty takes no room.
class CORVANE_EXPORT DlgMsgWithLink : public QDialog
{
    Q_OBJECT

public:
    DlgMsgWithLink(const QString& title, QWidget* parent);

    void setTexts(const QString& firstMessage, const QString& secondMessage, const QString& linkText);

private:
    QLabel* addParagraph(const char* name);

    QLabel* m_first;
    QLabel* m_second;
    QLabel* m_link;
};
