/*
 * Turns a run into a stored feed post through a chain of asynchronous steps, with one shared
 * promise handed from callback to callback. PublishRun builds the post, reads the picture, stores
 * a copy under the post's id and pushes the post last; a blank picture address goes straight to
 * the push. Publish is the screen's entry: it checks that the run is still the current one, then
 * turns the result into toasts and signals.
 */
#include "social/publish/PostPublisher.h"

#include "data/hub/DataManager.h"
#include "data/records/RecordPointers.h"
#include "data/runs/TrainingSession.h"
#include "data/social/SocialRecords.h"
#include "data/storage/StorageManager.h"
#include "platform/device/Device.h"
#include "platform/device/Toasts.h"
#include "platform/runtime/Runtime.h"
#include "platform/text/Localisation.h"

#include <QCoreApplication>
#include <QDebug>
#include <QPointer>
#include <QPromise>

#include <algorithm>

namespace {

using Result = PostPublisher::Result;
using Outcome = PostPublisher::Outcome;

// The result must be added before finish(), as a finished promise takes no more results. Each path
// of PublishRun ends here once, directly or through Push.
void Finish(const std::shared_ptr<QPromise<Result>>& promise, Result result)
{
    promise->addResult(std::move(result));
    promise->finish();
}

// `onStored` is what to report if the push succeeds, so that the loss of a picture is remembered
// up to this point; a failed push replaces it with Failed.
void Push(const std::shared_ptr<FeedPost>& post, Outcome onStored, const std::shared_ptr<QPromise<Result>>& promise)
{
    post->Push().then(QCoreApplication::instance(), [post, onStored, promise](bool stored) {
        if (!stored)
            qCritical().noquote() << QStringLiteral("Could not publish post ") + post->ID();
        Finish(promise, {stored ? onStored : Outcome::Failed, post});
    });
}

void Toast(const char* term)
{
    if (Toasts* toasts = Runtime::Current().GetDevice().GetToasts())
        toasts->Show(Localisation::Text(term), true);
}

} // namespace

PostPublisher::PostPublisher(QObject* parent) : Component(parent) {}

QFuture<Result> PostPublisher::PublishRun(const std::shared_ptr<TrainingSession>& run, const QString& postName,
                                          const QString& pictureUrl, Constants::Visibility visibility)
{
    auto promise = std::make_shared<QPromise<Result>>();
    promise->start();
    // A null run and a post that could not be made end alike: with the default Result, which is
    // Failed and has a null post.
    const std::shared_ptr<FeedPost> post =
        run ? FeedPost::FromRun(*run, postName, std::nullopt, QSize(), visibility) : nullptr;
    if (!post) {
        Finish(promise, {});
        return promise->future();
    }
    if (pictureUrl.trimmed().isEmpty()) {
        Push(post, Outcome::Published, promise);
        return promise->future();
    }
    // Neither answer is tied to a screen: the summary may have closed by then.
    StorageManager* storage = StorageManager::Instance();
    storage->GetPicture(pictureUrl, nullptr, [storage, post, promise](const QImage& picture) {
        if (picture.isNull()) {
            qCritical().noquote() << QStringLiteral("The run's picture could not be read; posting without it");
            Push(post, Outcome::PublishedWithoutPicture, promise);
            return;
        }
        storage->StorePicture(picture, post->ID(), StorageManager::PictureType::Post, nullptr,
                              [post, promise, size = picture.size()](const std::optional<QString>& address) {
                                  if (!address) {
                                      Push(post, Outcome::PublishedWithoutPicture, promise);
                                      return;
                                  }
                                  // Address and size must be in the post before the push, which is
                                  // why the post is pushed only after the picture has been dealt
                                  // with.
                                  post->imageUrl = *address;
                                  post->imageWidth = size.width();
                                  post->imageHeight = size.height();
                                  Push(post, Outcome::Published, promise);
                              });
    });
    return promise->future();
}

void PostPublisher::Publish(const QVariant& session, const QString& postName, const QString& pictureUrl, int visibility)
{
    DataManager* hub = DataManager::Instance();
    const std::shared_ptr<TrainingSession> run = hub ? hub->GetCurrentTraining() : nullptr;
    // The screen may still hold the session of an earlier run, so its pointer must match the
    // current run's; a run without a user session is refused too.
    if (!run || !run->GetUserSession() || run->GetUserSession() != session.value<TemplatePointer>()) {
        qCritical().noquote() << QStringLiteral("Not publishing: the run is no longer the current one");
        Toast("POST.FAILED");
        emit failed();
        return;
    }
    // -1 becomes 0, and a number above Private becomes Private.
    const auto shown = Constants::Visibility(std::clamp(visibility, 0, int(Constants::Visibility::Private)));
    QPointer<PostPublisher> self(this);
    PublishRun(run, postName, pictureUrl, shown).then(QCoreApplication::instance(), [self](const Result& result) {
        if (result.outcome == Outcome::Failed)
            Toast("POST.FAILED");
        else if (result.outcome == Outcome::PublishedWithoutPicture)
            Toast("POST.NO_PICTURE");
        // The toasts above need no publisher; the signals do, and it may have been destroyed while
        // the post was under way.
        if (!self)
            return;
        // Only a Failed result can have a null post, so the id is read on the other branch alone.
        if (result.outcome == Outcome::Failed)
            emit self->failed();
        else
            emit self->published(result.post->ID());
    });
}
