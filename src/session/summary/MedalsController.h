#pragma once

#include "data/records/UserSession.h"
#include "session/summary/MedalElement.h"

#include <QPointer>

#include <memory>
#include <optional>

// The medals of a finished run: its places in the template's four record lists (fastest shot,
// longest run of tens, best average score, best average shot time), one line each.
class MedalsController : public Component {
    Q_OBJECT
    Q_PROPERTY(MedalElement* medal1 MEMBER medal1)
    Q_PROPERTY(MedalElement* medal2 MEMBER medal2)
    Q_PROPERTY(MedalElement* medal3 MEMBER medal3)
    Q_PROPERTY(MedalElement* medal4 MEMBER medal4)
    QML_ELEMENT

public:
    using Component::Component;

    QPointer<MedalElement> medal1;
    QPointer<MedalElement> medal2;
    QPointer<MedalElement> medal3;
    QPointer<MedalElement> medal4;

    // `session` is the run's working copy; its drill and shot count go into the texts.
    void SetMedals(const UserSession& session, const RecordUpdates& records);
    // A run without records placed nowhere; without a session there is nothing to show.
    void SetMedals(const std::shared_ptr<UserSession>& session, const std::optional<RecordUpdates>& records);
};
