#pragma once

#include "DataFixture.h"

#include "data/cache/CachedTable.h"
#include "data/records/UserProfile.h"
#include "data/social/SocialRecords.h"
#include "platform/text/Localisation.h"

#include <QJsonObject>
#include <QQuickItem>

// Users of the embedded backend, with its access rules on, who post, follow, like and comment as
// the app does; and a shown item for the screens' components.
class SocialFixture : public DataFixture {
protected:
    void SetUp() override
    {
        t.runtime().Text().SetLanguage("en");
        Ready();
    }

    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    QJsonValue Stored(const QString& path) { return Result(Db().Read(Backend::Path(path))).snapshot.Value(); }

    // Signs the user in, with a public, finished profile made on first use.
    QString As(const QString& name)
    {
        const QString id = SignIn(name);
        Hub().SetUserID(id);
        if (!profiles_.contains(id)) {
            UserProfile profile;
            profile.name = name;
            profile.doneWithSetup = true;
            const QByteArray json = QByteArray::fromStdString(Json::Dump(profile));
            EXPECT_TRUE(
                Result(Db().SetRawJson(Backend::Path(QStringLiteral("v2/UserData")).Child(id), json)).status.IsOk());
            profiles_ << id;
        }
        return id;
    }

    // A post of the signed-in user, `minutesAgo` before now, pushed into every feed it belongs to.
    std::shared_ptr<FeedPost> Publish(const QString& name, int minutesAgo,
                                      Constants::Visibility visibility = Constants::Visibility::Public)
    {
        auto post = std::make_shared<FeedPost>();
        post->_id = Json::NewGuid();
        post->userID = Hub().UserID();
        post->name = name;
        post->visibility = visibility;
        post->_createdAt = Json::NowMs() - qint64(minutesAgo) * 60000;
        EXPECT_TRUE(Result(post->Push()));
        return post;
    }

    template <typename C>
    void Show(C& component)
    {
        component.SetItem(&screen);
        component.componentComplete();
        t.Step();
    }

    QSet<QString> profiles_;
    QQuickItem screen;
};
