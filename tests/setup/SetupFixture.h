#pragma once

#include "WidgetFixture.h"
#include "platform/storage/PreferenceStore.h"
#include "setup/library/TemplateLibrary.h"

// The library's popups on items of their own, and the templates of a guest.
class SetupFixture : public WidgetFixture {
protected:
    SetupFixture()
    {
        Show(strings, stringItem);
        Show(question, questionItem);
        Show(menu, menuItem);
        Show(details, detailsItem);
        // Loaded as at start-up, so that the records the tests hold are the ones the views see.
        Hub().Templates->AddOneTimeListener(nullptr, [](const auto&) {});
        Hub().Firearms->AddOneTimeListener(nullptr, [](const auto&) {});
        popups.stringPrompt = &strings;
        popups.boolPrompt = &question;
        popups.templateEdit = &menu;
        popups.templateView = &details;
    }

    std::shared_ptr<UserTemplates> Library() { return Hub().Templates->Value(); }
    std::shared_ptr<UserSession> AddTemplate(const QString& name)
    {
        auto session = UserSession::New(Hub().UserID());
        session->name = name;
        Library()->GetTrainingTemplates()->templates.push_back(session);
        Hub().Templates->WriteChanges();
        return session;
    }
    // What a restart would read back.
    QString Stored() { return t.runtime().Preferences().GetString(Constants::Tables::Templates); }

    QQuickItem stringItem, questionItem, menuItem, detailsItem;
    StringPopupController strings;
    BoolPopupController question;
    TemplateEditPopupController menu;
    TemplateDetailsPopupController details;
    TemplatePopupContainer popups;
};
