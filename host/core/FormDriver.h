#pragma once

#include "framework/fields/CTaxData_Form.h"
#include "host/core/Catalogue.h"

#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

class HostEvent;

/// A value that only a host sets: one of the form's fields, or a host input.
struct HostValue
{
    CField* field;
    QString label;
    bool isProvince = false;
    /// The form's pages read it only when they bind, so a host builds them afresh when it changes.
    bool readAtBinding = false;
};

/// One form, and how this host drives it. Each form has its driver in host/drivers, derived from DriverOf.
class FormDriver
{
    Q_DISABLE_COPY_MOVE(FormDriver)

public:
    virtual ~FormDriver();

    virtual CTaxData_Form& data() = 0;

    /// The host inputs: what the form needs to know and does not save itself, such as lines of the main return.
    /// They are held as fields, so that they are set, edited and saved like any other value.
    CTaxData_Form& inputs() { return m_inputs; }
    /// Carries the form into a new tax year, and puts the host inputs back to their defaults.
    virtual void startNewYear();
    const std::vector<HostValue>& hostValues() const { return m_hostValues; }

    /// Hands the inputs to the form and calculates it.
    void calculate();
    QStringList messages();
    /// The electronic-filing records.
    QString efile();
    /// The form's whole XML document, if it has one. Throws Failure if it cannot be built.
    virtual std::optional<QString> xml() { return std::nullopt; }
    /// The answers of the form's queries, and what it wrote into the host's objects.
    virtual QJsonObject results() { return {}; }

    /// Answers a button of one of the form's pages. True if the form was changed.
    virtual bool respond(const HostEvent& event, QWidget* window);

protected:
    /// The flags with which this host validates.
    static constexpr unsigned char checksBeforeFiling = 1;

    FormDriver();

    virtual void calculateForm() = 0;
    virtual void validateForm(std::list<CString>& messages);

    /// Offers a field that the form's pages do not let the user fill.
    void hostField(CField& field, const QString& label);

    // Each declares a host input, which calculate() copies into `target`. It starts at 0 or false.
    void input(const char* name, double& target, const QString& label);
    void input(const char* name, int& target, const QString& label);
    void input(const char* name, bool& target, const QString& label);
    void provinceInput(const char* name, int& target, const QString& label);
    void inputReadAtBinding(const char* name, bool& target, const QString& label);

private:
    void resetInputs();

    template <class Field, class Target>
    void addInput(const char* name, Field prototype, Target& target, const QString& label);

    CTaxData_Form m_inputs;
    std::vector<std::unique_ptr<CField>> m_inputFields;
    std::vector<std::function<void()>> m_handOvers;
    std::vector<HostValue> m_hostValues;
};

template <class Form>
class DriverOf : public FormDriver
{
public:
    CTaxData_Form& data() override { return form; }

protected:
    Form form;
};
