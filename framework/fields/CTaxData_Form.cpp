/*
 * Keeps a form's fields findable by name, resets them for a new year, and saves and loads them as
 * named records. Because each record carries its field's name, fields may be reordered, added,
 * renamed or dropped without making older data unreadable. The remaining methods are defaults that
 * do nothing until a form overrides them.
 */
#include "framework/fields/CTaxData_Form.h"

#include "framework/storage/MyDataStream.h"
#include "framework/storage/SavedValue.h"

#include <algorithm>

CTaxData_Form::CTaxData_Form(ENUMTYPE_FORM id) : m_id(id) {}

CTaxData_Form::~CTaxData_Form() = default;

CField* CTaxData_Form::findField(std::string_view name) const
{
    // The sizes differ until the index is filled, and again if fields were registered since. Names
    // already present are left as they are, so a repeated pass only adds the new ones.
    if (m_fieldsByName.size() != m_fields.size()) {
        m_fieldsByName.reserve(m_fields.size());
        for (CField* field : m_fields)
            m_fieldsByName.emplace(field->name, field);
    }
    const auto found = m_fieldsByName.find(name);
    return found == m_fieldsByName.end() ? nullptr : found->second;
}

void CTaxData_Form::addFieldOldName(const char* current, const char* former)
{
    // The current name is looked up at once, so its field must be registered by now, as it is in
    // the body of the form's constructor.
    m_fieldsByFormerName.emplace(former, findField(current));
}

int CTaxData_Form::getUIPages(std::list<BaseTaxPage*>&, QWidget*)
{
    return 1;
}

bool CTaxData_Form::ShouldBeImported(unsigned char, ENUMTYPE_PROVINCE)
{
    return true;
}

void CTaxData_Form::ChangeToNewYearData(bool)
{
    // A fixed new-year value wins over keptAcrossYears. Percentages are reset too, being
    // CFloatFields, while texts, dates and choices without such a value stay as they are.
    for (CField* field : m_fields) {
        auto* number = dynamic_cast<CFloatField*>(field);
        if (field->newYearValue)
            field->setVariant(*field->newYearValue);
        else if (number && !number->keptAcrossYears)
            number->value = number->initialValue;
    }
}

void CTaxData_Form::Serialize(unsigned version, const CString&, MyDataStream& stream)
{
    if (stream.IsLoading())
        loadFields(stream);
    else
        saveFields(version, stream);
}

void CTaxData_Form::saveFields(unsigned version, MyDataStream& stream) const
{
    const auto isSaved = [version](const CField* field) { return field->version <= version; };
    // The count must use the same test as the loop below, since loading reads exactly that many
    // records. A field since version 65990 is left out of both when saving as 65963.
    stream << qint32(m_id) << quint32(std::count_if(m_fields.begin(), m_fields.end(), isSaved));
    for (const CField* field : m_fields) {
        if (!isSaved(field))
            continue;
        stream.writeBytes(field->name.data(), uint(field->name.size()));
        writeSavedValue(stream, field->toVariant());
    }
}

void CTaxData_Form::loadFields(MyDataStream& stream)
{
    qint32 id = 0;
    quint32 count = 0;
    stream >> id >> count;
    if (id != m_id)
        stream.fail();

    // Values are collected first and applied only once the whole form has been read, so a failure
    // halfway leaves every field untouched.
    std::vector<std::pair<CField*, QVariant>> loaded;
    for (quint32 index = 0; index < count && stream.isOk(); ++index) {
        const QByteArray bytes = stream.readBlock();
        const std::string_view name(bytes.constData(), size_t(bytes.size()));
        // The value is read before the name is looked up: even an unknown field's value must be
        // consumed to reach the next record.
        const QVariant value = readSavedValue(stream);

        CField* field = findField(name);
        if (!field) {
            const auto renamed = m_fieldsByFormerName.find(name);
            field = renamed == m_fieldsByFormerName.end() ? nullptr : renamed->second;
        }
        if (!field)
            continue; // dropped from the form since the data were saved
        if (!savedValueFits(value, field->kind()))
            stream.fail();
        loaded.emplace_back(field, value);
    }

    if (!stream.isOk())
        return;
    // Fields that the saved data do not mention keep the values they have.
    for (const auto& [field, value] : loaded)
        field->setVariant(value);
}

EntityEntry* CTaxData_Form::deduceEntity()
{
    return nullptr;
}

int CTaxData_Form::Calculate()
{
    return 0;
}

int CTaxData_Form::Validate(unsigned char, std::list<CString>&)
{
    return 0;
}

void CTaxData_Form::WriteNetfile(unsigned char, NetfileGenObjParamStru&) {}

void CTaxData_Form::WriteJavaFileDeclaration(FILE*) {}

void CTaxData_Form::WriteJavaFileContruction(FILE*) {}

void CTaxData_Form::WriteJavaFileImplementation(FILE*) {}
