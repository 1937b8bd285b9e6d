#pragma once

#include "FormSteps.h"
#include "Journey.h"
#include "data/hub/DataManager.h"

#include <gtest/gtest.h>

// The Compete tab, reached as a shooter reaches it, and match templates stored as the match
// editor stores them.
namespace competeSteps {

inline void OpenCompete(Journey& j)
{
    if (j.IsShown("safetyWarning")) {
        j.Tap("warningConfirm");
        j.Tap("warningAgree");
        EXPECT_TRUE(j.WaitUntil([&] { return !j.IsShown("safetyWarning"); }, "the warning to close"));
    }
    j.Tap("tabCompete");
    ASSERT_TRUE(j.WaitForScreen("MenuInterface_Compete"));
}

inline std::shared_ptr<UserSession> MatchTemplate(const QString& id, const QString& name,
                                                  Constants::TargetType target = Constants::TargetType::Single)
{
    auto t = UserSession::New(DataManager::Instance()->UserID());
    t->id = id;
    t->name = name;
    t->drill = QStringLiteral("Bill Drill");
    t->target = target;
    t->sessionType = Constants::SessionType::Shot;
    t->sessionShotCount = 5;
    return t;
}

inline void StoreMatchTemplates(const std::vector<std::shared_ptr<UserSession>>& templates)
{
    auto* hub = DataManager::Instance();
    auto folder = hub->Templates->Value()->GetMatchTemplates();
    for (const auto& t : templates)
        folder->templates.push_back(t);
    hub->Templates->WriteChanges();
}

} // namespace competeSteps
