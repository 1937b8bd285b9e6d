#pragma once

// Steps that the board journeys share: a first launch with the board kit, planning a board drill,
// locating the board on the simulated range and shooting at its targets by name.

#include "Journey.h"
#include "RunSteps.h"
#include "vision/targets/BoardDesign.h"

#include <QQuickItem>

#include <map>

inline bool PassFirstLaunchWithBoard(Journey& j)
{
    if (!j.WaitForScreen(QStringLiteral("MenuInterface_LandingScreen")))
        return false;
    j.Tap("languageContinue");
    while (j.IsShown("introNext"))
        j.Tap("introNext");
    j.Tap("continueAsGuest");
    if (!j.WaitForScreen(QStringLiteral("MenuInterface_FirstLogin")))
        return false;
    // The choice sits below the set-up steps: tapped until it shows as chosen.
    const auto chosen = [&] {
        QQuickItem* kit = j.Find("kitBoard");
        return kit && kit->property("iconName").toString() == QStringLiteral("radio_button_checked");
    };
    for (int attempt = 0; attempt < 3 && !chosen(); ++attempt) {
        j.Tap("kitBoard");
        j.Wait(0.3);
    }
    EXPECT_TRUE(chosen()) << "the board kit chosen";
    j.Tap("firstLoginStart");
    return j.WaitForScreen(QStringLiteral("MenuInterface_TrainingTemplates"));
}

// A new template on a board with a game mode, ended by shots: by default three FIRE calls of three
// shots with the timer, else three shots (the options of the shot count and of the shots per FIRE).
// The editor stays open with every task done.
inline bool PlanBoardDrill(Journey& j, const QString& name, const QString& board, const QString& mode, bool timer,
                           bool first, int shotsOption = 1, int perFireOption = 3)
{
    j.Wait(1);
    if (j.IsShown("warningConfirm")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
    }
    j.Tap(first ? "newTemplateFirst" : "newTemplate");
    j.Type("popupEntry", name);
    j.Tap("popupApply");
    if (!j.WaitUntil([&] { return j.IsShown("editorStart"); }, "the editor"))
        return false;
    if (first)
        AddThroughDropdown(j, "firearmDropdown", "Carry 9mm");
    else
        PickOption(j, "firearmDropdown", 1);
    j.Tap(board);
    j.Snapshot(QStringLiteral("boardEditor"));
    j.Tap(mode);
    // Call-outs need the timer: the editor turns it on for them.
    if (timer) {
        if (QQuickItem* on = j.Find("timerOn"); on && on->isEnabled())
            j.Tap("timerOn");
        PickOption(j, "timerShots", perFireOption);
        PickOption(j, "timerDelay", 1);
    }
    j.Tap("lengthShots");
    PickOption(j, "lengthShotCount", shotsOption);
    AddThroughDropdown(j, "drillDropdown", name + " drill");
    return j.WaitUntil([&] { return j.Find("editorProgress") && j.ShowsText(name + " drill"); }, "the planned drill");
}

// Where each target lies, as shares of the shown picture's width, read from its overlay while the
// board is being located.
using BoardSpots = std::map<QString, QPointF>;

inline BoardSpots ReadBoard(Journey& j, const QStringList& names)
{
    BoardSpots spots;
    QQuickItem* picture = j.Find("shownPicture");
    for (const QString& name : names) {
        QQuickItem* overlay = j.Find(QStringLiteral("boardTarget_") + name);
        if (!overlay || !picture || picture->width() <= 0) {
            ADD_FAILURE() << "no overlay on " << name.toStdString();
            continue;
        }
        const QPointF at = overlay->mapToItem(picture, QPointF(overlay->width() / 2, overlay->height() / 2));
        spots[name] = QPointF(at.x() / picture->width(), at.y() / picture->width());
        spots[name + QStringLiteral("/r")] = QPointF(overlay->width() / 2 / picture->width(), 0);
    }
    return spots;
}

// The circle board's targets of a player's half in a match: the first in order owns the left one.
inline QStringList CircleHalf(int player)
{
    QStringList names;
    for (const auto& target : BoardDesign::Circles().targets)
        if ((target.centre.x() < 0) == (player == 0))
            names << target.name;
    return names;
}

// A point `share` of a target's radius from its centre, to the right.
inline QPointF OnTarget(const BoardSpots& spots, const QString& name, double share = 0.0)
{
    return spots.at(name) + QPointF(share * spots.at(name + QStringLiteral("/r")).x(), 0);
}

// One match on the circle board, free for all: each shot is a player's hit on their own half, at
// the given share of the target's radius from its centre (0 is a ten, 0.42 an eight); with a
// `state`, a picture after the first shot.
inline void PlayBoardMatch(Journey& j, const BoardSpots& spots, const std::vector<std::pair<int, double>>& shots,
                           const QString& state = {})
{
    ASSERT_TRUE(j.WaitUntil([&] { return j.IsShown("half_0") && !j.IsShown("countdown") && !j.IsShown("victory"); },
                            "the shooting"));
    j.Wait(0.5);
    for (size_t s = 0; s < shots.size(); ++s) {
        const auto& [player, share] = shots[s];
        const QStringList half = CircleHalf(player);
        Shoot(j, OnTarget(spots, half[int(s % size_t(half.size()))], share), 0.6);
        if (s == 0 && !state.isEmpty())
            j.Snapshot(state);
    }
}

// The locating step: a picture taken zoomed in fails and says what to try; zoomed out, it finds the
// board, and the start unlocks.
inline bool LocateBoard(Journey& j, const QString& prefix)
{
    if (!j.WaitUntil([&] { return j.IsEnabled("takePicture"); }, "the camera"))
        return false;
    j.Wait(0.5);
    EXPECT_FALSE(j.Find("confirmTarget")->isEnabled()) << "no start before the board is found";
    QQuickItem* zoom = j.Find("zoomSlider");
    j.TapAt("zoomSlider", QPointF(zoom->width() - 6, zoom->height() - 24));
    j.Wait(0.5);
    j.Tap("takePicture");
    EXPECT_TRUE(j.WaitUntil([&] { return j.IsShown("boardHint") && j.Find("boardHint")->property("failed").toBool(); },
                            "a failed location"));
    EXPECT_FALSE(j.Find("confirmTarget")->isEnabled());
    j.Snapshot(prefix + QStringLiteral("failed"));
    j.TapAt("zoomSlider", QPointF(6, zoom->height() - 24));
    j.Wait(0.5);
    j.Tap("takePicture");
    const bool found = j.WaitUntil([&] { return j.IsEnabled("confirmTarget"); }, "the board found");
    j.Snapshot(prefix + QStringLiteral("found"));
    return found;
}
