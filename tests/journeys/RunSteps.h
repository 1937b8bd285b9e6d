#pragma once

// Steps that the journeys of a training run share: planning a drill, placing the target on the
// simulated range, and shooting at points of the target as the user sees it.

#include "FormSteps.h"
#include "Journey.h"
#include "data/hub/DataManager.h"
#include "platform/device/Device.h"
#include "platform/runtime/Runtime.h"

#include <QObject>
#include <QQuickItem>
#include <QStringList>

#include <gtest/gtest.h>

#include <cmath>

// The clips the phone played, in order.
class Heard {
public:
    explicit Heard(Journey&)
    {
        QObject::connect(&Runtime::Current().GetDevice().GetAudioPlayer(), &AudioPlayer::started, &context_,
                         [this](const QString& name) { clips_ << name; });
    }
    void Clear() { clips_.clear(); }
    QString First() const { return clips_.value(0); }
    bool Contains(const QString& clip) const { return clips_.contains(clip); }
    qsizetype IndexOf(const QString& clip, qsizetype from = 0) const { return clips_.indexOf(clip, from); }
    const QStringList& Clips() const { return clips_; }

private:
    QObject context_;
    QStringList clips_;
};

// Waits for the READY/FIRE call to show `text`, and answers the app's time when it first did.
inline double WhenCalled(Journey& j, const QString& text)
{
    double at = -1;
    j.WaitUntil(
        [&] {
            if (at < 0 && j.IsShown("fireCall") && j.Text("fireCall") == text)
                at = j.Clock().Now();
            return at >= 0;
        },
        QStringLiteral("the call ") + text);
    return at;
}

inline void PickOption(Journey& j, const QString& dropdown, int option)
{
    j.Tap(dropdown);
    j.Wait(0.5);
    j.Tap(QStringLiteral("option_%1").arg(option));
    j.Wait(0.5);
}

// A new template on the single target with the firearm chosen; the editor stays open.
inline bool OpenNewSingleTarget(Journey& j, const QString& name, const QString& firearm = QStringLiteral("Carry 9mm"))
{
    if (j.IsShown("warningConfirm")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
    }
    j.Tap(j.IsShown("newTemplateFirst") ? "newTemplateFirst" : "newTemplate");
    j.Type("popupEntry", name);
    j.Tap("popupApply");
    if (!j.WaitUntil([&] { return j.IsShown("editorStart"); }, "the editor"))
        return false;
    AddThroughDropdown(j, "firearmDropdown", firearm);
    j.Tap("targetSingle");
    return true;
}

inline bool AddDrill(Journey& j, const QString& drill)
{
    AddThroughDropdown(j, "drillDropdown", drill);
    return j.WaitUntil([&] { return j.Find("editorProgress") && j.ShowsText(drill); }, "the planned drill");
}

// Ended by shots (the option of the shot count), in two rounds when asked; with the timer, one
// shot after each FIRE, which comes 1 to 2 seconds after READY.
inline bool PlanRoundsOfShots(Journey& j, const QString& name, int shotsOption, bool rounds, bool timer = false)
{
    if (!OpenNewSingleTarget(j, name))
        return false;
    if (timer) {
        j.Tap("timerOn");
        PickOption(j, "timerShots", 1);
        PickOption(j, "timerDelay", 1);
    }
    j.Tap("lengthShots");
    PickOption(j, "lengthShotCount", shotsOption);
    if (rounds) {
        j.Tap("roundsOn");
        PickOption(j, "roundsCount", 1);
        PickOption(j, "roundsBreak", 1);
    }
    return AddDrill(j, "Dot drill");
}

// Ended by its time limit (the option of the minutes), in one round.
inline bool PlanTimeLimit(Journey& j, const QString& name, int minutesOption, const QString& firearm)
{
    if (!OpenNewSingleTarget(j, name, firearm))
        return false;
    j.Tap("lengthTime");
    PickOption(j, "lengthMinutes", minutesOption);
    return AddDrill(j, "Timed drill");
}

// The rings as the screen draws them while the target is placed, as shares of the shown camera
// picture, so that a shot lands on the same spot of the paper however the screen lays it out later.
struct Rings {
    QPointF centre;
    std::map<int, double> radius; // by score, in shares of the picture's width

    QPointF InRing(int score) const
    {
        const double inner = score < 10 ? radius.at(score + 1) : 0.0;
        return centre + QPointF((inner + radius.at(score)) / 2, 0);
    }
};

