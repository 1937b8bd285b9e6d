/*
 * Fetches a picture with an HTTP GET and turns the reply's signals into one future answer, either
 * bytes or an error text. The size limit is checked against the announced length, then against the
 * bytes as they arrive, and finally against the finished body. All three handlers answer through a
 * shared closure that lets only the first answer through.
 */
#include "data/storage/PictureWeb.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>

namespace {

// A request that gets no byte for this long is given up; the picture then reads as none.
constexpr int kTransferTimeoutMs = 30000;

class NetworkPictureWeb final : public PictureWeb {
public:
    QFuture<WebAnswer> Get(const QUrl& url, qint64 maxBytes) override
    {
        auto promise = std::make_shared<QPromise<WebAnswer>>();
        promise->start();
        QNetworkRequest request(url);
        request.setTransferTimeout(kTransferTimeoutMs);
        // Redirects are followed, except from https down to http.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
        QNetworkReply* reply = manager_.get(request);
        auto answered = std::make_shared<bool>(false);
        auto finish = [promise, answered](WebAnswer answer) {
            // `abort()` makes the reply emit `finished`, so that handler calls in again with a
            // cancel error. Since the size checks answer before they abort, the caller sees the
            // size message.
            if (*answered)
                return;
            *answered = true;
            promise->addResult(std::move(answer));
            promise->finish();
        };
        auto tooLarge = [maxBytes](qint64 bytes) { return bytes > maxBytes; };
        QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, finish, tooLarge] {
            const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
            // A server may leave the length out; the progress handler then catches a body that
            // grows too large.
            if (length.isValid() && tooLarge(length.toLongLong())) {
                finish({{}, QStringLiteral("the picture is larger than allowed")});
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, finish, tooLarge](qint64 received) {
            if (tooLarge(received)) {
                finish({{}, QStringLiteral("the picture is larger than allowed")});
                reply->abort();
            }
        });
        QObject::connect(reply, &QNetworkReply::finished, reply, [reply, finish, maxBytes] {
            reply->deleteLater();
            if (reply->error() != QNetworkReply::NoError) {
                finish({{}, reply->errorString()});
                return;
            }
            const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
            // A status of 0 means the reply carried no HTTP status, and it is let through.
            if (status != 0 && (status < 200 || status > 299)) {
                finish({{}, QStringLiteral("the server answered %1").arg(status)});
                return;
            }
            // One byte beyond the limit is enough to tell: with a limit of 10, reading 11 bytes
            // means too large, while exactly 10 passes.
            QByteArray bytes = reply->read(maxBytes + 1);
            if (bytes.size() > maxBytes) {
                finish({{}, QStringLiteral("the picture is larger than allowed")});
                return;
            }
            finish({std::move(bytes), {}});
        });
        return promise->future();
    }

private:
    // Owns the replies as their parent, so destroying this object ends the requests still running.
    QNetworkAccessManager manager_;
};

} // namespace

std::unique_ptr<PictureWeb> MakeNetworkPictureWeb()
{
    return std::make_unique<NetworkPictureWeb>();
}
