/*
 * Open returns at once in both modes; the event loop later brings either the closed signal or the
 * fetched page, whose body then replaces lastPage.
 */
#include "HttpBrowser.h"

#include <QNetworkReply>
#include <QTimer>

bool HttpBrowser::Open(const QUrl& url)
{
    opened << url;
    if (mode == Mode::Close) {
        QTimer::singleShot(0, this, [this] { emit closed(); });
        return true;
    }
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    QNetworkReply* reply = network_.get(request);
    connect(reply, &QNetworkReply::finished, this, [this, reply] {
        lastPage = reply->readAll();
        reply->deleteLater();
    });
    return true;
}
