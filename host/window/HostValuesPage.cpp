/*
 * Builds a row with an editor for each value that the driver lists, chosen by the kind of its
 * field. AssociateFormData binds the editors in m_editors to their fields. The integer editors
 * stand in m_numberEditors as well, because this class stores and loads their numbers itself.
 */
#include "host/window/HostValuesPage.h"

#include "framework/widgets/ComboBoxes.h"
#include "framework/widgets/DateEdits.h"
#include "framework/widgets/DoubleLineEdit.h"
#include "framework/widgets/StringLineEdit.h"
#include "framework/widgets/StyledCheckBox.h"
#include "host/core/FormDriver.h"

#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QWheelEvent>

#include <limits>

namespace {

/// No page of a form edits a plain integer, so the framework has no editor for one.
class NumberEdit : public QSpinBox
{
public:
    NumberEdit()
    {
        // A QSpinBox otherwise accepts only 0 to 99 and would change any number outside that
        // range.
        setRange(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        setAlignment(Qt::AlignRight);
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // An ignored wheel event goes on to the parent, so the page scrolls instead of the number
    // changing under the pointer.
    void wheelEvent(QWheelEvent* event) override { event->ignore(); }
};

} // namespace

HostValuesPage::HostValuesPage(FormDriver& driver, QWidget* parent) : BaseTaxPage("hostValues", &driver.data(), parent)
{
    auto* rows = new QFormLayout(this);
    rows->setVerticalSpacing(3);
    rows->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);
    for (const HostValue& value : driver.hostValues()) {
        QWidget* editor = makeEditor(value);
        editor->setObjectName(QString::fromStdString(value.field->name));
        rows->addRow(new QLabel(value.label), editor);
        m_editors.emplace_back(editor, value.field);
    }
    if (m_editors.empty())
        rows->addRow(new QLabel(tr("This form takes nothing from the rest of the return.")));
}

QWidget* HostValuesPage::makeEditor(const HostValue& value)
{
    switch (value.field->kind()) {
    case FieldKind::Amount:
    case FieldKind::Percentage:
        return new DoubleLineEdit;
    case FieldKind::Choice:
        // A province gets its own list, any other choice a plain number. The cast relies on a
        // field of kind Choice being a CIntField.
        return value.isProvince ? new CT1ComboBox : makeNumberEditor(static_cast<CIntField&>(*value.field));
    case FieldKind::CheckBox:
        return new StyledCheckBox;
    case FieldKind::Date:
        return new StyledDateEdit;
    case FieldKind::DateTime:
        return new StyledDateTimeEdit;
    case FieldKind::Text:
        break;
    }
    return new StringLineEdit;
}

QWidget* HostValuesPage::makeNumberEditor(CIntField& field)
{
    auto* editor = new NumberEdit;
    connect(editor, qOverload<int>(&QSpinBox::valueChanged), this, [this, &field](int number) {
        // GetDataFromDoc also triggers this signal through setValue, but then the field already
        // equals the number and no edit is reported. Without the comparison, each load of a
        // changed number would count as an edit.
        if (formData && field != number) {
            field = number;
            emit edited();
        }
    });
    m_numberEditors.emplace_back(editor, &field);
    return editor;
}

void HostValuesPage::AssociateFormData()
{
    for (const auto& [editor, field] : m_editors)
        bind(editor, *field);
}

void HostValuesPage::GetDataFromDoc()
{
    BaseTaxPage::GetDataFromDoc();
    for (const auto& [editor, field] : m_numberEditors) {
        if (editor->value() != *field)
            editor->setValue(*field);
    }
}
