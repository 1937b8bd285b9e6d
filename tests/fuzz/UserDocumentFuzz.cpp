// The developer screen's import of a document from the clipboard, over a guest's data hub: a
// document it takes exports again as one that it takes, and whose export is the same.
#include "FuzzSupport.h"

#include "TestRuntime.h"
#include "backend/embedded/EmbeddedClient.h"
#include "data/hub/DataManager.h"
#include "data/hub/UserDocument.h"

namespace {
TestRuntime* runtime = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::QuietGuiApplication(argc, argv);
    runtime = new TestRuntime;
    const QString dir = runtime->dataDir();
    RegisterDataServices(runtime->runtime(),
                         [dir] { return Backend::MakeEmbeddedClient(Backend::EmbeddedOptions{dir}); });
    runtime->Step();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    if (UserDocument::Import(text))
        return 0;
    const QString exported = UserDocument::Export();
    FUZZ_CHECK(!UserDocument::Import(exported).has_value());
    FUZZ_CHECK(UserDocument::Export() == exported);
    runtime->Step();
    return 0;
}
