#pragma once

#include "framework/Export.h"

#include <QLineEdit>

/// A line edit that shows a value and can tell what the user typed from what it was given to show.
///
/// An entry that is no value of the editor's kind stays where it was typed, marked in red, until the user corrects it
/// or takes it back with Escape.
class CORVANE_EXPORT FieldLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit FieldLineEdit(QWidget* parent = nullptr);

    /// Whether the editor holds typing that has not been taken yet.
    bool hasPendingEntry() const { return m_hasPendingEntry; }
    /// Why the pending entry was refused, in words for the user; empty if it was not.
    QString problem() const { return m_problem; }

    /// Shows the text of the value. A pending entry is left alone; Escape then brings this text up.
    void showText(const QString& valueText);
    /// Ends the pending entry, with the text of the value that it gave.
    void accept(const QString& valueText);
    void refuse(const QString& reason);
    /// Takes an entry as if it had been typed and finished, so that it is stored or refused.
    void enter(const QString& entry);

signals:
    void problemChanged();

protected:
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    /// Whether the value is selected whenever typing may start, so that no digit is added to "0.00" by mistake.
    virtual bool typingReplacesValue() const { return true; }

private:
    void setProblem(const QString& reason);

    QString m_valueText;
    QString m_problem;
    bool m_hasPendingEntry = false;
    bool m_focusedByClick = false;
};
