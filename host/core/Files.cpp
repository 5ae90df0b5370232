#include "host/core/Files.h"

#include "host/core/Failure.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

QByteArray readFile(const QString& path)
{
    constexpr int largestSize = 64 << 20; // hundreds of times what all the forms hold
    const auto cannotRead = [&](const QString& reason) {
        return Failure(QString("Cannot read %1: %2.").arg(path, reason));
    };
    if (path.isEmpty())
        throw cannotRead("the file name is empty");

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw cannotRead(file.errorString());
    QByteArray content = file.read(largestSize);
    if (file.error() != QFile::NoError)
        throw cannotRead(file.errorString());
    if (content.size() == largestSize)
        throw cannotRead("it is too large");
    return content;
}

void writePrivateFile(const QString& path, const QByteArray& content)
{
    const auto cannotWrite = [&](const QString& reason) {
        return Failure(QString("Cannot write %1: %2.").arg(path, reason));
    };
    if (const QFileInfo target(path); path.isEmpty() || (target.exists() && !target.isFile()))
        throw cannotWrite("that is not the name of a file"); // a device would be replaced, not written to

    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner))
        throw cannotWrite(file.errorString());
    // commit() overlooks a failure of the last buffered write, so that one is made first.
    if (file.write(content) != content.size() || !file.flush())
        throw cannotWrite("the disk did not take all of it");
    if (!file.commit())
        throw cannotWrite(file.errorString());
}
