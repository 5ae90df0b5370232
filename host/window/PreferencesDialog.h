#pragma once

#include "host/core/Representative.h"

#include <QDialog>

#include <vector>

class QLineEdit;

/// Edits the representative that the forms' copy buttons copy.
class PreferencesDialog : public QDialog
{
    Q_OBJECT

public:
    explicit PreferencesDialog(QWidget* parent);

    /// Saves the preferences. If that fails, the user is told and the dialog stays.
    void accept() override;

private:
    Representative m_representative = Representative::load();
    std::vector<std::pair<QLineEdit*, QString*>> m_editors;
};
