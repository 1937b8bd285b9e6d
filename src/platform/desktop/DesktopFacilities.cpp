// The desktop stands in for the phone: every facility does something a person can see.
#include "platform/desktop/DesktopAudioPlayer.h"
#include "platform/desktop/DesktopGallery.h"
#include "platform/desktop/DesktopMicrophone.h"
#include "platform/desktop/DesktopShareSheet.h"
#include "platform/desktop/PocketSphinxRecognizer.h"
#include "platform/device/Device.h"
#include "platform/device/VCardContacts.h"

#include <QAudioDevice>
#include <QCameraDevice>
#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMediaDevices>
#include <QPointer>
#include <QQuickWindow>
#include <QTimer>

namespace {

class DesktopClipboard final : public Clipboard {
public:
    using Clipboard::Clipboard;
    QString Text() const override { return QGuiApplication::clipboard()->text(); }
    void SetText(const QString& text) override { QGuiApplication::clipboard()->setText(text); }
};

class DesktopBrowser final : public Browser {
public:
    using Browser::Browser;
    bool Open(const QUrl& url) override { return QDesktopServices::openUrl(url); }
};

class DesktopToasts final : public Toasts {
public:
    using Toasts::Toasts;
    // Draws nothing itself: the signal carries the message and how many milliseconds to show it,
    // 3500 for a longer one and 2000 otherwise.
    void Show(const QString& message, bool longer) override { emit shown(message, longer ? 3500 : 2000); }
};

// Granted unless the facility is absent from this computer.
class DesktopPermissions final : public Permissions {
public:
    // Keeps the device rather than its microphone, because the microphone is installed after the
    // permissions and is looked up afresh at each question.
    explicit DesktopPermissions(Device& device) : Permissions(&device), device_(device) {}
    bool IsGranted(const QString& permission) const override { return Present(permission); }
    // The outcome is settled now but delivered from the event loop, so done never runs before
    // Request has returned. With this object as the timer's context, the call is dropped if the
    // object is destroyed first.
    void Request(const QString& permission, std::function<void(Outcome)> done) override
    {
        const Outcome outcome = Present(permission) ? Outcome::Granted : Outcome::Denied;
        QTimer::singleShot(0, this, [done = std::move(done), outcome] { done(outcome); });
    }

private:
    // Matches the end of the name, so a prefixed one such as "android.permission.CAMERA" is
    // recognised too. A permission that is neither for audio nor for the camera counts as present.
    bool Present(const QString& permission) const
    {
        // The microphone in use, which may be a recording rather than an input device.
        if (permission.endsWith(QLatin1String("RECORD_AUDIO")))
            return device_.microphone && device_.microphone->IsAvailable();
        if (permission.endsWith(QLatin1String("CAMERA")))
            return !QMediaDevices::videoInputs().isEmpty();
        return true;
    }

    Device& device_;
};

class DesktopSystemInfo final : public SystemInfo {
public:
    using SystemInfo::SystemInfo;
    // A level at which the phone's contacts can be read.
    int SystemLevel() const override { return 28; }
    QString PlatformName() const override { return QStringLiteral("Desktop"); }
};

// Landscape turns the window: it keeps its area and swaps its sides.
class DesktopOrientation final : public ScreenOrientation {
public:
    using ScreenOrientation::ScreenOrientation;
    // Set through SetPlatformWindow. It does not own the window and turns null when the window is
    // destroyed, which Apply checks for.
    QPointer<QQuickWindow> window;

protected:
    void Apply(bool landscape) override
    {
        if (!window)
            return;
        const QSize size = window->size();
        // A square window counts as portrait, and swapping its equal sides leaves it as it was.
        const bool isLandscape = size.width() > size.height();
        // An 800 by 600 window asked for portrait becomes 600 by 800; asked for landscape it is
        // left alone, so repeated requests do not turn it back.
        if (isLandscape != landscape)
            window->resize(size.transposed());
    }
};

class DesktopSleepTimeout final : public SleepTimeout {
public:
    using SleepTimeout::SleepTimeout;

protected:
    // Only logs the choice; the computer's own sleep settings are not touched.
    void Apply(int value) override
    {
        qInfo().noquote() << (value == NeverSleep ? "Screen kept awake" : "Screen sleeps as the system says");
    }
};

} // namespace

// Each facility gets the device as its parent. The permissions and the speech recogniser also take
// it by reference, as they work with the device itself and not just belong to it.
void InstallPlatformFacilities(Device& device)
{
    device.clipboard = new DesktopClipboard(&device);
    device.toasts = new DesktopToasts(&device);
    device.shareSheet = new DesktopShareSheet(&device);
    device.gallery = new DesktopGallery(&device);
    device.permissions = new DesktopPermissions(device);
    device.systemInfo = new DesktopSystemInfo(&device);
    device.orientation = new DesktopOrientation(&device);
    device.sleepTimeout = new DesktopSleepTimeout(&device);
    device.audioPlayer = new DesktopAudioPlayer(&device);
    device.microphone = new DesktopMicrophone(&device);
    device.speechRecognizer = new PocketSphinxRecognizer(device, &device);
    device.browser = new DesktopBrowser(&device);
    device.contacts = new VCardContacts(&device);
}

void SetPlatformWindow(Device& device, QQuickWindow* window)
{
    // Does nothing when the device holds another kind of orientation, or none, since the cast then
    // gives null.
    if (auto* orientation = dynamic_cast<DesktopOrientation*>(device.orientation))
        orientation->window = window;
}
