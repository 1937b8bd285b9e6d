#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <vector>

class ToggleGroup;

// The state of one on/off choice as the screen shows it. In a group, turning it on turns the
// others off. `valueChanged` is its event: raised when the user or the notifying setter changes it.
class Toggle : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isOn READ IsOn WRITE SetIsOn NOTIFY isOnChanged)
    Q_PROPERTY(bool interactable READ Interactable WRITE SetInteractable NOTIFY interactableChanged)
    Q_PROPERTY(ToggleGroup* group READ Group WRITE SetGroup NOTIFY groupChanged)
    QML_ELEMENT

public:
    using QObject::QObject;
    ~Toggle() override;

    bool IsOn() const { return isOn_; }
    void SetIsOn(bool on) { Set(on, true); }
    Q_INVOKABLE void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    bool Interactable() const { return interactable_; }
    void SetInteractable(bool interactable);
    ToggleGroup* Group() const { return group_; }
    void SetGroup(ToggleGroup* group);

    // The user tapped it: on, or off where its group lets every toggle be off.
    Q_INVOKABLE void Click();

signals:
    void isOnChanged();
    void interactableChanged();
    void groupChanged();
    void valueChanged(bool isOn);

private:
    friend class ToggleGroup;
    void Set(bool on, bool notify);

    QPointer<ToggleGroup> group_;
    bool isOn_ = false;
    bool interactable_ = true;
};

// At most one of its toggles is on. Unless `allowSwitchOff`, the user cannot turn the one that is
// on off again.
class ToggleGroup : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool allowSwitchOff READ AllowSwitchOff WRITE SetAllowSwitchOff NOTIFY allowSwitchOffChanged)
    QML_ELEMENT

public:
    using QObject::QObject;

    bool AllowSwitchOff() const { return allowSwitchOff_; }
    void SetAllowSwitchOff(bool allow);
    // The first of its toggles that is on, in the order they joined, or none.
    Toggle* FirstActiveToggle() const;
    bool AnyTogglesOn() const { return FirstActiveToggle() != nullptr; }
    void NotifyToggleOn(Toggle* toggle, bool notify);

signals:
    void allowSwitchOffChanged();

private:
    friend class Toggle;
    void Register(Toggle* toggle);
    void Unregister(Toggle* toggle);

    std::vector<QPointer<Toggle>> toggles_;
    bool allowSwitchOff_ = false;
};
