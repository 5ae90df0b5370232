/*
 * Turns a taxpayer's forms into one block of bytes and back, and carries them into a new year. The
 * block holds the magic, a version, a count, then each form's key, data and inputs, and last a
 * SHA-256 digest of all before it. fromBytes checks these from the outside in and fills a local
 * TaxFile, so a throw hands out nothing half loaded. Drivers are made on first request, and only
 * entries marked in use are saved.
 */
#include "host/core/TaxFile.h"

#include "framework/storage/MyDataStream.h"
#include "host/core/Failure.h"
#include "host/core/Files.h"

#include <QCryptographicHash>

// The format is described in docs/architecture.md.

namespace {

const QByteArray magic = QByteArrayLiteral("DALVENN\x1a");
constexpr auto checksumAlgorithm = QCryptographicHash::Sha256;

QByteArray checksumOf(const QByteArray& bytes)
{
    return QCryptographicHash::hash(bytes, checksumAlgorithm);
}

// Loading and saving both come through here, which keeps data before inputs in both directions.
void serialize(FormDriver& driver, unsigned version, const QString& key, MyDataStream& stream)
{
    driver.data().Serialize(version, key, stream);
    driver.inputs().Serialize(version, key, stream);
}

} // namespace

TaxFile TaxFile::load(const QString& path)
{
    return fromBytes(readFile(path), path);
}

TaxFile TaxFile::fromBytes(const QByteArray& bytes, const QString& source)
{
    const auto damaged = [&] {
        return Failure(QString("%1 is damaged: it has been cut short or altered.").arg(source));
    };
    if (!bytes.startsWith(magic))
        throw Failure(QString("%1 is not a Dalvenn file.").arg(source));
    const int checksumSize = QCryptographicHash::hashLength(checksumAlgorithm);
    // A block of 100 bytes splits into 68 of content and 32 of digest. One shorter than 32 leaves
    // no content and too few bytes to equal a digest, so it counts as damaged.
    const QByteArray content = bytes.left(std::max(0, bytes.size() - checksumSize));
    if (checksumOf(content) != bytes.right(checksumSize))
        throw damaged();

    MyDataStream stream(content);
    quint32 version = 0;
    quint32 count = 0;
    stream.Read(nullptr, magic.size());
    stream >> version >> count;
    if (version > currentDataVersion)
        throw Failure(QString("%1 was saved by a newer version of this program.").arg(source));

    TaxFile file;
    for (quint32 index = 0; index < count; ++index) {
        const QString key = QString::fromUtf8(stream.readBlock());
        // The count comes from the file, so a failed read must end the loop here. A repeated key
        // would be read into the driver already filled.
        if (!stream.isOk() || file.isInUse(key))
            throw damaged();
        if (catalogue().count(key) == 0)
            throw Failure(QString("%1 holds the form \"%2\", which this program does not have.").arg(source, key));
        // The file's own version is passed, not the current one, since it tells how the bytes were
        // laid out.
        serialize(file.use(key), version, key, stream);
    }
    if (!stream.isOk() || !stream.atEnd())
        throw damaged();
    return file;
}

void TaxFile::save(const QString& path) const
{
    writePrivateFile(path, toBytes());
}

QByteArray TaxFile::toBytes() const
{
    const QStringList keys = formsInUse();
    QByteArray bytes;
    MyDataStream stream(&bytes, QIODevice::WriteOnly);
    stream.writeRawData(magic.constData(), magic.size());
    stream << quint32(currentDataVersion) << quint32(keys.size());
    for (const QString& key : keys) {
        stream << key.toUtf8();
        serialize(*m_forms.at(key).driver, currentDataVersion, key, stream);
        // Checked after each form, so that the message can name the one that failed.
        if (!stream.isOk())
            throw Failure(QString("The form %1 holds an amount or a date too large to save.").arg(key));
    }
    return bytes + checksumOf(bytes);
}

FormDriver& TaxFile::form(const QString& key)
{
    if (m_forms.count(key) == 0)
        m_forms.emplace(key, Entry{catalogueEntry(key).makeDriver()});
    return *m_forms.at(key).driver;
}

FormDriver& TaxFile::use(const QString& key)
{
    // form() must run first, because it inserts the entry that at() needs.
    FormDriver& driver = form(key);
    m_forms.at(key).inUse = true;
    return driver;
}

bool TaxFile::isInUse(const QString& key) const
{
    const auto found = m_forms.find(key);
    return found != m_forms.end() && found->second.inUse;
}

QStringList TaxFile::formsInUse() const
{
    QStringList keys;
    for (const auto& [key, entry] : m_forms) {
        if (entry.inUse)
            keys << key;
    }
    return keys;
}

void TaxFile::startNewYear()
{
    for (auto entry = m_forms.begin(); entry != m_forms.end();) {
        FormDriver& driver = *entry->second.driver;
        if (entry->second.inUse && driver.data().ShouldBeImported(0, PROVINCE_NONE)) {
            driver.startNewYear();
            ++entry;
        } else {
            // erase destroys the driver and gives the next entry, so only the other branch
            // advances. A later form() makes a fresh driver.
            entry = m_forms.erase(entry);
        }
    }
}
