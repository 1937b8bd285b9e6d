#pragma once

#include "platform/runtime/Component.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The summary's voice command: wraps the device's speech recogniser. It raises speechUnavailable
// when voice control cannot be used here (a language other than English, the microphone refused or
// missing, a recogniser error), and the screen then offers its repeat button instead. Results are
// passed on only while it is active, and only when it was initialised and allowed to record at the
// moment it became active.
class TrainingRepeat : public Component {
    Q_OBJECT
    Q_PROPERTY(bool permissionGranted READ PermissionGranted NOTIFY permissionGrantedChanged)
    Q_PROPERTY(bool init READ IsInit NOTIFY initChanged)
    QML_ELEMENT

public:
    static inline const QString LANG_CODE = QStringLiteral("en-US");

    explicit TrainingRepeat(QObject* parent = nullptr);
    ~TrainingRepeat() override;

    bool PermissionGranted() const { return permissionGranted; }
    bool IsInit() const { return init; }

    Q_INVOKABLE void StartListening();
    Q_INVOKABLE void StopListening();

signals:
    void speechResult(const QString& text);
    void partialSpeechResult(const QString& text);
    void speechUnavailable();
    void permissionGrantedChanged();
    void initChanged();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPermissionGranted(bool granted);
    void Attach();
    void Detach();
    // Ends a recording this component started, so that no microphone stays open behind a screen.
    void Release();

    bool permissionGranted = false;
    bool init = false;
    bool recording = false;
    QList<QMetaObject::Connection> handlers;
};
