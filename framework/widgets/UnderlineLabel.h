#pragma once

#include "framework/Export.h"

#include <QLabel>

/// The text of a form's line, with the rule that leads the eye to its amount.
class CORVANE_EXPORT UnderlineLabel : public QLabel
{
    Q_OBJECT

public:
    explicit UnderlineLabel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};
