// The address book's reader on any bytes: a card that cannot be read is left out, never fatal.
#include "FuzzSupport.h"

#include "platform/device/VCardContacts.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::QuietCoreApplication(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto parsed = VCardContacts::Parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    FUZZ_CHECK(parsed.skippedCards >= 0);
    return 0;
}
