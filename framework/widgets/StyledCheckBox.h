#pragma once

#include "framework/Export.h"

#include <QCheckBox>

/// A check box that takes the focus on every platform, so that a click on it finishes the edit in progress.
class CORVANE_EXPORT StyledCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit StyledCheckBox(QWidget* parent = nullptr) : QCheckBox(parent) { setFocusPolicy(Qt::StrongFocus); }
};
