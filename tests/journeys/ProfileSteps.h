/*
 * Gives the journeys small steps around the Profile tab and two ways to check the outcome: a
 * search through the visible item tree and a read of the hub's firearms. OpenProfile clears the
 * safety warning first, so it works whether or not the warning is up.
 */
#pragma once

// Steps that the profile's journeys share: reaching the Profile tab, adding a firearm, and finding
// a shown text by part of it.

#include "FormSteps.h"
#include "Journey.h"
#include "data/hub/DataManager.h"

#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

namespace profile {

inline void PassSafetyWarning(Journey& j)
{
    if (j.IsShown("safetyWarning")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
        EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("safetyWarning"); }, "the warning to close"));
    }
}

inline bool OpenProfile(Journey& j)
{
    PassSafetyWarning(j);
    j.Tap("tabProfile");
    return j.WaitForScreen("MenuInterface_Profile") &&
           j.WaitUntil([&] { return j.IsShown("profileName"); }, "the profile page");
}

inline void AddFirearm(Journey& j, const QString& name)
{
    j.Tap("addFirearm");
    j.Type("popupEntry", name);
    j.Tap("popupApply");
}

// Whether a shown text holds `part`.
inline bool ShowsTextContaining(Journey& j, const QString& part)
{
    // The lambda calls itself for the children, which needs a named std::function captured by
    // reference. Hidden items are skipped with all they contain, and the first match ends the
    // search.
    std::function<bool(QQuickItem*)> search = [&](QQuickItem* item) {
        if (!item || !item->isVisible())
            return false;
        if (item->property("text").toString().contains(part))
            return true;
        for (QQuickItem* child : item->childItems())
            if (search(child))
                return true;
        return false;
    };
    return search(j.App().Window()->contentItem());
}

inline std::vector<std::shared_ptr<Firearm>> StoredFirearms()
{
    const auto list = DataManager::Instance()->Firearms->PeekValue();
    // A missing list reads as empty. The vector is a copy, but its pointers still lead to the
    // stored firearms.
    return list ? std::vector<std::shared_ptr<Firearm>>(list->begin(), list->end())
                : std::vector<std::shared_ptr<Firearm>>{};
}

} // namespace profile
