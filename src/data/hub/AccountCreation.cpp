#include "data/hub/DataManager.h"

#include "data/hub/FirebaseManager.h"
#include "data/storage/StorageManager.h"
#include "platform/runtime/FrameLoop.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QDebug>
#include <QJsonObject>
#include <QPromise>

namespace {

template <typename T>
QFuture<T> Finished(T value)
{
    QPromise<T> promise;
    promise.start();
    promise.addResult(std::move(value));
    promise.finish();
    return promise.future();
}

// The picture at `address` stored again as the signed-in user's, under the same id: its new
// address, or none when it could not be read or stored.
QFuture<std::optional<QString>> MovePicture(QObject* owner, const QString& address, const QString& id)
{
    auto promise = std::make_shared<QPromise<std::optional<QString>>>();
    promise->start();
    auto answer = [promise](const std::optional<QString>& moved) {
        promise->addResult(moved);
        promise->finish();
    };
    StorageManager::Instance()->GetPicture(address, owner, [owner, id, answer](const QImage& picture) {
        if (picture.isNull()) {
            answer(std::nullopt);
            return;
        }
        StorageManager::Instance()->StorePicture(picture, id, StorageManager::PictureType::Session, owner, answer);
    });
    return promise->future();
}

} // namespace

QFuture<DataManager::EmailUse> DataManager::CheckIfEmailUsed(const QString& email)
{
    auto* firebase = FirebaseManager::Instance();
    if (!firebase)
        return Finished(EmailUse{false, false});
    if (email.isEmpty())
        return Finished(EmailUse{true, false});
    const Backend::Query query = Backend::Query(Backend::Path(QString::fromLatin1(Constants::Tables::Profiles)))
                                     .OrderByChild(QStringLiteral("emailAddress"))
                                     .EqualTo(email);
    return firebase->Db().Read(query).then(this, [email](const Backend::ReadResult& read) {
        if (!read.status.IsOk()) {
            qCritical().noquote() << QStringLiteral("The e-mail check failed: ") + read.status.message;
            return EmailUse{false, false};
        }
        qInfo().noquote() << QStringLiteral("Got back result of email query, checking for matches...");
        for (const Backend::Snapshot& child : read.snapshot.Children()) {
            // A reader may be shown the address alone, or the profile with it.
            const QJsonValue value = child.Value();
            const QJsonValue stored = value.isObject() ? value.toObject().value(QStringLiteral("emailAddress")) : value;
            // Exact and case-sensitive, as the address was stored.
            if (stored.isString() && stored.toString() == email)
                return EmailUse{true, true};
        }
        return EmailUse{true, false};
    });
}

void DataManager::CreateNewUser(const NewUserData& newUser, Completion completion, bool forceCreation)
{
    Runtime::Current().Frames().StartRoutine(this, CreateNewUserRoutine(newUser, std::move(completion), forceCreation));
}

Routine DataManager::CreateNewUserRoutine(NewUserData newUser, Completion completion, bool forceCreation)
{
    const QString id = newUser.id.value_or(QString());
    qInfo().noquote() << QStringLiteral("Beginning creation of ") + id;
    SetUserID(newUser.id);
    co_await UserData->UntilFetch();
    co_await Firearms->UntilFetch();

    std::optional<QString> report;
    const auto profile = UserData->PeekValue();
    // A profile that was never stored arrives as the fallback; it is no existing account. One that
    // could not be read is not known to be absent, and is not written over.
    const bool unread = UserData->FetchFailed() || UserData->WriteRefused();
    const bool stored = !UserData->_isNewValue() && profile && !profile->name.trimmed().isEmpty();
    if (unread && !forceCreation) {
        qCritical().noquote()
            << QStringLiteral("The stored profile of %1 could not be read; halting creation!").arg(id);
        report = Localisation::Text("DATA.USER_UNREADABLE");
    } else if (forceCreation || !stored) {
        qWarning().noquote() << QStringLiteral("No old data found for %1; continuing with creation.").arg(id);
        const bool saved = co_await YieldTask{DoCreation(newUser)};
        if (!saved)
            report = Localisation::Text("DATA.USER_NOT_SAVED");
    } else {
        qWarning().noquote() << QStringLiteral("Old data FOUND for %1; halting creation!").arg(id);
        report = Localisation::Text("DATA.USER_EXISTS");
    }
    if (completion)
        completion(report);
}

QFuture<bool> DataManager::DoCreation(const NewUserData& newUser)
{
    const auto profile = UserData->Value();
    profile->name = newUser.name.value_or(QString());
    profile->imageUrl = newUser.imageUrl;
    profile->phoneNumber = newUser.phoneNumber;
    profile->countryCode = newUser.countryCode;
    profile->codePhoneNumber = newUser.codePhoneNumber();
    profile->facebookID = newUser.facebookID;
    QList<QFuture<bool>> writes{UserData->WriteChanges()};
    if (newUser.firearm) {
        Firearms->Value()->push_back(newUser.firearm);
        writes.append(Firearms->WriteChanges());
    }
    auto promise = std::make_shared<QPromise<bool>>();
    promise->start();
    QtFuture::whenAll(writes.begin(), writes.end()).then(this, [promise](const QList<QFuture<bool>>& done) {
        bool all = true;
        for (const auto& write : done)
            all = all && write.isValid() && write.resultCount() > 0 && write.result();
        promise->addResult(all);
        promise->finish();
    });
    return promise->future();
}

void DataManager::ConvertAllGuestDataExceptProfile(Completion completion)
{
    Runtime::Current().Frames().StartRoutine(this, ConvertGuestDataRoutine(std::move(completion)));
}

Routine DataManager::ConvertGuestDataRoutine(Completion completion)
{
    // The profile is the sign-up screens' own.
    const std::vector<CacheBase*> caches{Sessions, SessionDetails, CompeteHistory, Templates, Firearms};
    std::vector<CacheBase*> carried;
    for (CacheBase* cache : caches) {
        co_await cache->UntilFetch();
        if (!cache->HasGuestData())
            continue;
        cache->LoadGuestData();
        carried.push_back(cache);
    }

    // A guest's pictures were stored as nobody's: each is stored again as the account's, and its
    // result takes the new address. A picture that cannot be moved keeps its old address.
    bool picturesMoved = true;
    if (std::find(carried.begin(), carried.end(), SessionDetails) != carried.end()) {
        for (const auto& result : *SessionDetails->Value()) {
            if (!result || !result->imageURL || result->imageURL->trimmed().isEmpty())
                continue;
            const auto moved = co_await YieldTask{MovePicture(this, *result->imageURL, result->ID())};
            if (moved)
                result->imageURL = moved;
            else {
                qWarning().noquote()
                    << QStringLiteral("The picture of the guest result %1 could not be moved").arg(result->ID());
                picturesMoved = false;
            }
        }
    }

    QList<QFuture<bool>> writes;
    for (CacheBase* cache : carried)
        writes.append(cache->WriteChanges());
    bool saved = true;
    for (const auto& write : writes)
        saved = (co_await YieldTask{write}) && saved;

    // The guest copies go only once the account holds them.
    if (saved) {
        for (CacheBase* cache : carried)
            cache->ClearGuestData();
        if (!picturesMoved)
            qWarning().noquote() << QStringLiteral("Guest data carried over; some pictures stay where they were");
    } else {
        qCritical().noquote() << QStringLiteral("The guest data could not be stored in the account; the guest "
                                                "copies are kept");
    }
    if (completion)
        completion(saved ? std::nullopt : std::optional<QString>(Localisation::Text("DATA.GUEST_NOT_SAVED")));
}
