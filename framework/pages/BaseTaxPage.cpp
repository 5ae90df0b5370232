/*
 * Ties the widgets of a page to the fields of a form and carries values both ways. Binding files
 * each pair in a map for its kind and connects the widget's signals, unless the widget only
 * displays. GetDataFromDoc() shows the fields; in the other direction a slot looks up its sender
 * in the map and hands the new value to store(), which writes the field and announces the edit.
 * The maps hold bare pointers, so the bindings end with the form or the page, whichever goes
 * first.
 */
#include "framework/pages/BaseTaxPage.h"

#include "framework/pages/Events.h"
#include "framework/widgets/ComboBoxes.h"
#include "framework/widgets/DateEdits.h"
#include "framework/widgets/DoubleLineEdit.h"
#include "framework/widgets/StringLineEdit.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>

#include <algorithm>

namespace {

/// The widget and the field of a binding, or two nulls.
template <class Widget, class Field>
std::pair<Widget*, Field*> bindingOf(const QObject* widget, const std::map<Widget*, Field*, std::less<>>& bindings)
{
    // A widget of another class casts to null, which is never a key, so the search simply fails.
    const auto found = bindings.find(qobject_cast<const Widget*>(widget));
    if (found == bindings.end())
        return {};
    return *found;
}

// A choice without a button, such as -1, clears the mark. The group's signals are blocked
// meanwhile, so showing a value is not taken for an edit.
void showChoice(QButtonGroup* group, int choice)
{
    const QSignalBlocker blocker(group);
    if (QAbstractButton* chosen = group->button(choice)) {
        chosen->setChecked(true);
    } else if (QAbstractButton* checked = group->checkedButton()) {
        group->setExclusive(false); // or it would not let go of its last button
        checked->setChecked(false);
        group->setExclusive(true);
    }
}

} // namespace

BaseTaxPage::BaseTaxPage(int pageNumber, CTaxData_Form* form, QWidget* parent)
    : QWidget(parent), formData(form), m_pageNumber(pageNumber)
{
    // The bindings point straight at fields of the form and must not outlive it.
    if (form)
        connect(form, &QObject::destroyed, this, &BaseTaxPage::unbind);
}

BaseTaxPage::BaseTaxPage(const char* name, CTaxData_Form* form, QWidget* parent) : BaseTaxPage(0, form, parent)
{
    setObjectName(QString::fromUtf8(name));
}

BaseTaxPage::~BaseTaxPage()
{
    // ~QWidget takes the focus away, and the editor that had it would report to a page that is no longer there.
    unbind();
}

// Searches all descendants, button groups included. An amount editor that names a field to copy is
// bound to that one instead of its namesake, so several editors can show one field. Children whose
// name matches no field are left alone.
void BaseTaxPage::bindByName()
{
    for (QObject* child : findChildren<QObject*>()) {
        const auto* editor = qobject_cast<DoubleLineEdit*>(child);
        const QString name = editor && !editor->copyOf().isEmpty() ? editor->copyOf() : child->objectName();
        if (CField* field = name.isEmpty() ? nullptr : formData->findField(name.toStdString()))
            bind(child, *field);
    }
}

// The parameters of `bindKind` tell which widget class and field class to test for. Both must fit;
// otherwise nothing is bound and the next kind can be tried.
template <class Widget, class Field>
bool BaseTaxPage::tryToBind(QObject* widget, CField& field, void (BaseTaxPage::*bindKind)(Widget*, Field*))
{
    auto* suitedWidget = qobject_cast<Widget*>(widget);
    auto* suitedField = suitedWidget ? dynamic_cast<Field*>(&field) : nullptr;
    if (suitedField)
        (this->*bindKind)(suitedWidget, suitedField);
    return suitedField != nullptr;
}

// Stops at the first kind that fits. The pair decides, not the widget alone: a CIntField goes with
// a button group or a combo box. False means that no kind suits the two.
bool BaseTaxPage::bind(QObject* widget, CField& field)
{
    return tryToBind(widget, field, &BaseTaxPage::bindAmount) || tryToBind(widget, field, &BaseTaxPage::bindText) ||
           tryToBind(widget, field, &BaseTaxPage::bindCheckBox) ||
           tryToBind(widget, field, &BaseTaxPage::bindButtonGroup) ||
           tryToBind(widget, field, &BaseTaxPage::bindCombo) || tryToBind(widget, field, &BaseTaxPage::bindDate) ||
           tryToBind(widget, field, &BaseTaxPage::bindDateTime);
}

