#pragma once

#include "data/records/Constants.h"
#include "platform/runtime/Component.h"
#include "ui/widgets/Toggle.h"

#include <QVariantList>

#include <optional>
#include <utility>
#include <vector>

// What the typed toggle groups share: their toggles, each standing for one value of an
// enumeration, and the kit a toggle may need. A toggle that needs the single-target kit or the
// board kit can be used only when the profile says the user owns it.
class ToggleGroupWidget : public Component {
    Q_OBJECT
    Q_PROPERTY(ToggleGroup* group MEMBER group)
    // The toggles as {toggle, type, needsStandard, needsMultitarget} objects, in display order.
    Q_PROPERTY(QVariantList pairs READ PairsVariant WRITE SetPairsVariant NOTIFY pairsChanged)
    QML_ANONYMOUS

public:
    struct TogglePair {
        QPointer<Toggle> toggle;
        qint32 type = 0;
        bool needsStandard = false;
        bool needsMultitarget = false;
    };

    using Component::Component;

    QPointer<ToggleGroup> group;

    void SetPairs(std::vector<TogglePair> pairs);
    const std::vector<TogglePair>& Pairs() const { return pairs_; }
    QVariantList PairsVariant() const;
    void SetPairsVariant(const QVariantList& pairs);

    // Whether the current profile owns what the toggle needs.
    static bool IsUnlocked(const TogglePair& pair);

signals:
    void pairsChanged();
    // A toggle of the group turned on or off.
    void selectionChanged();

protected:
    // The type of the pair whose toggle is the group's first one on; none when no toggle is on or
    // no pair holds it.
    std::optional<qint32> ActiveType() const;
    // Turns the toggle of the first pair of this type on, without its event; false when none.
    bool SelectType(qint32 type);
    void LockByKit();
    // Locks again when the kits owned changed since the last lock, such as a kit chosen while the
    // group was shown.
    void FollowKit();
    void AttachToggles();
    virtual void OnToggleChanged(bool isOn) = 0;

private:
    std::vector<TogglePair> pairs_;
    std::vector<QMetaObject::Connection> watches_;
    bool attached_ = false;
    // The kits owned at the last lock: single targets, board.
    std::pair<bool, bool> lockedFor_{false, false};
};

// One value of T is always meant to be chosen. Its locks are fixed when it is created.
template <typename T>
class AbstractToggleGroup : public ToggleGroupWidget {
public:
    using ToggleGroupWidget::ToggleGroupWidget;

    // The default of T (0) when no toggle is on.
    T GetValue() const { return T(ActiveType().value_or(0)); }
    // Reports `v` itself, also when no toggle stands for it.
    void SetValue(T v)
    {
        SetValueWithoutNotify(v);
        EmitValue(v);
    }
    void SetValueWithoutNotify(T v) { SelectType(qint32(v)); }

protected:
    virtual void EmitValue(T value) = 0;
    void Awake() override
    {
        LockByKit();
        AttachToggles();
    }
    void OnToggleChanged(bool isOn) override
    {
        if (isOn)
            EmitValue(GetValue());
    }
};

// The value is T or none, none while no toggle is on. Its locks follow the profile while it is
// shown. Once a value is set or chosen, the user cannot empty it again.
template <typename T>
class AbstractOptionalToggleGroup : public ToggleGroupWidget {
public:
    using ToggleGroupWidget::ToggleGroupWidget;

    std::optional<T> GetValue() const
    {
        const auto type = ActiveType();
        return type ? std::optional<T>(T(*type)) : std::nullopt;
    }
    void SetValue(std::optional<T> v)
    {
        SetValueWithoutNotify(v);
        EmitValue(v);
    }
    void SetValueWithoutNotify(std::optional<T> v)
    {
        if (v) {
            if (SelectType(qint32(*v)) && group)
                group->SetAllowSwitchOff(false);
            return;
        }
        if (group)
            group->SetAllowSwitchOff(true);
        for (const TogglePair& pair : Pairs())
            if (pair.toggle)
                pair.toggle->SetIsOnWithoutNotify(false);
    }

protected:
    virtual void EmitValue(std::optional<T> value) = 0;
    virtual void OnActivate()
    {
        LockByKit();
        AttachToggles();
        SetReceivesUpdates(true);
    }
    void OnEnable() override { OnActivate(); }
    void Update(double) override { FollowKit(); }
    void OnToggleChanged(bool isOn) override
    {
        if (!isOn)
            return;
        if (group)
            group->SetAllowSwitchOff(false);
        EmitValue(GetValue());
    }
};

