/*
 * Runs a sighting from locating the target to the last distance. Start builds the rows,
 * EndCalibration switches to shooting, and each distance then passes through Prepare,
 * OnShotDetected and FinishDistance. sightingIndex_ parts the finished rows from those still to
 * shoot, and the run is done when it reaches the row count. Dragging may reorder only rows from
 * that index on, and the subclasses decide which shots count and where the means go.
 */
#include "vision/sighting/SightingRun.h"

#include "data/hub/DataManager.h"
#include "data/text/StringConversions.h"
#include "platform/runtime/Routine.h"
#include "platform/text/Localisation.h"
#include "vision/drivers/CameraDriver.h"

#include <QDebug>

SightingRun::SightingRun(QObject* parent) : Component(parent) {}

std::shared_ptr<SightingSession> SightingRun::Sighting() const
{
    return DataManager::Instance()->GetCurrentSighting();
}

// Feet stand in when no profile is loaded.
Constants::DistanceType SightingRun::Unit() const
{
    const auto profile = DataManager::Instance()->UserData_Value();
    return profile ? profile->distanceMetric : Constants::DistanceType::Feet;
}

void SightingRun::Start()
{
    if (CameraDriver* driver = Driver()) {
        // The unique connection keeps one shot from being delivered twice if the same link already
        // exists.
        hits_ = connect(driver, &CameraDriver::hitDetected, this, &SightingRun::OnShotDetected, Qt::UniqueConnection);
        driver->SetMode(true);
        driver->RunCamera();
    }
    calibrationUI_ = true;
    sightingUI_ = false;
    emit stageChanged();
    const QList<SightingDistanceEntry*> old = rows_;
    rows_.clear();
    for (SightingDistanceEntry* row : old)
        row->deleteLater();
    if (const auto sighting = Sighting())
        for (qint32 distance : sighting->GetDistances()) {
            auto* row = new SightingDistanceEntry(this);
            row->Configure(distance, Unit());
            rows_ << row;
        }
    emit rowsChanged();
}

void SightingRun::EndCalibration()
{
    // A repeated call must not restart the wait or show the preparing text over a run under way.
    if (!calibrationUI_)
        return;
    endButtonLabel_ = Localisation::Text(stopButtonText);
    if (CameraDriver* driver = Driver())
        driver->SetMode(false);
    calibrationUI_ = false;
    sightingUI_ = true;
    emit stageChanged();
    ShowLabel(PreparingLabel, Localisation::Text(prepareText));
    if (IsDone()) {
        // Nothing to shoot: the run is complete as it starts.
        endButtonLabel_ = FinishedButtonText();
        // The label comes before OnComplete, because ShowLabel calls OnLabelsHidden, which a
        // subclass uses to clear its completion state.
        ShowLabel(CompleteLabel, Localisation::Text(completeText));
        OnComplete();
    } else {
        BeginPreparation();
    }
    emit onEndCalibration();
}

void SightingRun::ShowLabel(Label label, const QString& text)
{
    label_ = label;
    labelText_ = text;
    OnLabelsHidden();
    emit labelChanged();
}

void SightingRun::BeginPreparation()
{
    // Without this, an earlier wait could run out and accept shots while the new wait is still
    // going.
    preparation_.Stop();
    readyForSighting_ = false;
    showingReadyText_ = false;
    preparation_ = StartRoutine(Prepare());
}

Routine SightingRun::Prepare()
{
    co_await WaitForSeconds{preparationDelay};
    readyForSighting_ = true;
    // With no distance left, rows_[sightingIndex_] would lie past the end. This happens when a
    // shot starts a wait in a run that had no rows.
    if (!IsDone()) {
        ShowProgressText(rows_[sightingIndex_]->Distance());
        showingReadyText_ = true;
        SetReceivesUpdates(true);
    }
}

QString SightingRun::ReadyText(int distance) const
{
    // No list means no shot counted yet. With five shots per distance and two counted, the text
    // gets 5 as the total and 3 as the rest.
    const int counted = hitOffsets_ ? int(hitOffsets_->size()) : 0;
    const QString at =
        QString::number(distance) + QStringLiteral(" ") + StringConversions::ToString(Unit(), true, false);
    return Localisation::Format(Localisation::Text(readyText),
                                {at, QString::number(shotsPerDistance), QString::number(shotsPerDistance - counted)});
}

void SightingRun::ShowProgressText(int distance)
{
    ShowLabel(InstructionLabel, ReadyText(distance));
}

