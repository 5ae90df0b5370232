/*
 * Drives one form through the steps that forms share, leaving the calculation itself to
 * calculateForm(). Host inputs are kept as fields beside the form; declaring one also registers a
 * function that copies its field into the variable it was given, and calculate() runs these before
 * the form calculates. An edited input therefore reaches that variable only at the next
 * calculate(), and messages or records are to be asked for after it.
 */
#include "host/core/FormDriver.h"

#include "framework/filing/Netfile.h"
#include "framework/pages/Events.h"

#include <QMessageBox>

FormDriver::FormDriver() : m_inputs(ENUMTYPE_FORM{0}) {}

FormDriver::~FormDriver() = default;

void FormDriver::startNewYear()
{
    data().ChangeToNewYearData(false);
    resetInputs();
}

void FormDriver::resetInputs()
{
    // Zero stands for false in a bool input, so one value suits all three kinds.
    for (CField* field : m_inputs.fields())
        field->setVariant(0);
}

void FormDriver::calculate()
{
    for (const auto& handOver : m_handOvers)
        handOver();
    calculateForm();
}

QStringList FormDriver::messages()
{
    std::list<CString> found;
    validateForm(found);
    return {found.begin(), found.end()};
}

void FormDriver::validateForm(std::list<CString>& messages)
{
    data().Validate(checksBeforeFiling, messages);
}

QString FormDriver::efile()
{
    CString records;
    NetfileGenObjParamStru state(records);
    data().WriteNetfile(efileMode, state);
    return records;
}

bool FormDriver::respond(const HostEvent& event, QWidget* window)
{
    // The numbered events all ask for an e-signature, or for its time.
    if (dynamic_cast<const EventByEventID*>(&event)) {
        QMessageBox::information(window, QObject::tr("E-Signature"),
                                 QObject::tr("No e-signature service stands behind this program, so nothing was sent "
                                             "or fetched. Once the taxpayer has signed, enter the date and time on "
                                             "the form."));
    }
    // False even for a signature: the form itself was not changed.
    return false;
}

void FormDriver::hostField(CField& field, const QString& label)
{
    m_hostValues.push_back({&field, label});
}

template <class Field, class Target>
void FormDriver::addInput(const char* name, Field prototype, Target& target, const QString& label)
{
    auto field = std::make_unique<Field>(m_inputs, name, std::move(prototype));
    // Holds references, so the target has to last as long as calculate() may be called. The field
    // is on the heap and keeps its address when its pointer moves into the list below.
    m_handOvers.emplace_back([&target, &source = *field] { target = source; });
    hostField(*field, label);
    m_inputFields.push_back(std::move(field));
}

void FormDriver::input(const char* name, double& target, const QString& label)
{
    addInput(name, CFloatField(0.0, 0), target, label);
}

void FormDriver::input(const char* name, int& target, const QString& label)
{
    addInput(name, CIntField(0, FIELD_ATTR_NONE), target, label);
}

void FormDriver::input(const char* name, bool& target, const QString& label)
{
    addInput(name, CBoolField(0, 0), target, label);
}

void FormDriver::provinceInput(const char* name, int& target, const QString& label)
{
    input(name, target, label);
    // back() is the entry that input() has just added.
    m_hostValues.back().isProvince = true;
}

void FormDriver::inputReadAtBinding(const char* name, bool& target, const QString& label)
{
    input(name, target, label);
    m_hostValues.back().readAtBinding = true;
}
