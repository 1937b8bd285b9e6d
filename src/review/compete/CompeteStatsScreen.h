#pragma once

#include "data/records/Compete.h"
#include "data/records/UserProfile.h"
#include "platform/runtime/Component.h"
#include "session/compete/CompeteStatParser.h"

#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <map>
#include <memory>

// The compete statistics: a card for the latest match and one for the latest tournament, then one
// card per match template and per tournament template with the latest run of it. Rebuilt from the
// history and the profile on every change while shown; it writes nothing. Runs of a template that
// is gone get no template card, and a tournament without matches gets no card at all.
class StatsScreenController : public Component {
    Q_OBJECT
    Q_PROPERTY(QVariantMap mostRecentMatch READ MostRecentMatch NOTIFY displayChanged)
    Q_PROPERTY(QVariantMap mostRecentTournament READ MostRecentTournament NOTIFY displayChanged)
    Q_PROPERTY(QVariantList matchCards READ MatchCards NOTIFY displayChanged)
    Q_PROPERTY(QVariantList tournamentCards READ TournamentCards NOTIFY displayChanged)
    Q_PROPERTY(bool hasMatch READ HasMatch NOTIFY displayChanged)
    Q_PROPERTY(bool hasTournament READ HasTournament NOTIFY displayChanged)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY displayChanged)
    QML_ELEMENT

public:
    using Component::Component;

    void HandleHistory(const std::shared_ptr<Compete::History>& history);
    void HandleProfile(const std::shared_ptr<UserProfile>& profile);
    void UpdateDisplay();

    // An empty map when there is none.
    QVariantMap MostRecentMatch() const { return mostRecentMatch_; }
    QVariantMap MostRecentTournament() const { return mostRecentTournament_; }
    QVariantList MatchCards() const { return matchCards_; }
    QVariantList TournamentCards() const { return tournamentCards_; }
    bool HasMatch() const { return !mostRecentMatch_.isEmpty(); }
    bool HasTournament() const { return !mostRecentTournament_.isEmpty(); }
    bool Loaded() const { return history_ && profile_; }

signals:
    void displayChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    using PlayerMap = std::map<QString, std::shared_ptr<Compete::PlayerData>>;
    static PlayerMap GetPlayerNames(const Json::List<Compete::PlayerData>& players);
    void ClearDisplay();
    void UpdateMatchDisplays();
    void UpdateTournamentDisplays();
    QVariantMap ShowMatch(const Compete::Match& match, const QString& title) const;
    QVariantMap ShowTournament(const Compete::Tournament& tournament, const QString& title) const;

    std::shared_ptr<Compete::History> history_;
    std::shared_ptr<UserProfile> profile_;
    PlayerMap playerDictionary_;
    QVariantMap mostRecentMatch_, mostRecentTournament_;
    QVariantList matchCards_, tournamentCards_;
    int historyListener_ = 0, profileListener_ = 0;
};

// One records table: per player name, the longest run of tens or the fastest shot ever fired in a
// compete run, best first, cut to `maxRecords` rows. Drawn once each time it is shown. Players are
// told apart by name; a player who never hit has no fastest shot and no row in that table.
class RecordsDisplayController : public Component {
    Q_OBJECT
    Q_PROPERTY(int type MEMBER type)
    Q_PROPERTY(int maxRecords MEMBER maxRecords)
    Q_PROPERTY(QString valueFormat MEMBER valueFormat)
    Q_PROPERTY(QVariantList rows READ Rows NOTIFY rowsChanged)
    Q_PROPERTY(bool loaded READ Loaded NOTIFY rowsChanged)
    QML_ELEMENT

public:
    enum RecordType { MostConsecutiveBulls = 0, LowestShotTime = 1 };
    Q_ENUM(RecordType)
    struct Data {
        QString playerText, valueText;
    };

    using Component::Component;
    int type = MostConsecutiveBulls;
    int maxRecords = 4;
    QString valueFormat = QStringLiteral("COMPETE.RECORDS.TENS_FORMAT"); // a term, {0} the value

    void HandleHistory(const std::shared_ptr<Compete::History>& history);
    std::vector<PlayerStats> GetStats(const Compete::History& history) const;
    std::vector<Data> FindMostConsecBulls(const Compete::History& history) const;
    std::vector<Data> FindLowestShotTimes(const Compete::History& history) const;

    QVariantList Rows() const { return rows_; }
    bool Loaded() const { return loaded_; }

signals:
    void rowsChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    QVariantList rows_;
    bool loaded_ = false;
    int request_ = 0;
};
