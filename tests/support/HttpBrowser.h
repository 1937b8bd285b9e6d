#pragma once

#include "platform/device/Browser.h"

#include <QList>
#include <QNetworkAccessManager>

// A browser for a journey: it follows the page's address over HTTP, redirects and all, as a user
// who signs in at once would; or the user closes it without signing in.
class HttpBrowser final : public Browser {
    Q_OBJECT
public:
    enum class Mode { SignIn, Close };
    using Browser::Browser;

    bool Open(const QUrl& url) override;

    Mode mode = Mode::SignIn;
    QList<QUrl> opened;
    // What the last page that the flow ended on said (the app's own answer to the redirect).
    QByteArray lastPage;

private:
    QNetworkAccessManager network_;
};
