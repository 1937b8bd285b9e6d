#pragma once

#include <QObject>
#include <QUrl>

// The system's web browser, where a provider's sign-in page opens. The app learns the outcome
// from the provider's redirect, not from the browser.
class Browser : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;
    // Shows the address; false when no browser could be opened.
    virtual bool Open(const QUrl& url) = 0;

signals:
    // The user closed the page before it came back to the app, where the platform can tell.
    void closed();
};
