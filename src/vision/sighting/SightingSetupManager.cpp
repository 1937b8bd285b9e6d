/*
 * Prepares a sighting: it loads the preferred distances into slider rows, checks them after each
 * edit and passes them to the current session before opening a calibration screen. The rows hold
 * the working list, and HandleUIChanged derives from them whether starting and adding are allowed.
 * Edits reach the preferences only when a valid run starts with saveChanges set.
 */
#include "vision/sighting/SightingSetupManager.h"

#include "data/hub/DataManager.h"
#include "platform/runtime/Runtime.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/text/Localisation.h"
#include "ui/navigation/UIManager.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>

#include <set>

// Reads the stored JSON array as a whole or not at all: one bad entry brings back the upper ends
// of the standard ranges. An empty array is accepted and gives no rows.
std::vector<int> SightingSetupManager::LoadDefaultDistances()
{
    std::vector<int> standard;
    for (const QPoint& range : Constants::UserSessionRanges)
        standard.push_back(range.y());
    const PreferenceStore& preferences = Runtime::Current().Preferences();
    if (!preferences.HasKey(DistancesKey()))
        return standard;
    QJsonParseError error;
    const QJsonDocument stored = QJsonDocument::fromJson(preferences.GetString(DistancesKey()).toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !stored.isArray()) {
        qWarning().noquote() << QStringLiteral("The stored sighting distances cannot be read; using the standard ones");
        return standard;
    }
    std::vector<int> distances;
    for (const QJsonValue& value : stored.array()) {
        const double number = value.toDouble(-1);
        if (!value.isDouble() || number != double(int(number))) {
            qWarning().noquote() << QStringLiteral("The stored sighting distances hold a value that is no whole "
                                                   "number; using the standard ones");
            return standard;
        }
        distances.push_back(int(number));
    }
    return distances;
}

void SightingSetupManager::SaveDistancesAsDefault(const std::vector<int>& distances)
{
    QJsonArray array;
    for (int d : distances)
        array.append(d);
    // Written as the compact array of whole numbers that LoadDefaultDistances expects.
    Runtime::Current().Preferences().SetString(DistancesKey(),
                                               QString::fromUtf8(QJsonDocument(array).toJson(QJsonDocument::Compact)));
}

std::vector<int> SightingSetupManager::GetCurrentDistances() const
{
    std::vector<int> distances;
    for (const SightingDistanceSlider* row : rows_)
        distances.push_back(row->Distance());
    return distances;
}

void SightingSetupManager::Start()
{
    DataManager* hub = DataManager::Instance();
    const auto sighting = hub->GetCurrentSighting();
    const auto firearm = sighting ? sighting->GetFirearm() : nullptr;
    header_ = Localisation::Format(Localisation::Text(headerFormat), {firearm ? firearm->name : QString()});
    emit headerChanged();
    const QList<SightingDistanceSlider*> old = rows_;
    // The member list is emptied before the old rows are released, so AddSlider counts from zero.
    rows_.clear();
    for (SightingDistanceSlider* row : old)
        row->deleteLater();
    for (int distance : LoadDefaultDistances())
        AddSlider(distance);
    saveChanges = false;
    emit saveChangesChanged();
    // Needed when the loaded list is empty, since AddSlider then never runs the check.
    HandleUIChanged();
}

void SightingSetupManager::AddSlider(std::optional<int> distance)
{
    // There are no more rows than ranges, so extra stored distances are dropped as well.
    if (rows_.size() >= qsizetype(Constants::UserSessionRanges.size()))
        return;
    auto* row = new SightingDistanceSlider(this);
    // Connected before the distance is set, so that this first value is checked like a later edit.
    connect(row, &SightingDistanceSlider::onValueChanged, this, &SightingSetupManager::HandleUIChanged);
    rows_ << row;
    if (distance)
        row->SetDistance(*distance);
    emit rowsChanged();
    // A row added without a distance sends no value signal, yet its default may repeat another
    // row's distance.
    HandleUIChanged();
}

void SightingSetupManager::RemoveSlider(int index)
{
    if (index < 0 || index >= rows_.size())
        return;
    SightingDistanceSlider* row = rows_.takeAt(index);
    emit rowsChanged();
    // After the view has let go of it.
    row->deleteLater();
    HandleUIChanged();
}

void SightingSetupManager::HandleUIChanged()
{
    const std::vector<int> distances = GetCurrentDistances();
    // Duplicates collapse in the set: 10, 20, 20 gives two unique values against three rows, which
    // blocks the start.
    const std::set<int> unique(distances.begin(), distances.end());
    // A run without a distance would store no offsets over the firearm's earlier ones.
    startEnabled_ = !distances.empty() && unique.size() == distances.size();
    addEnabled_ = rows_.size() < qsizetype(Constants::UserSessionRanges.size());
    emit validated();
}

void SightingSetupManager::OnStartCalibration()
{
    // Checks the rows as they are now, so an empty or repeated list cannot get through on an older
    // result.
    HandleUIChanged();
    if (!startEnabled_)
        return;
    DataManager* hub = DataManager::Instance();
    const auto sighting = hub->GetCurrentSighting();
    if (!sighting) {
        qCritical().noquote() << QStringLiteral("No sighting was started");
        return;
    }
    const std::vector<int> distances = GetCurrentDistances();
    if (saveChanges)
        SaveDistancesAsDefault(distances);
    // Must come before the screen loads, as the run builds its rows from the session's distances.
    sighting->SetDistances({distances.begin(), distances.end()});
    UIManager::Instance()->LoadUIScreen(SceneFor(hub->UserData_Value().get()), std::function<void()>(), true);
}

// The single target wins when a profile has both kits, and that run then leads on to the board.
// Only a profile with proSystem and without standardSystem starts on the board directly.
QString SightingSetupManager::SceneFor(const UserProfile* profile) const
{
    // A shooter who names no kit at all sights in on the single target, which needs none.
    const bool portrait = !profile || profile->standardSystem || !profile->proSystem;
    return portrait ? portraitCalibrationScene : landscapedCalibrationScene;
}

QVariantList SightingSetupManager::RowObjects() const
{
    QVariantList list;
    for (SightingDistanceSlider* row : rows_)
        list << QVariant::fromValue(row);
    return list;
}