void SightingRun::Update(double)
{
    // Updates matter only while the ready prompt waits for a first counted shot; Prepare turns
    // them on again for the next distance.
    if (!showingReadyText_ || IsDone()) {
        SetReceivesUpdates(false);
        return;
    }
    // A drag may have put another distance next: the call follows it at once.
    if (NextIsHeldByDrag())
        return;
    const QString text = ReadyText(rows_[sightingIndex_]->Distance());
    if (text != labelText_)
        ShowLabel(InstructionLabel, text);
}

bool SightingRun::NextIsHeldByDrag() const
{
    return dragged_ >= 0 && dragged_ == sightingIndex_;
}

// Handles a shot by stage: ignored while the target is being located, restarting the wait during
// preparation, and otherwise measured for the current distance. A shot without a counting centre
// changes neither the count nor the row.
void SightingRun::OnShotDetected(const HitPointer& hit)
{
    if (!hit || !sightingUI_)
        return;
    if (!readyForSighting_) {
        BeginPreparation();
        qInfo().noquote() << QStringLiteral("Got false positive");
    } else if (!IsDone() && !NextIsHeldByDrag()) {
        SightingDistanceEntry* entry = rows_[sightingIndex_];
        // The row stays Pending until a shot counts, so a list exists before the first offset is
        // added.
        if (entry->GetStatus() == SightingDistanceEntry::Pending)
            hitOffsets_ = std::vector<QVector2D>{};
        if (const auto centre = CountingCentre(*hit)) {
            // Points from the hit to the centre: a centre at (100, 100) and a hit at (110, 95)
            // give (-10, 5).
            const QVector2D offset(float(centre->x() - hit->location.x()), float(centre->y() - hit->location.y()));
            qInfo().noquote() << QStringLiteral("Hit offset: (%1, %2)").arg(offset.x()).arg(offset.y());
            hitOffsets_->push_back(offset);
            if (int(hitOffsets_->size()) < shotsPerDistance) {
                ShowProgressText(entry->Distance());
                // Stops Update from following the row order, since this distance now keeps its
                // place until finished.
                showingReadyText_ = false;
                entry->SetStatus(SightingDistanceEntry::InProgress);
                entry->SetInteractable(false);
            } else {
                showingReadyText_ = false;
                const QString at = QString::number(entry->Distance()) + QStringLiteral(" ") +
                                   StringConversions::ToString(Unit(), false, false);
                ShowLabel(SightedLabel, Localisation::Format(Localisation::Text(sightedText), {at}).toUpper());
                entry->SetStatus(SightingDistanceEntry::Complete);
                entry->SetInteractable(false);
                FinishDistance(entry);
                // Checked after FinishDistance, which has moved the index on.
                if (IsDone()) {
                    ShowLabel(CompleteLabel, Localisation::Text(completeText));
                    OnComplete();
                } else {
                    BeginPreparation();
                }
            }
        }
    }
    if (IsDone()) {
        endButtonLabel_ = FinishedButtonText();
        emit labelChanged();
    }
}

void SightingRun::FinishDistance(SightingDistanceEntry* entry)
{
    QVector2D sum;
    for (const QVector2D& offset : *hitOffsets_)
        sum += offset;
    // The list holds at least the shot just added, so the divisor is not zero. Offsets (-10, 5)
    // and (-6, 3) store a mean of (-8, 4).
    Store(CalibrationData{entry->Distance(), sum / float(hitOffsets_->size())});
    hitOffsets_.reset();
    ++sightingIndex_;
    emit labelChanged();
}

void SightingRun::BeginDrag(int index)
{
    // Rows before the index are finished, and a row with a counted shot is no longer interactable.
    if (index < sightingIndex_ || index >= rows_.size() || !rows_[index]->Interactable())
        return;
    dragged_ = index;
}

void SightingRun::MoveRow(int from, int to)
{
    if (dragged_ < 0 || from != dragged_ || from < 0 || from >= rows_.size())
        return;
    // Rows already shot keep their places.
    to = std::clamp(to, sightingIndex_, int(rows_.size()) - 1);
    // Keeps a row from taking the place of the distance being shot. With index 2 in progress, a
    // move to 0 is clamped to 2 and then refused here.
    if (to == from || !rows_[to]->Interactable())
        return;
    rows_.move(from, to);
    // The drag follows the row to its new place, so the next move must start from there.
    dragged_ = to;
    emit rowsChanged();
}

QVariantList SightingRun::RowObjects() const
{
    QVariantList list;
    for (SightingDistanceEntry* row : rows_)
        list << QVariant::fromValue(row);
    return list;
}

void SightingRun::EndDrag()
{
    // Lets shots count again if the dragged row was next; the following Update brings the prompt
    // in line with the new order.
    dragged_ = -1;
}
