/*
 * Follows a representative's details from the Preferences dialog to the fields of a form.
 * editPreferences opens a window of its own each time, so the details have to outlast it in the
 * settings. The form's copy button then puts them on the page. The slots run once for each row of
 * global data, which names a form, its button and the entries expected, and init empties the
 * settings before each run.
 */
#include "host/window/MainWindow.h"
#include "tests/support/Gui.h"

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

/// Opens the dialog from the menu, types the details and clicks the button.
void editPreferences(const QMap<QString, QString>& details, QDialogButtonBox::StandardButton button)
{
    MainWindow window;
    DialogAnswers user;
    // The answer is queued before the menu is used, because the dialog blocks trigger until it is
    // closed. For the same reason the references it captures are still valid when it runs.
    user.then([&](QDialog& dialog) {
        // Only the named editors are touched; the others keep what the dialog filled in.
        for (const QString& name : details.keys())
            enterInto(dialog.findChild<QLineEdit*>(name), details[name]);
        QTest::mouseClick(dialog.findChild<QDialogButtonBox*>()->button(button), Qt::LeftButton);
    });
    // The action is found by its visible text, & included. If that text changes, no dialog opens
    // and the check below fails.
    for (QAction* action : window.findChildren<QAction*>()) {
        if (action->text() == "&Preferences...")
            action->trigger();
    }
    QVERIFY(user.allUsed());
}

} // namespace

class tst_Preferences : public QObject
{
    Q_OBJECT

    QTemporaryDir folder;

private slots:
    // Rows made here are global: Qt repeats all test slots for each of them, and QFETCH_GLOBAL
    // reads the current one.
    void initTestCase_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("button");
        QTest::addColumn<Values>("copied");
        QTest::newRow("T1013") << "T1013New"
                               << "btnCOPY_T1013_CONFIG1"
                               << Values{{"fld_Online_RepID", ""},
                                         {"fld_Online_Rep_FirstName", "Ada"},
                                         {"fld_Online_Rep_LastName", "Roy"},
                                         {"fld_Online_GroupID", "GG2345"},
                                         {"fld_Online_Rep_GroupName", "Payroll"},
                                         {"fld_Online_BusiNumber", "111222333"},
                                         {"fld_Online_Rep_BusiName", "Roy, Lee & Co"},
                                         {"fld_AddrOfRep", "1 Main St"},
                                         {"fld_WorkPhone", "(416)-5550111"}};
        // This form has one field for the whole name, so first and last name arrive joined as "Ada
        // Roy".
        QTest::newRow("RC59") << "RC59_e"
                              << "btnCOPY_REP_CONFIG1"
                              << Values{{"fld_Auth2RepID", ""},           {"fld_Auth2PersonName", "Ada Roy"},
                                        {"fld_Auth2GroupID", "GG2345"},   {"fld_Auth2GroupName", "Payroll"},
                                        {"fld_Auth2BN", "111222333"},     {"fld_Auth2FirmName", "Roy, Lee & Co"},
                                        {"fld_RepPhone", "(416)-5550111"}};
        // The group GG2345 is expected without its first letter, as G2345.
        QTest::newRow("RC59X, which has its own G")
            << "RC59X_e"
            << "btnCOPY_REP_CONFIG1" << Values{{"fld_Part4RepID", ""},        {"fld_Part4PersonName", "Ada Roy"},
                                               {"fld_Part4GroupID", "G2345"}, {"fld_Part4GroupName", "Payroll"},
                                               {"fld_Part4BN", "111222333"},  {"fld_Part4FirmName", "Roy, Lee & Co"}};
    }

    void init()
    {
        // The name, format and path have to be set before the first QSettings is made. They keep
        // the test out of the user's own settings.
        QCoreApplication::setOrganizationName("Dalvenn");
        QSettings::setDefaultFormat(QSettings::IniFormat);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
        QSettings().clear();
    }

    void buttonReplacesTheRepresentativeOnThePage()
    {
        QFETCH_GLOBAL(QString, key);
        QFETCH_GLOBAL(QString, button);
        QFETCH_GLOBAL(Values, copied);
        // The blank after Ada has to be trimmed, and the ten digits of the phone number appear on
        // the form as (416)-5550111.
        editPreferences({{"firstName", "Ada "},
                         {"lastName", "Roy"},
                         {"groupId", "GG2345"},
                         {"groupName", "Payroll"},
                         {"businessNumber", "111222333"},
                         {"businessName", "Roy, Lee & Co"},
                         {"phone", "4165550111"}},
                        QDialogButtonBox::Ok);
        // Adds nothing but the address. The details from the first visit have to survive a second
        // one that does not touch them.
        editPreferences({{"address", "1 Main St"}}, QDialogButtonBox::Ok);

        OpenForm form(key, example(key));
        // Listens before the click, since a spy records only what is emitted after it was made.
        const QSignalSpy edits(&form.view(), &FormView::edited);
        form.click(button);
        // Many fields change, but the click counts as one edit.
        QCOMPARE(edits.count(), 1);
        // The expected entries include an empty RepID: no such detail was typed, so the field is
        // cleared and not left with the earlier representative's.
        for (const QString& name : copied.keys())
            QCOMPARE(form.shown(name), copied[name].toString());
    }

    void withNoOneToCopyTheFormKeepsItsEntries()
    {
        QFETCH_GLOBAL(QString, key);
        QFETCH_GLOBAL(QString, button);
        // Cancel has to drop the typed ID. The settings stay empty, and the button finds no one to
        // copy.
        editPreferences({{"repId", "AB12CD3"}}, QDialogButtonBox::Cancel);

        OpenForm form(key, example(key));
        DialogAnswers user;
        // Queued first, because the message box holds up the click until it is answered.
        user.click(QMessageBox::Ok);
        form.click(button);
        QVERIFY(user.allUsed());
        EXPECT_VALUES(form.fields(), example(key));
    }
};

QTEST_MAIN(tst_Preferences)
#include "tst_Preferences.moc"
