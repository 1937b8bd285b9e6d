/*
 * Lets the platform's functions fill in the facilities and hands QML the runtime's own Device.
 */
#include "platform/device/Device.h"

#include "platform/runtime/Runtime.h"

#include <utility>

Device::Device(QObject* parent) : QObject(parent)
{
    InstallPlatformFacilities(*this);
}

Device::~Device() = default;

void Device::SetWindow(QQuickWindow* window)
{
    SetPlatformWindow(*this, window);
}

void Device::UseMicrophone(Microphone* replacement)
{
    if (!replacement || replacement == microphone)
        return;
    replacement->setParent(this);
    // The pointer is exchanged before the deletion, so slots on the old microphone's destroyed()
    // already find the new one.
    delete std::exchange(microphone, replacement);
}

Device* Device::create(QQmlEngine*, QJSEngine*)
{
    Device* device = &Runtime::Current().GetDevice();
    // Without this the QML engine would take ownership and delete an object that belongs to the
    // runtime.
    QJSEngine::setObjectOwnership(device, QJSEngine::CppOwnership);
    return device;
}
