#pragma once

#include "framework/storage/MyDataStream.h"

/// Bytes that travel with a form's saved data.
class CMemoryBlock
{
public:
    void Init() { bytes.clear(); }

    /// A signed 32-bit count, then that many bytes.
    void WriteToT1013Archive(MyDataStream& stream) const
    {
        stream << qint32(bytes.size());
        stream.writeRawData(bytes.constData(), bytes.size());
    }

    QByteArray bytes;
};