void BaseTaxPage::bindAmount(DoubleLineEdit* editor, CFloatField* field)
{
    // A CPercentField arrives here as a CFloatField, so only kind() tells them apart.
    if (field->kind() == FieldKind::Percentage)
        editor->format = DoubleLineEdit::PercentFormat;

    // Asks whether the editor is disabled within the page, whatever the state of the page itself.
    // Such an editor shows its field but is not connected, so it never writes to it. This is
    // settled at binding time.
    if (!editor->isEnabledTo(this)) {
        // A widget that is already in the map keeps its first field, here and in the other bind
        // methods. Connecting only after a successful insertion prevents a slot from running twice
        // for one signal.
        mapFieldByDisplayFloatEdit.emplace(editor, field);
    } else if (mapFieldByFloatEdit.emplace(editor, field).second) {
        connect(editor, &QLineEdit::editingFinished, this, &BaseTaxPage::onFloatEditFinished);
        connect(editor, &FieldLineEdit::problemChanged, this, &BaseTaxPage::refusedEntriesChanged);
    }
}

void BaseTaxPage::bindText(StringLineEdit* editor, CStringField* field)
{
    editor->limitTyping(field->maxLength);
    if (!editor->isEnabledTo(this))
        mapFieldByDisplayStringEdit.emplace(editor, field);
    else if (mapFieldByStringEdit.emplace(editor, field).second)
        connect(editor, &QLineEdit::editingFinished, this, &BaseTaxPage::onStringEditFinished);
}

void BaseTaxPage::bindCheckBox(QCheckBox* box, CBoolField* field)
{
    if (mapFieldByCheckBox.emplace(box, field).second)
        connect(box, &QCheckBox::stateChanged, this, &BaseTaxPage::onBoolChanged);
}

void BaseTaxPage::bindButtonGroup(QButtonGroup* group, CIntField* field)
{
    if (!mapFieldByButtonGroup.emplace(group, field).second)
        return;
    // The number after the last underscore becomes the button's id and thereby the value stored: a
    // name ending in "_2" stands for choice 2. A name without a number there yields 0, so the
    // names within a group need distinct numbers.
    for (QAbstractButton* button : group->buttons())
        group->setId(button, button->objectName().section('_', -1).toInt());
    // Not idClicked: the arrow keys move the mark without a click.
    connect(group, &QButtonGroup::idToggled, this, &BaseTaxPage::onRadioIdClicked);
}

void BaseTaxPage::bindCombo(StyledComboBox* box, CIntField* field)
{
    if (!mapFieldByCombo.emplace(box, field).second)
        return;
    // The list is loaded before the signal is connected, so that index changes during loading are
    // not stored as choices. It must also be there before GetDataFromDoc() selects an entry.
    if (auto* tableBox = qobject_cast<CT1ComboBox*>(box)) {
        if (tableBox->table() == CT1ComboBox::Provinces)
            tableBox->LoadProvs();
        else
            tableBox->LoadCurrency();
    }
    connect(box, qOverload<int>(&QComboBox::currentIndexChanged), this, &BaseTaxPage::onCmbCurIndexChanged);
}

void BaseTaxPage::bindDate(StyledDateEdit* editor, CDateField* field)
{
    if (!mapFieldByDateEdit.emplace(editor, field).second)
        return;
    connect(editor, &QDateTimeEdit::dateChanged, this, &BaseTaxPage::onDateChanged);
    connect(editor->entry(), &FieldLineEdit::problemChanged, this, &BaseTaxPage::refusedEntriesChanged);
}

void BaseTaxPage::bindDateTime(StyledDateTimeEdit* editor, CDateTimeField* field)
{
    if (!mapFieldByDateTimeEdit.emplace(editor, field).second)
        return;
    connect(editor, &QDateTimeEdit::dateTimeChanged, this, &BaseTaxPage::onDateTimeChanged);
    connect(editor->entry(), &FieldLineEdit::problemChanged, this, &BaseTaxPage::refusedEntriesChanged);
}

// Page is deduced as const or not, so that unbind() can clear the maps and fieldOf() only read
// them. A map for a new kind has to be added here, or both would pass it over.
template <class Page, class Action>
void BaseTaxPage::forEachKind(Page& page, Action action)
{
    action(page.mapFieldByFloatEdit);
    action(page.mapFieldByDisplayFloatEdit);
    action(page.mapFieldByStringEdit);
    action(page.mapFieldByDisplayStringEdit);
    action(page.mapFieldByCheckBox);
    action(page.mapFieldByButtonGroup);
    action(page.mapFieldByCombo);
    action(page.mapFieldByDateEdit);
    action(page.mapFieldByDateTimeEdit);
}

void BaseTaxPage::unbind()
{
    // Cuts every connection from the children to this page, the forwarded problem signals
    // included. Without this, binding again after the maps are cleared would connect the widgets
    // twice.
    for (const QObject* child : findChildren<QObject*>())
        child->disconnect(this);
    forEachKind(*this, [](auto& bindings) { bindings.clear(); });
}

// Finds fields of display-only editors too. Null means that the widget is not bound.
CField* BaseTaxPage::fieldOf(const QObject* widget) const
{
    CField* field = nullptr;
    forEachKind(*this, [&](const auto& bindings) {
        if (!field)
            field = bindingOf(widget, bindings).second;
    });
    return field;
}

