/*
 * Keeps the text of the stored value, m_valueText, apart from what the user is typing, and
 * m_hasPendingEntry tells which of them the box shows. Typing sets the flag, and the owner answers
 * editingFinished with accept() or refuse(). Here accept() clears the flag and refuse() does not,
 * so a refused entry stays in the box, marked in red, until another is accepted or Escape drops
 * it.
 */
#include "framework/widgets/FieldLineEdit.h"

#include <QKeyEvent>
#include <QPainter>

#include <utility>

FieldLineEdit::FieldLineEdit(QWidget* parent) : QLineEdit(parent)
{
    // isModified() counts steps of the undo history, and misses an undo followed by a new key.
    connect(this, &QLineEdit::textEdited, this, [this] { m_hasPendingEntry = true; });
}

void FieldLineEdit::showText(const QString& valueText)
{
    // The new value waits behind the typing, and Escape brings it up.
    if (hasPendingEntry())
        m_valueText = valueText;
    else if (valueText != m_valueText)
        accept(valueText);
}

void FieldLineEdit::accept(const QString& valueText)
{
    m_valueText = valueText;
    if (text() != valueText) {
        setText(valueText);
        if (hasFocus() && typingReplacesValue())
            selectAll();
        else if (!hasFocus() && !(alignment() & Qt::AlignRight))
            setCursorPosition(0); // a long text shows its beginning
    }
    m_hasPendingEntry = false;
    setProblem({});
}

void FieldLineEdit::refuse(const QString& reason)
{
    setProblem(reason);
}

void FieldLineEdit::enter(const QString& entry)
{
    // setText() does not emit textEdited, so the flag is set by hand.
    setText(entry);
    m_hasPendingEntry = true;
    emit editingFinished();
}

void FieldLineEdit::setProblem(const QString& reason)
{
    if (reason == m_problem)
        return;
    m_problem = reason;
    update();
    emit problemChanged();
}

void FieldLineEdit::changeEvent(QEvent* event)
{
    // What cannot be typed into is shaded, and stays as legible as the rest.
    if (event->type() == QEvent::ReadOnlyChange || event->type() == QEvent::EnabledChange) {
        // A fresh palette sets no colour of its own, so an editable box goes back to the inherited
        // ones.
        QPalette colours;
        if (isReadOnly() || !isEnabled()) {
            colours.setColor(QPalette::Base, palette().color(QPalette::Active, QPalette::Window));
            colours.setColor(QPalette::Text, palette().color(QPalette::Active, QPalette::Text));
        }
        setPalette(colours);
    }
    QLineEdit::changeEvent(event);
}

void FieldLineEdit::focusInEvent(QFocusEvent* event)
{
    m_focusedByClick = event->reason() == Qt::MouseFocusReason;
    QLineEdit::focusInEvent(event);
    if (typingReplacesValue() && !hasPendingEntry())
        selectAll(); // Qt does so only after Tab, and never with an input mask
}

void FieldLineEdit::mousePressEvent(QMouseEvent* event)
{
    QLineEdit::mousePressEvent(event);
    // The press that gave focus has just placed the cursor and undone the selection made on focus.
    // The flag is cleared here, so a second click can place the cursor.
    if (std::exchange(m_focusedByClick, false) && typingReplacesValue())
        selectAll();
}

void FieldLineEdit::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && hasPendingEntry()) {
        // Passes a copy, because accept() assigns to m_valueText and then goes on using its
        // argument.
        accept(QString(m_valueText));
        selectAll();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void FieldLineEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    if (m_problem.isEmpty())
        return;
    QPainter painter(this);
    painter.setPen(QColor(220, 0, 0));
    painter.setBrush(QColor(220, 0, 0, 50));
    // One pixel less each way, as the outline reaches one pixel beyond the rectangle's width and
    // height.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
}
