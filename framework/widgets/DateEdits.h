#pragma once

#include "framework/Export.h"

#include <QDateTimeEdit>

class FieldLineEdit;

/// A date or date-time editor that can be empty.
///
/// QDateTimeEdit always holds a date, and quietly turns an impossible one into another. So it supplies only the frame
/// and the calendar here, and the typing goes to a line edit of our own, which takes "2024/03/15", "2024-3-15" and
/// "20240315". The special value text, if there is one, is shown while the editor is empty.
class CORVANE_EXPORT OptionalDateTimeEdit : public QDateTimeEdit
{
    Q_OBJECT

public:
    /// Invalid when the editor is empty.
    QDateTime value() const { return m_value; }
    void showValue(const QDateTime& value);
    /// Where the user types.
    FieldLineEdit* entry() const { return m_entry; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    OptionalDateTimeEdit(const QString& format, QWidget* parent);

    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    bool showsTime() const;
    QString textFor(const QDateTime& value) const;
    void takeEntry();
    void takeCalendarDate(QDate day);
    void take(const QDateTime& value);

    FieldLineEdit* m_entry;
    QDateTime m_value;
};

class CORVANE_EXPORT StyledDateEdit : public OptionalDateTimeEdit
{
    Q_OBJECT

public:
    explicit StyledDateEdit(QWidget* parent = nullptr);
};

class CORVANE_EXPORT StyledDateTimeEdit : public OptionalDateTimeEdit
{
    Q_OBJECT

public:
    explicit StyledDateTimeEdit(QWidget* parent = nullptr);
};