inline bool PlaceTarget(Journey& j, const QString& paper = QStringLiteral("paperWhite"))
{
    if (j.IsShown("warningConfirm")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
    }
    // The first time, the app asks which paper was printed.
    if (j.WaitUntil([&] { return j.IsShown("paperWhite") || j.IsShown("ring_10"); },
                    "the paper question or the rings") &&
        j.IsShown("paperWhite")) {
        j.Snapshot("paper");
        j.Tap(paper);
        j.Tap("paperConfirm");
    }
    return j.WaitUntil([&] { return j.IsShown("ring_10") && j.IsEnabled("confirmTarget"); }, "the rings on the target");
}

inline Rings ReadRings(Journey& j)
{
    Rings rings;
    QQuickItem* picture = j.Find("shownPicture");
    for (int score = 4; score <= 10; ++score) {
        QQuickItem* ring = j.Find(QStringLiteral("ring_%1").arg(score));
        if (!ring || !picture || picture->width() <= 0) {
            ADD_FAILURE() << "no ring of " << score;
            continue;
        }
        rings.radius[score] = ring->width() / 2 / picture->width();
        if (score == 10) {
            const QPointF at = ring->mapToItem(picture, QPointF(ring->width() / 2, ring->height() / 2));
            rings.centre = QPointF(at.x() / picture->width(), at.y() / picture->width());
        }
    }
    return rings;
}

// A spot of the shown picture as shares of the whole camera area, which the sub-session pictures keep.
inline QPointF AreaShare(Journey& j, QPointF share)
{
    QQuickItem* picture = j.Find("shownPicture");
    QQuickItem* area = j.Find("cameraPicture");
    if (!picture || !area || area->width() <= 0 || area->height() <= 0)
        return {};
    const QPointF at = picture->mapToItem(area, share * picture->width());
    return {at.x() / area->width(), at.y() / area->height()};
}

// A laser dot at a spot of the shown picture (in shares of its width), and time for the
// detector's shot delay and, by default, for the score to be spoken.
inline void Shoot(Journey& j, QPointF share, double wait = 3.0)
{
    QQuickItem* picture = j.Find("shownPicture");
    QQuickItem* area = j.Find("cameraPicture");
    if (!picture || !area) {
        ADD_FAILURE() << "no camera picture to shoot at";
        return;
    }
    const QPointF at = picture->mapToItem(area, share * picture->width());
    j.TapAt("cameraPicture", at);
    j.Wait(wait);
}

// A Dot drill of three shots on the single target, shot: a 10, an 8 and the 5 that ends the run.
inline void FireThreeShots(Journey& j, const QString& name)
{
    ASSERT_TRUE(PlanRoundsOfShots(j, name, /*shotsOption=*/1, /*rounds=*/false));
    j.Tap("editorStart");
    ASSERT_TRUE(j.WaitForScreen("Training-Standard"));
    ASSERT_TRUE(PlaceTarget(j));
    const Rings rings = ReadRings(j);
    j.Tap("confirmTarget");
    j.Wait(5);
    ASSERT_TRUE(j.WaitUntil([&] { return !j.IsShown("countdown"); }, "the end of the countdown"));
    Shoot(j, rings.centre);
    Shoot(j, rings.InRing(8));
    Shoot(j, rings.InRing(5), 0.0);
}

// The same drill, shot to its summary with the run's picture.
inline void ShootThreeShots(Journey& j, const QString& name)
{
    FireThreeShots(j, name);
    if (::testing::Test::HasFatalFailure())
        return;
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_TrainingHistory"));
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("summaryPicture"); }, "the run's picture"));
}

// The runs on this phone and the results of the newest one, as the app stored them.
struct StoredRun {
    std::shared_ptr<UserSession> run;
    std::vector<std::shared_ptr<MatchPlayerDetails>> results;
};

inline std::vector<std::shared_ptr<UserSession>> Runs()
{
    auto* hub = DataManager::Instance();
    const auto runs = hub && hub->Sessions ? hub->Sessions->PeekValue() : nullptr;
    return runs ? std::vector<std::shared_ptr<UserSession>>(runs->begin(), runs->end())
                : std::vector<std::shared_ptr<UserSession>>{};
}

inline StoredRun ReadStoredRun()
{
    StoredRun stored;
    auto* hub = DataManager::Instance();
    if (!hub || !hub->Sessions || !hub->SessionDetails)
        return stored;
    const auto runs = hub->Sessions->PeekValue();
    if (!runs || runs->empty())
        return stored;
    stored.run = runs->back();
    if (const auto results = hub->SessionDetails->PeekValue())
        for (const auto& result : *results)
            if (result && stored.run->id && result->userSessionID == *stored.run->id)
                stored.results.push_back(result);
    return stored;
}
