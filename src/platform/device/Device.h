#pragma once

#include "platform/device/AudioPlayer.h"
#include "platform/device/Browser.h"
#include "platform/device/Clipboard.h"
#include "platform/device/Contacts.h"
#include "platform/device/Gallery.h"
#include "platform/device/Microphone.h"
#include "platform/device/Permissions.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/device/ShareSheet.h"
#include "platform/device/SleepTimeout.h"
#include "platform/device/SpeechRecognizer.h"
#include "platform/device/SystemInfo.h"
#include "platform/device/Toasts.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QJSEngine;
class QQmlEngine;
class QQuickWindow;

// The phone's facilities, one small interface each; the build picks their implementations.
class Device : public QObject {
    Q_OBJECT
    Q_PROPERTY(Toasts* toasts READ GetToasts CONSTANT)
    Q_PROPERTY(ShareSheet* shareSheet READ GetShareSheet CONSTANT)
    Q_PROPERTY(Gallery* gallery READ GetGallery CONSTANT)
    Q_PROPERTY(ScreenOrientation* orientation READ GetOrientation CONSTANT)
    QML_ELEMENT
    QML_SINGLETON

public:
    // Not default-constructible, so that QML asks create() for the runtime's own.
    explicit Device(QObject* parent);
    ~Device() override;

    Clipboard& GetClipboard() const { return *clipboard; }
    Toasts* GetToasts() const { return toasts; }
    ShareSheet* GetShareSheet() const { return shareSheet; }
    Gallery* GetGallery() const { return gallery; }
    Permissions& GetPermissions() const { return *permissions; }
    SystemInfo& GetSystemInfo() const { return *systemInfo; }
    ScreenOrientation* GetOrientation() const { return orientation; }
    SleepTimeout& GetSleepTimeout() const { return *sleepTimeout; }
    AudioPlayer& GetAudioPlayer() const { return *audioPlayer; }
    Microphone& GetMicrophone() const { return *microphone; }
    SpeechRecognizer& GetSpeechRecognizer() const { return *speechRecognizer; }
    Browser& GetBrowser() const { return *browser; }
    Contacts& GetContacts() const { return *contacts; }

    // Records from `replacement` from now on (a recording, for a test or a demonstration); the
    // microphone it replaces goes, and a recogniser listening to it reports an error.
    void UseMicrophone(Microphone* replacement);

    // The window that the desktop's facilities act on.
    void SetWindow(QQuickWindow* window);

    static Device* create(QQmlEngine*, QJSEngine*);

    // Children of this object; a test may put its own in their place.
    Clipboard* clipboard = nullptr;
    Toasts* toasts = nullptr;
    ShareSheet* shareSheet = nullptr;
    Gallery* gallery = nullptr;
    Permissions* permissions = nullptr;
    SystemInfo* systemInfo = nullptr;
    ScreenOrientation* orientation = nullptr;
    SleepTimeout* sleepTimeout = nullptr;
    AudioPlayer* audioPlayer = nullptr;
    Microphone* microphone = nullptr;
    SpeechRecognizer* speechRecognizer = nullptr;
    Browser* browser = nullptr;
    Contacts* contacts = nullptr;
};

// Made by the platform's own sources.
void InstallPlatformFacilities(Device& device);
void SetPlatformWindow(Device& device, QQuickWindow* window);
