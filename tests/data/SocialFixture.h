#pragma once

#include "DataFixture.h"

// The social tests' fixture: the embedded backend with its access rules on, and a way to act as
// one user after another.
class SocialFixture : public DataFixture {
protected:
    void SetUp() override { Ready(); }

    Backend::Database& Db() { return FirebaseManager::Instance()->Db(); }
    QJsonValue Stored(const QString& path) { return Result(Db().Read(Backend::Path(path))).snapshot.Value(); }
    // Signs in as that user (made on first use) and points the hub at them.
    QString As(const QString& name)
    {
        const QString id = SignIn(name);
        Hub().SetUserID(id);
        return id;
    }
};
