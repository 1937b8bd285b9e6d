#pragma once

#include "data/records/UserProfile.h"
#include "platform/runtime/Component.h"
#include "session/audio/SessionSounds.h"

#include <QtQml/qqmlregistration.h>

#include <functional>

// A preference panel: controls bound to the fields of one of the profile's settings containers.
// When it first runs it sets every control from the profile while nothing listens yet, so opening
// it writes nothing and plays nothing; then it listens to the controls for as long as it lives.
// Each change goes into the profile, which is saved at once; a sound setting then stops whatever
// plays and previews the sound. The sound set picks its clip from the profile when it plays, so
// the preview is always of the value just chosen. A profile changed elsewhere later is not loaded
// into the controls again.
class SettingsPanelController : public Component {
    Q_OBJECT
    Q_PROPERTY(bool shown READ IsShown NOTIFY shownChanged)
    QML_ANONYMOUS

public:
    using Component::Component;

    // Show or hide the panel, nothing more.
    Q_INVOKABLE void Activate() { SetShown(true); }
    Q_INVOKABLE void Deactivate() { SetShown(false); }
    bool IsShown() const;

    // The whole profile is written; the write reports nothing back to the panel.
    void SaveSettings();

    // The panel's sound set; set when the panel first runs.
    SessionSounds* sounds = nullptr;

signals:
    void shownChanged();

protected:
    void Start() override;
    virtual SessionSounds* FindSounds() = 0;
    virtual void LoadSettings() = 0;
    virtual void AddListeners() = 0;

    // The profile held by the user-data cache, read anew at each use.
    static UserProfile& Profile();

    // One control's change: the field is written, the profile saved, and with a preview all sound
    // stops before the preview is queued.
    void Apply(const std::function<void()>& write, const std::function<void(SessionSounds&)>& preview = {});

    // Sets a control with its notifying setter; a control the screen left out is skipped.
    template <typename Widget, typename Value>
    static void Load(Widget* widget, Value value)
    {
        if (widget)
            widget->SetValue(value);
    }

    // A listener that ends with the panel.
    template <typename Widget, typename Signal, typename Handler>
    void Listen(Widget* widget, Signal signal, Handler handler)
    {
        if (widget)
            connect(widget, signal, this, handler);
        else
            qWarning().noquote() << metaObject()->className() << QStringLiteral(": a control is missing");
    }

private:
    void SetShown(bool shown);
};
