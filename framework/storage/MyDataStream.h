#pragma once

#include "framework/Export.h"

#include <QDataStream>

/// The little-endian stream through which forms are saved and loaded. The first failure stays in status().
class CORVANE_EXPORT MyDataStream : public QDataStream
{
public:
    /// Loads from `data`.
    explicit MyDataStream(const QByteArray& data);
    /// Saves to `data` or loads from it, as `mode` says.
    MyDataStream(QByteArray* data, QIODevice::OpenMode mode);

    bool IsLoading() const;
    bool isOk() const { return status() == Ok; }
    void fail();

    /// Reads exactly `size` bytes or fails the stream. With no buffer, they are passed over.
    bool Read(void* buffer, int size);
    /// Reads what writeBytes() wrote. A count beyond the end of the data fails the stream before anything is allocated.
    QByteArray readBlock();

private:
    void setFormat();
    bool holds(qint64 size);
};
