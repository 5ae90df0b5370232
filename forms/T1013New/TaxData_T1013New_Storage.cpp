#include "forms/T1013New/TaxData_T1013New.h"

#include "framework/storage/CMemoryBlock.h"

#include <string_view>

// The barcode block follows the fields: a marker, a signed 32-bit count, that many bytes, and the marker again.

namespace {

constexpr unsigned firstVersionWithBlock = 65937;
constexpr std::string_view marker = "bbbbbbbb";

/// What a companion reader does with the block: keep it in step with skipBlock().
constexpr const char* javaReader =
    "protected void readExtraDataFromStream(LEDataInputStream instrm, int version) throws IOException"
    "{"
    "if (version < 65937)"
    "{"
    "return;"
    "}"
    "byte[] barcode_delimiters = new byte[8];"
    "instrm.readFully(barcode_delimiters);"
    "IntField bcodesize1 = new IntField(\"bcodesize1\", 65536, 268435455);"
    "bcodesize1.readDataFromStream(instrm);"
    "int bsize1 = bcodesize1.getInt();"
    "if (bsize1 > 0)"
    "{"
    "m_barcode = new byte[bsize1];"
    "instrm.readFully(m_barcode);"
    "}"
    "instrm.readFully(barcode_delimiters);"
    "}";

void writeEmptyBlock(MyDataStream& stream)
{
    CMemoryBlock block;
    block.Init();
    stream.writeRawData(marker.data(), marker.size());
    block.WriteToT1013Archive(stream);
    stream.writeRawData(marker.data(), marker.size());
}

/// A count that runs past the end of the data fails the stream.
void skipBlock(MyDataStream& stream)
{
    qint32 count = 0;
    stream.Read(nullptr, marker.size());
    stream >> count;
    if (count > 0)
        stream.Read(nullptr, count);
    stream.Read(nullptr, marker.size());
}

} // namespace

void TaxData_T1013New::Serialize(unsigned version, const CString& name, MyDataStream& stream)
{
    std::vector<std::pair<CField*, QVariant>> before;
    for (CField* field : fields())
        before.emplace_back(field, field->toVariant());

    CTaxData_Form::Serialize(version, name, stream);
    if (version >= firstVersionWithBlock) {
        if (stream.IsLoading())
            skipBlock(stream);
        else
            writeEmptyBlock(stream);
    }

    // A load that fails changes no field, even if it fails only in the block.
    if (!stream.isOk()) {
        for (const auto& [field, value] : before)
            field->setVariant(value);
    }
}

void TaxData_T1013New::WriteJavaFileDeclaration(FILE* file)
{
    CTaxData_Form::WriteJavaFileDeclaration(file);
    std::fputs("byte[] m_barcode;", file);
}

void TaxData_T1013New::WriteJavaFileContruction(FILE* file)
{
    CTaxData_Form::WriteJavaFileContruction(file);
    std::fputs("m_barcode = null;", file);
}

void TaxData_T1013New::WriteJavaFileImplementation(FILE* file)
{
    CTaxData_Form::WriteJavaFileImplementation(file);
    std::fputs(javaReader, file);
}