void BaseTaxPage::GetDataFromDoc()
{
    for (const auto* amounts : {&mapFieldByFloatEdit, &mapFieldByDisplayFloatEdit}) {
        for (const auto& [editor, field] : *amounts)
            editor->showValue(field->value);
    }
    for (const auto* texts : {&mapFieldByStringEdit, &mapFieldByDisplayStringEdit}) {
        for (const auto& [editor, field] : *texts)
            editor->showValue(field->value);
    }
    for (const auto& [box, field] : mapFieldByCheckBox) {
        // Blocked, because setChecked() would otherwise report the shown value as if the user had
        // ticked the box. The combo boxes below need the same.
        const QSignalBlocker blocker(box);
        box->setChecked(*field);
    }
    for (const auto& [group, field] : mapFieldByButtonGroup)
        showChoice(group, field->value);
    for (const auto& [box, field] : mapFieldByCombo) {
        const QSignalBlocker blocker(box);
        box->setCurrentIndex(field->value);
    }
    for (const auto& [editor, field] : mapFieldByDateEdit)
        editor->showValue(field->value.startOfDay());
    for (const auto& [editor, field] : mapFieldByDateTimeEdit)
        editor->showValue(field->value);
}

// Entries still being typed have not reached their fields. Emitting the editor's own signal sends
// them through the usual slots, where sender() is still that editor.
void BaseTaxPage::PutDataToDoc()
{
    for (FieldLineEdit* editor : findChildren<FieldLineEdit*>()) {
        if (editor->hasPendingEntry())
            emit editor->editingFinished();
    }
}

// Covers every line editor below the page, bound or not, and keeps those that report a problem.
QList<FieldLineEdit*> BaseTaxPage::refusedEntries() const
{
    QList<FieldLineEdit*> editors = findChildren<FieldLineEdit*>();
    const auto isSound = [](const FieldLineEdit* editor) { return editor->problem().isEmpty(); };
    editors.erase(std::remove_if(editors.begin(), editors.end(), isSound), editors.end());
    return editors;
}

// Null field or equal value: nothing happens, so leaving an editor without a change announces no
// edit. The value is written before the signal, so listeners already read the new one.
template <class Field, class Value>
void BaseTaxPage::store(Field* field, const Value& value)
{
    if (!field || field->value == value)
        return;
    field->value = value;
    emit edited();
}

void BaseTaxPage::onFloatEditFinished()
{
    // Only editable amounts are looked up. When takeEntry() gives nothing, the field keeps its
    // value.
    const auto [editor, field] = bindingOf(sender(), mapFieldByFloatEdit);
    if (const auto entry = editor ? editor->takeEntry() : std::nullopt)
        store(field, *entry);
}

void BaseTaxPage::onStringEditFinished()
{
    const auto [editor, field] = bindingOf(sender(), mapFieldByStringEdit);
    if (const auto entry = editor ? editor->takeEntry() : std::nullopt)
        store(field, *entry);
}

void BaseTaxPage::onBoolChanged(int state)
{
    // Qt::Checked is 2 while the field holds 0 or 1, so the state cannot be stored as it comes. A
    // partly checked box counts as 0.
    store(bindingOf(sender(), mapFieldByCheckBox).second, state == Qt::Checked ? 1 : 0);
}

void BaseTaxPage::onRadioIdClicked(int id)
{
    // The button that loses the mark reports too.
    const auto [group, field] = bindingOf(sender(), mapFieldByButtonGroup);
    // On a move from 0 to 2, the report for 0 finds 2 checked and is ignored; the one for 2 is
    // stored.
    if (group && group->checkedId() == id)
        store(field, id);
}

void BaseTaxPage::onCmbCurIndexChanged(int index)
{
    store(bindingOf(sender(), mapFieldByCombo).second, index);
}

// Both ask the editor: the signal also tells of days that are only passed over in the calendar.

void BaseTaxPage::onDateChanged(const QDate&)
{
    if (const auto [editor, field] = bindingOf(sender(), mapFieldByDateEdit); editor)
        store(field, editor->value().date());
}

void BaseTaxPage::onDateTimeChanged(const QDateTime&)
{
    if (const auto [editor, field] = bindingOf(sender(), mapFieldByDateTimeEdit); editor)
        store(field, editor->value());
}

// Entries are put into the fields first, so that the receiver works with what the user sees.
// sendEvent() returns only after the event is handled, so the caller keeps ownership and can read
// what the receiver left in it. Without a receiver nothing is done, not even the storing.
void BaseTaxPage::deliver(HostEvent& event, QObject* receiver)
{
    if (!receiver)
        return;
    PutDataToDoc();
    QCoreApplication::sendEvent(receiver, &event);
}
