/*
 * Builds new profile, firearm and template-library records and answers questions about the
 * library. The New functions fill in what a default-constructed record lacks, such as a fresh id
 * or a creation time. The library's folders are told apart by position, so the folder getters
 * repair the list before they index it. Lookup and removal then walk the sessions inside those
 * folders.
 */
#include "data/records/Firearm.h"
#include "data/records/UserProfile.h"
#include "data/records/UserTemplates.h"

#include "platform/text/Localisation.h"

#include <QDebug>

#include <algorithm>

std::shared_ptr<UserProfile> UserProfile::New(const std::optional<QString>& userID)
{
    auto made = std::make_shared<UserProfile>();
    made->id = userID;
    made->created_at = Json::NowMs();
    // The test is whether an id is present, not whether it has text.
    made->userType = userID ? Constants::UserTypeValue::Registered : Constants::UserTypeValue::Guest;
    return made;
}

QString UserProfile::ShownName(const QString& name)
{
    const QString trimmed = name.trimmed();
    // The comparison uses the trimmed text, but the name goes back as given: " Guest " becomes the
    // localised text, while " Ann " keeps its spaces.
    return trimmed.isEmpty() || trimmed == UserProfile().name ? Localisation::Text("PROFILE.GUEST") : name;
}

std::shared_ptr<Firearm> Firearm::New(const std::optional<QString>& name)
{
    auto made = std::make_shared<Firearm>();
    made->name = name.value_or(QStringLiteral("My gun"));
    made->id = Json::NewGuid();
    qInfo().noquote() << QStringLiteral("Name is: ") + made->name;
    made->_createdAt = Json::NowMs();
    return made;
}

std::shared_ptr<TemplateFolder> TemplateFolder::New(const std::optional<QString>& name)
{
    auto made = std::make_shared<TemplateFolder>();
    made->folderId = Json::NewGuid();
    made->name = name;
    return made;
}

std::shared_ptr<UserTemplates> UserTemplates::New()
{
    auto made = std::make_shared<UserTemplates>();
    made->id = Json::NewGuid();
    made->PopulateMissingFolders();
    return made;
}

void UserTemplates::PopulateMissingFolders()
{
    // Null entries go first, so that the size counts real folders and the getters can index 0 and
    // 1 without meeting a null.
    std::erase(folders, nullptr);
    if (folders.size() >= 2)
        return;
    folders.push_back(TemplateFolder::New(QStringLiteral("Training")));
    folders.push_back(TemplateFolder::New(QStringLiteral("Matches")));
}

std::shared_ptr<TemplateFolder> UserTemplates::GetTrainingTemplates()
{
    PopulateMissingFolders();
    return folders[0];
}

std::shared_ptr<TemplateFolder> UserTemplates::GetMatchTemplates()
{
    PopulateMissingFolders();
    return folders[1];
}

Json::List<UserSession> UserTemplates::GetAllWithFirearm(const std::optional<QString>& firearmID)
{
    Json::List<UserSession> found;
    // Without this guard an absent id would equal the absent firearmID of templates that name no
    // firearm, and those would all be returned.
    if (!firearmID || firearmID->isEmpty())
        return found;
    for (const auto& folder : {GetTrainingTemplates(), GetMatchTemplates()})
        for (const auto& session : folder->templates)
            if (session && session->firearmID == firearmID)
                found.push_back(session);
    return found;
}

int UserTemplates::RemoveAll(const Json::List<UserSession>& templates)
{
    auto training = GetTrainingTemplates();
    auto matches = GetMatchTemplates();
    int removed = 0;
    for (const auto& session : templates) {
        // The search compares pointers, not ids, so a separate copy of a stored template is not
        // found and nothing is removed for it.
        auto inTraining = std::find(training->templates.begin(), training->templates.end(), session);
        if (inTraining != training->templates.end()) {
            training->templates.erase(inTraining);
            ++removed;
            continue;
        }
        auto inMatches = std::find(matches->templates.begin(), matches->templates.end(), session);
        if (inMatches == matches->templates.end())
            continue;
        matches->templates.erase(inMatches);
        ++removed;
        const QString matchID = session->ID();
        // Tournaments count towards the result too: one match template named by two tournaments
        // adds 3.
        removed += int(std::erase_if(tournaments, [&](const auto& tournament) {
            return tournament && std::find(tournament->matchTemplateIDs.begin(), tournament->matchTemplateIDs.end(),
                                           matchID) != tournament->matchTemplateIDs.end();
        }));
    }
    return removed;
}

std::shared_ptr<UserSession> UserTemplates::FindTemplate(const QString& templateID)
{
    // Searches the folders as they stand, without adding missing ones, and returns the first match
    // in folder order. A session without an id never matches.
    for (const auto& folder : folders)
        if (folder)
            for (const auto& session : folder->templates)
                if (session && session->id == templateID)
                    return session;
    return nullptr;
}
