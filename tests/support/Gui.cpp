/*
 * Operates form windows as a user would, with key and mouse events sent through Qt's test
 * functions. OpenForm owns a driver and its view, finds widgets by name and turns to their page
 * before they are used. Typing goes to whichever widget has the focus, so the window has to be
 * active first. DialogAnswers queues functions and lets a timer hand each modal dialog to the next
 * of them, because the code that opened the dialog is blocked until it closes.
 */
#include "tests/support/Gui.h"

#include "framework/pages/Events.h"
#include "host/core/Failure.h"
#include "host/core/Paper.h"
#include "host/core/Values.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTabWidget>

namespace {

/// Runs before main(), in every test program that opens a window: none needs a display or touches the user's settings.
const bool isolated = [] {
    // Qt reads this variable when the application object is created, so setting it any later would
    // have no effect.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    return true;
}();

std::unique_ptr<FormDriver> driverOnPaper(const QString& key, const Values& values)
{
    usePaperLook(); // before the view is built
    return driverWith(key, values);
}

} // namespace

void activate(QWidget& window)
{
    window.show();
    window.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&window));
}

void press(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

void typeInto(QWidget* editor, const QString& text)
{
    if (!editor->isActiveWindow())
        activate(*editor->window());
    editor->setFocus();
    QVERIFY2(editor->hasFocus(), qPrintable(editor->objectName() + " does not take the focus"));
    // Selecting all and deleting comes first, so an empty text clears the editor.
    press(Qt::Key_A, Qt::ControlModifier);
    press(Qt::Key_Delete);
    for (const QChar character : text)
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key_unknown, character, Qt::NoModifier);
}

void enterInto(QWidget* editor, const QString& text)
{
    typeInto(editor, text);
    press(Qt::Key_Tab);
}

QList<int> eventsOfButtons(BaseTaxPage&& page, const QStringList& buttons)
{
    struct EventLog : QObject
    {
        // The cast is to a reference, so an event of another class throws instead of being logged.
        void customEvent(QEvent* event) override { ids << dynamic_cast<EventByEventID&>(*event).id; }
        QList<int> ids;
    } log;
    page.setEventReceiver(&log);
    for (const QString& button : buttons)
        QTest::mouseClick(page.findChild<QAbstractButton*>(button), Qt::LeftButton);
    return log.ids;
}

// The driver is declared before the view and so is built first: the view needs it, and the paper
// look has to be set by then.
OpenForm::OpenForm(const QString& key, const Values& values) : m_driver(driverOnPaper(key, values)), m_view(*m_driver)
{
    m_view.resize(1200, 900);
    activate(m_view);
}

QWidget* OpenForm::widget(const QString& name)
{
    auto* found = m_view.findChild<QTabWidget*>("pages")->findChild<QWidget*>(name);
    if (!found)
        throw Failure("No page has a widget named " + name);
    m_view.reveal(found);
    return found;
}

void OpenForm::click(const QString& name)
{
    QWidget* button = widget(name);
    // Clicks near the left edge, since a check box wider than its label does not react in the
    // empty space to the right.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
}

QString OpenForm::shown(const QString& name)
{
    QWidget* editor = widget(name);
    // A compound widget passes its focus to an inner editor, and that one holds the text.
    return (editor->focusProxy() ? editor->focusProxy() : editor)->property("text").toString();
}

Values OpenForm::fields() const
{
    return fieldValues(m_driver->data());
}

DialogAnswers::DialogAnswers()
{
    // Queued, so that an answer which opens another dialog does not hold up the timer.
    QObject::connect(
        &m_timer, &QTimer::timeout, &m_timer, [this] { answer(); }, Qt::QueuedConnection);
    // A modal dialog runs an event loop of its own, in which this timer goes on firing.
    m_timer.start(5);
}

DialogAnswers& DialogAnswers::click(QMessageBox::StandardButton button)
{
    return then([button](QDialog& dialog) {
        const auto* box = qobject_cast<QMessageBox*>(&dialog);
        QVERIFY(box && box->button(button));
        QTest::mouseClick(box->button(button), Qt::LeftButton);
    });
}

DialogAnswers& DialogAnswers::choose(const QString& path)
{
    return then([path](QDialog& dialog) {
        QVERIFY(qobject_cast<QFileDialog*>(&dialog));
        // This is the object name of the name field in Qt's own file dialog; a native dialog has
        // no such child.
        dialog.findChild<QLineEdit*>("fileNameEdit")->setText(path);
        dialog.accept();
    });
}

DialogAnswers& DialogAnswers::then(std::function<void(QDialog&)> answer)
{
    m_answers.push_back(std::move(answer));
    return *this;
}

void DialogAnswers::answer()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog)
        return;
    if (const auto* box = qobject_cast<QMessageBox*>(dialog))
        m_texts << box->text();
    if (m_answers.empty()) {
        // Rejecting before failing lets the blocked caller go on; otherwise the test would hang.
        dialog->reject();
        QFAIL(qPrintable("An unforeseen dialog: " + dialog->windowTitle()));
    }
    // The answer leaves the queue before it runs, because it may open another dialog and so bring
    // answer() in again while it is still running.
    const auto next = std::move(m_answers.front());
    m_answers.pop_front();
    next(*dialog);
}
