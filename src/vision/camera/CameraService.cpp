/*
 * Turns the stored choice into a new picture source, and registers the service with the current
 * runtime on first use. The order of the tests in Open settles what a choice means: a factory
 * comes before everything else, then the range, an existing file, the default camera, and last a
 * camera matched by id or description.
 */
#include "vision/camera/CameraService.h"

#include "platform/runtime/Runtime.h"
#include "vision/camera/DeviceSource.h"
#include "vision/camera/FileSource.h"
#include "vision/camera/SimulatedRange.h"

#include <QFileInfo>
#include <QMediaDevices>

CameraService& CameraService::Get()
{
    ServiceRegistry& services = Runtime::Current().Services();
    if (!services.HasTemplate(Name()))
        services.AddTemplate(Name(), [] { return new CameraService; });
    return *Instance();
}

CameraSource* CameraService::Open(QObject* parent) const
{
    if (factory_)
        return factory_(parent);
    if (choice_ == QLatin1String(Range))
        return new SimulatedRange(parent);
    // A choice that is the path of an existing file is not looked up among the cameras.
    if (!choice_.isEmpty() && QFileInfo(choice_).isFile())
        return new FileSource(choice_, parent);
    if (choice_.isEmpty()) {
        // A newcomer with no camera tries the app on the simulated range.
        const QCameraDevice device = QMediaDevices::defaultVideoInput();
        return device.isNull() ? static_cast<CameraSource*>(new SimulatedRange(parent))
                               : new DeviceSource(device, parent);
    }
    for (const QCameraDevice& device : QMediaDevices::videoInputs()) {
        if (QString::fromUtf8(device.id()) == choice_ || device.description() == choice_)
            return new DeviceSource(device, parent);
    }
    qWarning().noquote() << "No camera" << choice_;
    return nullptr;
}
