#pragma once

#include "framework/fields/CTaxData_Form.h"

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

class DoubleLineEdit;
class FieldLineEdit;
class HostEvent;
class QButtonGroup;
class QCheckBox;
class StringLineEdit;
class StyledComboBox;
class StyledDateEdit;
class StyledDateTimeEdit;

/// The base of every editing page. It binds widgets to the fields of the same name and carries values both ways.
///
/// A host calls AssociateFormData() and GetDataFromDoc(), and from then on answers edited() by calculating the form
/// and calling GetDataFromDoc() again.
class CORVANE_EXPORT BaseTaxPage : public QWidget
{
    Q_OBJECT

public:
    BaseTaxPage(int pageNumber, CTaxData_Form* form, QWidget* parent);
    BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent);
    ~BaseTaxPage() override;

    /// 0 for a page built by name.
    int pageNumber() const { return m_pageNumber; }
    /// Who gets the events of the page's buttons.
    void setEventReceiver(QObject* receiver) { m_eventReceiver = receiver; }

    /// Binds the widgets. A page whose form is null or of another class binds nothing.
    virtual void AssociateFormData() = 0;
    /// Shows the fields' values. Writes to no field, and leaves alone what is being typed.
    virtual void GetDataFromDoc();
    /// Stores the edit in progress, which a shortcut or a menu does not finish. Call it before saving or filing.
    void PutDataToDoc();

    /// The editors that hold an entry which could not be stored.
    QList<FieldLineEdit*> refusedEntries() const;
    /// The field that a widget or button group is bound to, or null.
    CField* fieldOf(const QObject* widget) const;

signals:
    /// The user changed a field.
    void edited();
    void refusedEntriesChanged();

protected slots:
    void onFloatEditFinished();
    void onStringEditFinished();
    void onBoolChanged(int state);
    void onRadioIdClicked(int id);
    void onCmbCurIndexChanged(int index);
    void onDateChanged(const QDate& date);
    void onDateTimeChanged(const QDateTime& dateTime);

protected:
    /// The page's form, if it is a Form.
    template <class Form>
    Form* formAs() const
    {
        return dynamic_cast<Form*>(formData.data());
    }

    /// Binds every widget that is named after a field, if the form is a Form. Returns the form, or null.
    template <class Form>
    Form* bindAs()
    {
        Form* form = formAs<Form>();
        if (form)
            bindByName();
        return form;
    }

    /// Binds one widget or button group. False if it does not suit the field's kind.
    bool bind(QObject* widget, CField& field);

    /// Delivers the event at once to the page's receiver, or to another, if the form is a Form. With no receiver it is
    /// dropped.
    template <class Form>
    void sendAs(HostEvent&& event, std::optional<QObject*> receiver = std::nullopt)
    {
        if (formAs<Form>())
            deliver(event, receiver.value_or(m_eventReceiver));
    }

    QPointer<CTaxData_Form> formData;

private:
    template <class Widget, class Field>
    using Bindings = std::map<Widget*, Field*, std::less<>>;

    void bindByName();
    template <class Widget, class Field>
    bool tryToBind(QObject* widget, CField& field, void (BaseTaxPage::*bindKind)(Widget*, Field*));
    void bindAmount(DoubleLineEdit* editor, CFloatField* field);
    void bindText(StringLineEdit* editor, CStringField* field);
    void bindCheckBox(QCheckBox* box, CBoolField* field);
    void bindButtonGroup(QButtonGroup* group, CIntField* field);
    void bindCombo(StyledComboBox* box, CIntField* field);
    void bindDate(StyledDateEdit* editor, CDateField* field);
    void bindDateTime(StyledDateTimeEdit* editor, CDateTimeField* field);
    void unbind();
    void deliver(HostEvent& event, QObject* receiver);

    template <class Page, class Action>
    static void forEachKind(Page& page, Action action);
    template <class Field, class Value>
    void store(Field* field, const Value& value);

    int m_pageNumber = 0;
    QPointer<QObject> m_eventReceiver;

    // Disabled editors and display copies show their field and send nothing.
    Bindings<DoubleLineEdit, CFloatField> mapFieldByFloatEdit;
    Bindings<DoubleLineEdit, CFloatField> mapFieldByDisplayFloatEdit;
    Bindings<StringLineEdit, CStringField> mapFieldByStringEdit;
    Bindings<StringLineEdit, CStringField> mapFieldByDisplayStringEdit;
    Bindings<QCheckBox, CBoolField> mapFieldByCheckBox;
    Bindings<QButtonGroup, CIntField> mapFieldByButtonGroup;
    Bindings<StyledComboBox, CIntField> mapFieldByCombo;
    Bindings<StyledDateEdit, CDateField> mapFieldByDateEdit;
    Bindings<StyledDateTimeEdit, CDateTimeField> mapFieldByDateTimeEdit;
};
