#pragma once

#include "SocialFixture.h"

#include "data/cache/CachedTable.h"
#include "data/records/UserProfile.h"
#include "data/social/SocialRecords.h"
#include "platform/text/Localisation.h"

#include <QJsonObject>
#include <QQuickItem>

// The social fixture's users with public, finished profiles, who post as the app does; and a
// shown item for the screens' components.
class FeedFixture : public SocialFixture {
protected:
    void SetUp() override
    {
        t.runtime().Text().SetLanguage("en");
        SocialFixture::SetUp();
    }

    // Signs the user in, with a profile made on first use.
    QString As(const QString& name)
    {
        const QString id = SocialFixture::As(name);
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
