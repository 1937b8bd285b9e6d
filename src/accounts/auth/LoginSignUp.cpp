/*
 * Completes a new account by writing its name and picture to the sign-in profile and its record
 * through DataManager. Both writes are started together and joined, so the caller hears once,
 * after both have answered. The external sign-up merely fills a NewUserData and takes the same
 * path.
 */
#include "accounts/auth/LoginManager.h"

#include "data/hub/DataManager.h"
#include "data/records/Firearm.h"
#include "platform/text/Localisation.h"

#include <memory>

void LoginManager::FinishSignUp(const NewUserData& newUserData, Completion onComplete)
{
    // Without an account the name and picture have nowhere to go; the caller is told so rather
    // than left waiting.
    if (!user()) {
        Finished(onComplete, Localisation::Text("AUTH.NOT_SIGNED_IN"));
        return;
    }
    struct Joint {
        bool profileDone = false, userDone = false;
        std::optional<QString> failure;
        Completion done;
    };
    // Shared by both callbacks, since it must outlive this call until the later one has run.
    auto joint = std::make_shared<Joint>();
    joint->done = std::move(onComplete);
    // Makes a callback that sets its own mark, so the answers may come in either order. A success
    // does not clear an earlier failure; if both fail, the later text is reported.
    auto step = [this, joint](bool Joint::*mark) {
        return [this, joint, mark](const std::optional<QString>& failure) {
            if (failure)
                joint->failure = failure;
            (*joint).*mark = true;
            if (joint->profileDone && joint->userDone)
                Finished(joint->done, joint->failure);
        };
    };
    UpdateProfile(newUserData.name.value_or(QString()), QUrl(newUserData.imageUrl.value_or(QString())),
                  step(&Joint::profileDone));
    DataManager::Instance()->CreateNewUser(newUserData, step(&Joint::userDone), false);
}

void LoginManager::CompleteExternalSignup(const QString& username, const QUrl& profilePicture, const QString& firearm,
                                          Completion onComplete)
{
    NewUserData data(UserId());
    data.name = username;
    data.firearm = std::make_shared<Firearm>();
    data.firearm->name = firearm;
    data.imageUrl = profilePicture.toString();
    FinishSignUp(data, std::move(onComplete));
}
