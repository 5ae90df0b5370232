/*
 * Gives QDataStream one fixed format, and checks each requested length against the bytes left
 * before reading them.
 */
#include "framework/storage/MyDataStream.h"

MyDataStream::MyDataStream(const QByteArray& data) : QDataStream(data)
{
    setFormat();
}

MyDataStream::MyDataStream(QByteArray* data, QIODevice::OpenMode mode) : QDataStream(data, mode)
{
    setFormat();
}

void MyDataStream::setFormat()
{
    setVersion(Qt_5_15);
    setByteOrder(LittleEndian);
}

bool MyDataStream::IsLoading() const
{
    // The direction comes from the device's open mode, and a device opened for both counts as
    // saving.
    return !device()->isWritable();
}

void MyDataStream::fail()
{
    setStatus(IsLoading() ? ReadCorruptData : WriteFailed);
}

bool MyDataStream::holds(qint64 size)
{
    if (size < 0 || size > device()->bytesAvailable())
        setStatus(ReadPastEnd);
    return isOk();
}

bool MyDataStream::Read(void* buffer, int size)
{
    if (!holds(size))
        return false;
    return (buffer ? readRawData(static_cast<char*>(buffer), size) : skipRawData(size)) == size;
}

QByteArray MyDataStream::readBlock()
{
    // If the count itself cannot be read, holds() still refuses, because it ends in isOk().
    quint32 size = 0;
    *this >> size;
    return holds(size) ? device()->read(size) : QByteArray();
}
