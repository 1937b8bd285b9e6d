#pragma once

#include "data/json/Fields.h"
#include "data/records/Compete.h"
#include "data/records/UserSession.h"

#include <memory>
#include <optional>

// A named folder of templates.
struct TemplateFolder {
    std::optional<QString> folderId;
    std::optional<QString> name;
    Json::List<UserSession> templates;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("folderId", r.folderId);
        v("name", r.name);
        v("templates", r.templates);
    }

    TemplateFolder() = default;
    static std::shared_ptr<TemplateFolder> New(const std::optional<QString>& name);
    QString ToString() const { return Json::Pretty(*this); }
};

// The user's template library: the first folder holds the training templates, the second the
// match templates; beside them the tournament templates.
struct UserTemplates {
    std::optional<QString> id;
    Json::List<TemplateFolder> folders;
    Json::List<Compete::TournamentTemplate> tournaments;

    template <typename R, typename V>
    static void Fields(R& r, V& v)
    {
        v("id", r.id);
        v("folders", r.folders);
        v("tournaments", r.tournaments);
    }

    UserTemplates() = default;
    // A new library: a new id, the folders "Training" and "Matches", no tournaments.
    static std::shared_ptr<UserTemplates> New();

    // With fewer than two folders, appends "Training" and then "Matches"; it counts folders, not
    // names, so a lone folder stays the training folder.
    void PopulateMissingFolders();
    std::shared_ptr<TemplateFolder> GetTrainingTemplates();
    std::shared_ptr<TemplateFolder> GetMatchTemplates();
    Json::List<Compete::TournamentTemplate>& GetTournamentTemplates() { return tournaments; }
    // The training templates, then the match templates, that use this firearm.
    Json::List<UserSession> GetAllWithFirearm(const std::optional<QString>& firearmID);
    // Removes each template from its folder; a match template takes the tournament templates that
    // name it along. Returns how many records were removed.
    int RemoveAll(const Json::List<UserSession>& templates);
    // The template of this id in either folder, or none.
    std::shared_ptr<UserSession> FindTemplate(const QString& templateID);

    QString ToString() const { return Json::Pretty(*this); }
};
