#include "platform/device/Device.h"

#include "platform/runtime/Runtime.h"

Device::Device(QObject* parent) : QObject(parent)
{
    InstallPlatformFacilities(*this);
}

Device::~Device() = default;

void Device::SetWindow(QQuickWindow* window)
{
    SetPlatformWindow(*this, window);
}

Device* Device::create(QQmlEngine*, QJSEngine*)
{
    Device* device = &Runtime::Current().GetDevice();
    QJSEngine::setObjectOwnership(device, QJSEngine::CppOwnership);
    return device;
}
