/*
 * Moves the user's data between the hub and the device clipboard. Export waits for the hub's data,
 * then writes the document and shows a toast. Import runs in a routine of its own after the popup
 * is confirmed, and ends in a toast either way.
 */
#include "app/developer/DataClipboardInterface.h"

#include "data/hub/DataManager.h"
#include "data/hub/UserDocument.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QDebug>

void DataClipboardInterface::DataToClipboard()
{
    StartRoutine(ExportRoutine());
}

Routine DataClipboardInterface::ExportRoutine()
{
    auto* hub = DataManager::Instance();
    // All six waits must finish before Export runs, so the document is not taken while one of
    // these sets is still to be fetched.
    co_await hub->UserData->UntilFetch();
    co_await hub->Sessions->UntilFetch();
    co_await hub->SessionDetails->UntilFetch();
    co_await hub->CompeteHistory->UntilFetch();
    co_await hub->Templates->UntilFetch();
    co_await hub->Firearms->UntilFetch();
    Runtime::Current().GetDevice().GetClipboard().SetText(UserDocument::Export());
    Toast(Localisation::Text("DEV.EXPORTED"));
}

void DataClipboardInterface::ClipboardToData()
{
    if (!confirmationPopup)
        return;
    BoolPopupController::LocalizedConfig config;
    config.title = QStringLiteral("DEV.IMPORT_TITLE");
    config.message = QStringLiteral("DEV.IMPORT_MESSAGE");
    // The popup may outlive this component; the guarded pointer turns a late confirmation into
    // nothing.
    QPointer<DataClipboardInterface> self(this);
    confirmationPopup->Activate(config,
                                [self] {
                                    if (self)
                                        self->StartRoutine(self->ImportRoutine());
                                },
                                {});
}

Routine DataClipboardInterface::ImportRoutine()
{
    co_await NextFrame{};
    // An empty result means the import was accepted. Otherwise it holds a text key, logged as it
    // is and translated for the toast.
    const auto refusal = UserDocument::Import(Runtime::Current().GetDevice().GetClipboard().Text());
    if (refusal) {
        qCritical().noquote() << QStringLiteral("Import refused: ") + *refusal;
        Toast(Localisation::Text(*refusal));
        co_return;
    }
    Toast(Localisation::Text("DEV.IMPORTED"));
}

void DataClipboardInterface::Toast(const QString& text)
{
    if (toaster)
        toaster->ShowToastWithFormat(text);
}
