/*
 * Ties toggles to enumeration numbers and to the kits the profile owns. A change by the user
 * travels from the toggle's valueChanged to OnToggleChanged, while any change of state, silent
 * ones included, raises selectionChanged. Locks are computed from the profile on request and
 * remembered, so that FollowKit can tell when they are out of date.
 */
#include "ui/widgets/ToggleGroups.h"

#include "data/hub/DataManager.h"

namespace {
// Single targets, board.
std::pair<bool, bool> OwnedKits()
{
    const auto profile = DataManager::Instance()->UserData_Value();
    // Without a profile both are false, so each toggle that needs a kit is locked.
    return {profile && profile->standardSystem, profile && profile->proSystem};
}
} // namespace

bool ToggleGroupWidget::IsUnlocked(const TogglePair& pair)
{
    const auto [standard, board] = OwnedKits();
    // Each need counts only when it is set: a pair needing just the board ignores the standard
    // kit, one needing both requires both.
    return (!pair.needsStandard || standard) && (!pair.needsMultitarget || board);
}

void ToggleGroupWidget::SetPairs(std::vector<TogglePair> pairs)
{
    // The earlier toggles may live on; left connected, they would still raise selectionChanged
    // here.
    for (const QMetaObject::Connection& watch : watches_)
        disconnect(watch);
    watches_.clear();
    pairs_ = std::move(pairs);
    for (const TogglePair& pair : pairs_)
        if (pair.toggle)
            watches_.push_back(connect(pair.toggle, &Toggle::isOnChanged, this, &ToggleGroupWidget::selectionChanged));
    emit pairsChanged();
    emit selectionChanged();
}

QVariantList ToggleGroupWidget::PairsVariant() const
{
    QVariantList list;
    for (const TogglePair& pair : pairs_)
        list.append(QVariantMap{{QStringLiteral("toggle"), QVariant::fromValue(pair.toggle.data())},
                                {QStringLiteral("type"), pair.type},
                                {QStringLiteral("needsStandard"), pair.needsStandard},
                                {QStringLiteral("needsMultitarget"), pair.needsMultitarget}});
    return list;
}

void ToggleGroupWidget::SetPairsVariant(const QVariantList& items)
{
    std::vector<TogglePair> pairs;
    for (const QVariant& item : items) {
        const QVariantMap map = item.toMap();
        TogglePair pair;
        // Anything that is not a Toggle becomes null; the pair is kept, and the loops over pairs
        // skip its toggle.
        pair.toggle = qobject_cast<Toggle*>(map.value(QStringLiteral("toggle")).value<QObject*>());
        pair.type = map.value(QStringLiteral("type")).toInt();
        pair.needsStandard = map.value(QStringLiteral("needsStandard")).toBool();
        pair.needsMultitarget = map.value(QStringLiteral("needsMultitarget")).toBool();
        pairs.push_back(pair);
    }
    SetPairs(std::move(pairs));
}

std::optional<qint32> ToggleGroupWidget::ActiveType() const
{
    Toggle* active = nullptr;
    if (group) {
        // The group answers in the order its toggles joined, which can differ from the order of
        // the pairs searched without a group.
        active = group->FirstActiveToggle();
    } else {
        for (const TogglePair& pair : pairs_)
            if (pair.toggle && pair.toggle->IsOn()) {
                active = pair.toggle;
                break;
            }
    }
    if (!active)
        return std::nullopt;
    for (const TogglePair& pair : pairs_)
        if (pair.toggle == active)
            return pair.type;
    return std::nullopt;
}

bool ToggleGroupWidget::SelectType(qint32 type)
{
    for (const TogglePair& pair : pairs_)
        if (pair.type == type) {
            // The type counts as found even when its toggle is gone; only the first pair of that
            // type is looked at.
            if (pair.toggle)
                pair.toggle->SetIsOnWithoutNotify(true);
            return true;
        }
    return false;
}

void ToggleGroupWidget::LockByKit()
{
    lockedFor_ = OwnedKits();
    for (const TogglePair& pair : pairs_)
        if (pair.toggle)
            pair.toggle->SetInteractable(IsUnlocked(pair));
}

void ToggleGroupWidget::FollowKit()
{
    // Cheap enough for each update: locked for {true, false} and now owning {true, true}, the
    // pairs differ and the locks are set anew once.
    if (OwnedKits() != lockedFor_)
        LockByKit();
}

void ToggleGroupWidget::AttachToggles()
{
    // May be called each time the group is shown; a second round of connections would report each
    // change twice.
    if (attached_)
        return;
    attached_ = true;
    for (const TogglePair& pair : pairs_)
        if (pair.toggle)
            connect(pair.toggle, &Toggle::valueChanged, this, [this](bool isOn) { OnToggleChanged(isOn); });
}
