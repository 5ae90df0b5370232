/*
 * Edits the representative that is kept in the preferences. Each line edit is paired in m_editors
 * with the detail of m_representative that it shows. The details are written back only in
 * accept(), so Cancel drops whatever was typed.
 */
#include "host/window/PreferencesDialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

PreferencesDialog::PreferencesDialog(QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Preferences"));
    auto* rows = new QFormLayout(this);
    rows->addRow(new QLabel(tr("The representative that the T1013, RC59 and RC59X copy from the preferences.\n"
                               "They take only one of a RepID, a GroupID and a business number.")));

    const auto addEditor = [&](const char* name, const QString& label, QString& detail, int maxLength) {
        auto* editor = new QLineEdit(detail);
        editor->setObjectName(name);
        editor->setMaxLength(maxLength);
        rows->addRow(label, editor);
        // Keeps the address of the detail, which is why it is passed by reference. It stays valid
        // because m_representative is a member of the dialog.
        m_editors.emplace_back(editor, &detail);
        return editor;
    };
    // The lengths are those of the T1013.
    addEditor("repId", tr("RepID"), m_representative.repId, 20);
    addEditor("firstName", tr("First name"), m_representative.firstName, 40);
    addEditor("lastName", tr("Last name"), m_representative.lastName, 40);
    addEditor("groupId", tr("GroupID, with its G"), m_representative.groupId, 20);
    addEditor("groupName", tr("Group name"), m_representative.groupName, 40);
    addEditor("businessNumber", tr("Business number"), m_representative.businessNumber, 20);
    addEditor("businessName", tr("Business name"), m_representative.businessName, 80);
    addEditor("address", tr("Mailing address"), m_representative.address, 200);
    // A 0 in the mask allows a digit without requiring one, so a shorter number can be entered.
    addEditor("phone", tr("Phone"), m_representative.phone, 20)->setInputMask("(000)-0000000");

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    // accept() is virtual, so Ok runs the override below.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    rows->addRow(buttons);
}

void PreferencesDialog::accept()
{
    // Trimmed, so that an entry of nothing but spaces is stored as empty.
    for (const auto& [editor, detail] : m_editors)
        *detail = editor->text().trimmed();
    // Only QDialog::accept() closes the dialog. After a failed save the entries are still in their
    // editors, and Ok can be tried again.
    if (m_representative.save())
        QDialog::accept();
    else
        QMessageBox::warning(this, windowTitle(), tr("The preferences cannot be saved."));
}
