/*
 * Works the main window with keys, clicks and dialog answers, then looks at its fields and at the
 * files on disk. init gives each slot a new folder with a saved RC71 example and a new window that
 * has it open. Dialogs block the call that opens them, so a slot queues its answers in
 * DialogAnswers before it presses the key. The helpers go through the member window, and so follow
 * it when a slot puts another in its place.
 */
#include "host/core/Files.h"
#include "host/core/Values.h"
#include "host/window/MainWindow.h"
#include "tests/support/Gui.h"

#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

class tst_Window : public QObject
{
    Q_OBJECT

    std::unique_ptr<QTemporaryDir> folder;
    // Declared after the folder and therefore destroyed before it.
    std::unique_ptr<MainWindow> window;

    // Looks only inside the named part of the form's view, such as "pages", "hostValues" or
    // "output". A widget that is not in that part gives a null pointer, so callers have to name
    // the right one.
    template <class Widget = QLineEdit>
    Widget* find(const char* name, const char* within = "pages")
    {
        return window->showForm("RC71")->findChild<QWidget*>(within)->findChild<Widget*>(name);
    }

    void shortcut(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::ControlModifier)
    {
        // Shortcuts reach only the active window, and a dialog closed just before may have taken
        // that place.
        activate(*window);
        press(key, modifiers);
    }

    QString path(const char* name) const { return folder->filePath(name); }

    // Reads the file afresh, so it shows what was really saved and not what the window holds.
    Values savedFields(const char* name) const { return fieldValues(TaxFile::load(path(name)).form("RC71").data()); }

private slots:
    void init()
    {
        folder = std::make_unique<QTemporaryDir>();
        TaxFile file;
        applyValues(example("RC71"), file.use("RC71"));
        file.save(path("2024.dalvenn"));

        window = std::make_unique<MainWindow>();
        window->open(path("2024.dalvenn"));
        activate(*window);
    }

    void shortcutSavesTheEditInProgress()
    {
        // A window without a file, so saving has to ask for a name. The answer "new" becomes
        // new.dalvenn.
        window = std::make_unique<MainWindow>();
        enterInto(find("fld_6505_orig", "hostValues"), "1000");
        // The text is still being edited when the shortcut comes, so saving has to take it over
        // first.
        typeInto(find("fld_gst"), "12.5");
        DialogAnswers answers;
        answers.choose(path("new"));
        shortcut(Qt::Key_S);
        QVERIFY(!window->isWindowModified());
        QCOMPARE(TaxFile::load(path("new.dalvenn")).formsInUse(), QStringList{"RC71"});

        window = std::make_unique<MainWindow>();
        answers.choose(path("new.dalvenn"));
        shortcut(Qt::Key_O);
        QCOMPARE(find("fld_gst")->text(), "12.50");
        // The 1000 gives 920.00, and the 12.50 is taken from it.
        QCOMPARE(find("fld_e")->text(), "907.50");
    }

    void keyboardReachesEveryArea()
    {
        // Types into whatever has the focus, so the test also shows that the shortcut led to the
        // right editor.
        shortcut(Qt::Key_3);
        QTest::keyClicks(QApplication::focusWidget(), "250.40");
        shortcut(Qt::Key_2);
        QCOMPARE(QApplication::focusWidget(), find("fld_name"));
        // Moving the focus away ends the edit, and the new amount has been calculated through to
        // the page.
        QCOMPARE(find("fld_6505")->text(), "200.00");
    }

    void panesFollowTheEdits()
    {
        const auto* messages = find<QListWidget>("messages", "output");
        QCOMPARE(messages->count(), 0);
        enterInto(find("fld_code"), "1");
        // Tries again for a while, since the pane may follow a moment after the edit.
        QTRY_COMPARE(messages->count(), 1);

        window->showForm("RC71")->findChild<QTabWidget*>("output")->setCurrentIndex(1);
        enterInto(find("fld_6505_d1"), "850.40");
        // The angle brackets make sure that 920.00 is the whole content of an element and not the
        // end of a longer number.
        QTRY_VERIFY(find<QPlainTextEdit>("filing", "output")->toPlainText().contains(">920.00<"));
    }

    void refusedEntryHoldsUpSaving()
    {
        const QByteArray before = readFile(path("2024.dalvenn"));
        // A comma with two digits after it is refused as an amount. The message has to quote the
        // text, and the file must not be written without it.
        typeInto(find("fld_gst"), "12,50");
        DialogAnswers answers;
        answers.click(QMessageBox::Ok);
        shortcut(Qt::Key_S);
        QVERIFY(answers.texts().value(0).contains("12,50"));
        QCOMPARE(readFile(path("2024.dalvenn")), before);
    }

    void asksBeforeDroppingWork()
    {
        typeInto(find("fld_gst"), "7");
        DialogAnswers answers;
        // The answers are used in order: Cancel keeps the window open with its edit, and Save lets
        // the second close go through.
        answers.click(QMessageBox::Cancel).click(QMessageBox::Save);
        QVERIFY(!window->close());
        QVERIFY(window->close());
        EXPECT_VALUES(savedFields("2024.dalvenn"), Values{{"fld_gst", 7}});
    }

    void failedOpenOrSaveKeepsTheWork()
    {
        enterInto(find("fld_gst"), "7");
        DialogAnswers answers;
        answers.click(QMessageBox::Ok).click(QMessageBox::Ok);
        // The example is a file of values and not a saved tax file, so opening it fails with the
        // first message.
        window->open(examplePath("RC71"));
        // With its folder gone the file cannot be written, which brings the second message.
        folder->remove();
        shortcut(Qt::Key_S);
        QCOMPARE(answers.texts().size(), 2);
        QCOMPARE(find("fld_gst")->text(), "7.00");
        QVERIFY(window->isWindowModified());
    }

    void newYearNeverOverwritesLastYear()
    {
        const QByteArray before = readFile(path("2024.dalvenn"));
        // This edit is dropped by the answer Discard, and the new year starts from the code last
        // saved.
        typeInto(find("fld_code"), "discarded");
        DialogAnswers answers;
        answers.click(QMessageBox::Discard);
        shortcut(Qt::Key_N);
        QCOMPARE(find("fld_6505")->text(), "0.00");
        QCOMPARE(find("fld_code")->text(), "12345678");

        // The first save uses three answers: last year's file, Yes to replacing it, and Ok to the
        // refusal that still follows. The second save asks again and gets a new name.
        answers.choose(path("2024.dalvenn")).click(QMessageBox::Yes).click(QMessageBox::Ok).choose(path("2025"));
        shortcut(Qt::Key_S);
        shortcut(Qt::Key_S);
        // An answer left over would mean that one of these questions was never asked.
        QVERIFY(answers.allUsed());
        QCOMPARE(readFile(path("2024.dalvenn")), before);
        EXPECT_VALUES(savedFields("2025.dalvenn"), Values{{"fld_6505", 0}, {"fld_ln", "Tremblay"}});
    }

    void noSignatureIsInvented()
    {
        DialogAnswers answers;
        answers.click(QMessageBox::Ok);
        QTest::mouseClick(find<QPushButton>("btnRC71_GET_ESIGN"), Qt::LeftButton);
        QVERIFY(answers.texts().value(0).startsWith("No e-signature service"));
        // A click that brings no signature must not count as an edit.
        QVERIFY(!window->isWindowModified());
    }
};

QTEST_MAIN(tst_Window)
#include "tst_Window.moc"
