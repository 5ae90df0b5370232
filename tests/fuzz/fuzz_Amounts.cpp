#include "framework/fields/Numbers.h"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    const std::optional<double> amount =
        parseAmount(QString::fromUtf8(reinterpret_cast<const char*>(bytes), int(size)));
    if (!amount)
        return 0;
    if (!(std::abs(*amount) < amountLimit))
        std::abort();

    // What an editor shows of it reads back as the same amount, to the half cent. Only the limit itself does not.
    const std::optional<double> shown = parseAmount(displayAmount(*amount));
    if (shown ? std::abs(*shown - *amount) > 0.0056 : std::abs(*amount) < amountLimit - 0.006)
        std::abort();
    return 0;
}
