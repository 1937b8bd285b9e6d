#pragma once

#include "data/records/MatchPlayerDetails.h"
#include "data/records/UserSession.h"

#include <memory>
#include <optional>

// A training run in progress: the template it started from, the working copy that becomes the
// stored run, one result per sub-session, and at the end the records it reached.
struct TrainingSession {
    std::shared_ptr<UserSession> template_;
    std::shared_ptr<UserSession> session;
    Json::List<MatchPlayerDetails> sessionDetails;
    std::optional<RecordUpdates> records;
    bool active = true;

    // Keeps the template and makes the working copy: a new id, copiedFrom the template.
    void SetUserSession(const std::shared_ptr<UserSession>& userSession)
    {
        template_ = userSession;
        session = userSession ? userSession->Copy() : nullptr;
    }
    std::shared_ptr<UserSession> GetTemplate() const { return template_; }
    std::shared_ptr<UserSession> GetUserSession() const { return session; }
    void AddSessionDetail(const std::shared_ptr<MatchPlayerDetails>& detail) { sessionDetails.push_back(detail); }
    // The live list, not a copy.
    Json::List<MatchPlayerDetails>& GetSessionDetails() { return sessionDetails; }
    void SetRecords(const RecordUpdates& value) { records = value; }
    std::optional<RecordUpdates> GetRecords() const { return records; }
    void SetActive(bool value) { active = value; }
    bool GetActive() const { return active; }
};
