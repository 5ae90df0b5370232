#pragma once

#include "framework/fields/FieldKinds.h"
#include "framework/fields/Tables.h"

#include <QObject>

#include <cstdio>
#include <list>
#include <map>
#include <string_view>
#include <unordered_map>
#include <vector>

class BaseTaxPage;
class EntityEntry;
class MyDataStream;
class QWidget;
struct NetfileGenObjParamStru;

/// A form's identifier. Each form states its own.
enum ENUMTYPE_FORM : int {};

/// The base of every form's data: the registry of its fields, and the operations that a host calls on any form.
class CORVANE_EXPORT CTaxData_Form : public QObject, protected FieldKinds
{
    Q_OBJECT

public:
    explicit CTaxData_Form(ENUMTYPE_FORM id);
    ~CTaxData_Form() override;

    ENUMTYPE_FORM formId() const { return m_id; }
    /// In declaration order.
    const std::vector<CField*>& fields() const { return m_fields; }
    /// The field of that current name, letter case included, or null.
    CField* findField(std::string_view name) const;

    /// Appends the form's pages, not yet bound, which then belong to the caller. Returns 1.
    virtual int getUIPages(std::list<BaseTaxPage*>& pages, QWidget* parent);

    /// Whether the form goes on into the next tax year.
    virtual bool ShouldBeImported(unsigned char flags, ENUMTYPE_PROVINCE province);
    /// Puts amounts and percentages back to their initial values, except those kept across years, and so too the
    /// fields that are cleared at a new year.
    /// A form that carries balances forward does so only when `sameYear` is false.
    virtual void ChangeToNewYearData(bool sameYear);

    /// Saves or loads the registered fields, and leaves the stream just after them.
    /// A failure shows in the stream's status; a failed load changes no field.
    virtual void Serialize(unsigned version, const CString& name, MyDataStream& stream);

    /// A description of the taxpayer that the form concerns, which then belongs to the caller, or null.
    virtual EntityEntry* deduceEntity();
    virtual int Calculate();
    /// Appends one message for each failed check and returns a count of them.
    virtual int Validate(unsigned char flags, std::list<CString>& messages);
    virtual void WriteNetfile(unsigned char mode, NetfileGenObjParamStru& state);

    /// Java source for a companion reader of saved data. Saved fields describe themselves and need none; a form that
    /// saves more than its fields writes the code that reads it.
    virtual void WriteJavaFileDeclaration(FILE* file);
    virtual void WriteJavaFileContruction(FILE* file);
    virtual void WriteJavaFileImplementation(FILE* file);

protected:
    /// Lets data that were saved under `former` load into the field now named `current`.
    void addFieldOldName(const char* current, const char* former);

private:
    friend class CField;

    void saveFields(unsigned version, MyDataStream& stream) const;
    void loadFields(MyDataStream& stream);

    ENUMTYPE_FORM m_id;
    std::vector<CField*> m_fields;
    mutable std::unordered_map<std::string_view, CField*> m_fieldsByName; // filled on first use
    std::map<std::string, CField*, std::less<>> m_fieldsByFormerName;
};
