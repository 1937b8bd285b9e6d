#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QUrl>

#include <memory>

// What a web request for a picture answered: its bytes, or why there are none.
struct WebAnswer {
    QByteArray bytes;
    QString error; // empty on success
    bool IsOk() const { return error.isEmpty(); }
};

// Fetches pictures over http and https for the picture storage. Answers come later on the main
// thread, never inside the call.
class PictureWeb {
public:
    virtual ~PictureWeb() = default;
    // A GET of the address; a body longer than `maxBytes` fails it without being read further.
    virtual QFuture<WebAnswer> Get(const QUrl& url, qint64 maxBytes) = 0;
};

// The form over Qt Network.
std::unique_ptr<PictureWeb> MakeNetworkPictureWeb();
