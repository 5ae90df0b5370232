#include "framework/storage/MyDataStream.h"
#include "host/core/FormDriver.h"

#include <QDir>
#include <QFile>

#include <cstdlib>
#include <iterator>

// An input is a byte that chooses the form, two that give the data version, and the form's saved data.

namespace {

constexpr int headerSize = 3;

QByteArray save(CTaxData_Form& form)
{
    QByteArray data;
    MyDataStream stream(&data, QIODevice::WriteOnly);
    form.Serialize(currentDataVersion, {}, stream);
    if (!stream.isOk())
        std::abort();
    return data;
}

bool load(CTaxData_Form& form, const QByteArray& data, unsigned version)
{
    MyDataStream stream(data);
    form.Serialize(version, {}, stream);
    return stream.isOk();
}

} // namespace

/// Seeds the corpus in FUZZ_SEEDS with every form, freshly saved.
extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    const QString folder = qEnvironmentVariable("FUZZ_SEEDS");
    quint8 index = 0;
    for (const auto& [key, entry] : catalogue()) {
        QByteArray header;
        MyDataStream(&header, QIODevice::WriteOnly) << index++ << quint16(currentDataVersion - firstDataVersion);
        if (QFile seed(QDir(folder).filePath(key)); !folder.isEmpty() && seed.open(QIODevice::WriteOnly))
            seed.write(header + save(entry.makeDriver()->data()));
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size < headerSize)
        return 0;
    const CatalogueEntry& entry = std::next(catalogue().begin(), bytes[0] % int(catalogue().size()))->second;
    const unsigned version = firstDataVersion + bytes[1] + 256U * bytes[2];
    const QByteArray data(reinterpret_cast<const char*>(bytes) + headerSize, int(size) - headerSize);

    const std::unique_ptr<FormDriver> driver = entry.makeDriver();
    if (!load(driver->data(), data, version))
        return 0;

    // Whatever loads has to save, load again, and be safe to work with.
    if (!load(driver->data(), save(driver->data()), currentDataVersion))
        std::abort();
    driver->calculate();
    driver->messages();
    driver->efile();
    driver->xml();
    return 0;
}
