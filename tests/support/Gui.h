#pragma once

#include "host/core/FormDriver.h"
#include "host/window/FormView.h"
#include "tests/support/Forms.h"

#include <QDialog>
#include <QMessageBox>
#include <QTimer>

#include <deque>
#include <functional>

/// Shows the window and waits until it has the keyboard.
void activate(QWidget& window);

/// Replaces an editor's text by real keys, and stays in the editor.
void typeInto(QWidget* editor, const QString& text);
/// The same, and leaves the editor with Tab.
void enterInto(QWidget* editor, const QString& text);
/// A key, sent where a keyboard would send it.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

/// Clicks the page's buttons of those names, and answers the numbers of the events that its receiver got.
QList<int> eventsOfButtons(BaseTaxPage&& page, const QStringList& buttons);

/// A form as the window shows it, with its pages' widgets to hand by name.
class OpenForm
{
public:
    explicit OpenForm(const QString& key, const Values& values = {});

    /// Turns to the widget's page. Throws if the pages have no such widget.
    QWidget* widget(const QString& name);
    void enter(const QString& name, const QString& text) { enterInto(widget(name), text); }
    void click(const QString& name);
    /// The text that an editor shows.
    QString shown(const QString& name);

    Values fields() const;
    FormDriver& driver() { return *m_driver; }
    FormView& view() { return m_view; }

private:
    std::unique_ptr<FormDriver> m_driver;
    FormView m_view;
};

/// Plays the user's part in the modal dialogs that come up while it lives. One that was not foreseen fails the test.
class DialogAnswers
{
public:
    DialogAnswers();

    /// Clicks that button of the next dialog, a message box.
    DialogAnswers& click(QMessageBox::StandardButton button);
    /// Chooses that path in the next dialog, a file dialog.
    DialogAnswers& choose(const QString& path);
    /// Hands the next dialog to a function, which closes it.
    DialogAnswers& then(std::function<void(QDialog&)> answer);

    /// The texts of the message boxes answered so far.
    QStringList texts() const { return m_texts; }
    bool allUsed() const { return m_answers.empty(); }

private:
    void answer();

    QTimer m_timer;
    std::deque<std::function<void(QDialog&)>> m_answers;
    QStringList m_texts;
};