// The single-choice kinds reach QML with the enumeration's number, the optional kinds with the
// number or null.
template <typename E>
QVariant OptionalToVariant(std::optional<E> v)
{
    return v ? QVariant(int(*v)) : QVariant::fromValue(nullptr);
}
template <typename E>
std::optional<E> OptionalFromVariant(const QVariant& v)
{
    return v.isValid() && !v.isNull() ? std::optional<E>(E(v.toInt())) : std::nullopt;
}

class LightingToggleGroup : public AbstractToggleGroup<Constants::Environment> {
    Q_OBJECT
    Q_PROPERTY(int value READ IntValue WRITE SetIntValue NOTIFY selectionChanged)
    QML_ELEMENT

public:
    using AbstractToggleGroup::AbstractToggleGroup;
    int IntValue() const { return int(GetValue()); }
    void SetIntValue(int v) { SetValue(Constants::Environment(v)); }
    Q_INVOKABLE void setValueWithoutNotify(int v) { SetValueWithoutNotify(Constants::Environment(v)); }

signals:
    void valueChanged(int value);

protected:
    void EmitValue(Constants::Environment value) override { emit valueChanged(int(value)); }
};

class SessionTypeToggleGroup : public AbstractToggleGroup<Constants::SessionType> {
    Q_OBJECT
    Q_PROPERTY(int value READ IntValue WRITE SetIntValue NOTIFY selectionChanged)
    QML_ELEMENT

public:
    using AbstractToggleGroup::AbstractToggleGroup;
    int IntValue() const { return int(GetValue()); }
    void SetIntValue(int v) { SetValue(Constants::SessionType(v)); }
    Q_INVOKABLE void setValueWithoutNotify(int v) { SetValueWithoutNotify(Constants::SessionType(v)); }

signals:
    void valueChanged(int value);

protected:
    void EmitValue(Constants::SessionType value) override { emit valueChanged(int(value)); }
};

class TargetTypeToggleGroup : public AbstractOptionalToggleGroup<Constants::TargetType> {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ VariantValue WRITE SetVariantValue NOTIFY selectionChanged)
    QML_ELEMENT

public:
    using AbstractOptionalToggleGroup::AbstractOptionalToggleGroup;
    QVariant VariantValue() const { return OptionalToVariant(GetValue()); }
    void SetVariantValue(const QVariant& v) { SetValue(OptionalFromVariant<Constants::TargetType>(v)); }
    Q_INVOKABLE void setValueWithoutNotify(const QVariant& v)
    {
        SetValueWithoutNotify(OptionalFromVariant<Constants::TargetType>(v));
    }

signals:
    void valueChanged(const QVariant& value);

protected:
    void EmitValue(std::optional<Constants::TargetType> value) override { emit valueChanged(OptionalToVariant(value)); }
};

class GameModeToggleGroup : public AbstractOptionalToggleGroup<Constants::GameModeType> {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ VariantValue WRITE SetVariantValue NOTIFY selectionChanged)
    QML_ELEMENT

public:
    using AbstractOptionalToggleGroup::AbstractOptionalToggleGroup;
    QVariant VariantValue() const { return OptionalToVariant(GetValue()); }
    void SetVariantValue(const QVariant& v) { SetValue(OptionalFromVariant<Constants::GameModeType>(v)); }
    Q_INVOKABLE void setValueWithoutNotify(const QVariant& v)
    {
        SetValueWithoutNotify(OptionalFromVariant<Constants::GameModeType>(v));
    }

signals:
    void valueChanged(const QVariant& value);

protected:
    void EmitValue(std::optional<Constants::GameModeType> value) override
    {
        emit valueChanged(OptionalToVariant(value));
    }
};
