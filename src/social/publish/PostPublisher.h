#pragma once

#include "data/records/Constants.h"
#include "platform/runtime/Component.h"

#include <QFuture>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

struct FeedPost;
struct TrainingSession;

// Publishes a finished run as a post of the signed-in user, for the post-run summary. The run's
// picture is stored again under the post's own id, so that whoever may read the post may read its
// picture (a run's picture is its storer's alone), and the post goes into every feed it belongs to.
// The work goes on when the summary has closed; a failure is shown as a toast over any screen.
class PostPublisher : public Component {
    Q_OBJECT
    QML_ELEMENT

public:
    enum class Outcome {
        Published,
        // The post is there, but its picture could not be read or stored.
        PublishedWithoutPicture,
        Failed,
    };
    struct Result {
        Outcome outcome = Outcome::Failed;
        std::shared_ptr<FeedPost> post;
    };

    explicit PostPublisher(QObject* parent = nullptr);

    // The summary's publishPost: `session` is the working copy of the hub's current run.
    Q_INVOKABLE void Publish(const QVariant& session, const QString& postName, const QString& pictureUrl,
                             int visibility);

    // The whole road for a run: its post, its picture under the post's id (a blank address:
    // none), the push. Answers on the main thread once the post is stored or has failed.
    static QFuture<Result> PublishRun(const std::shared_ptr<TrainingSession>& run, const QString& postName,
                                      const QString& pictureUrl, Constants::Visibility visibility);

signals:
    void published(const QString& postID);
    void failed();
};
