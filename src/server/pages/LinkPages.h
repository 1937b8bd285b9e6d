#pragma once

#include "backend/auth/Auth.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

namespace Server {

// The small pages that the links of the accounts' mails open in a browser: choosing a new
// password, and confirming an address. Opening a link changes nothing: a mail scanner may fetch
// it. The change is made by the page's form, posted with the link's code.
class LinkPages {
public:
    static constexpr const char* kResetPath = "/v1/reset-password";
    static constexpr const char* kVerifyPath = "/v1/verify-email";
    static constexpr qsizetype kMaxFormBytes = 8 * 1024;

    struct Request {
        QByteArray method;      // "GET" or "POST"
        QString path;           // without the query
        QByteArray query;       // after '?', percent-encoded
        QByteArray contentType; // of a POST
        QByteArray body;        // a POST's form, application/x-www-form-urlencoded
    };
    struct Answer {
        int status = 200;
        QList<QPair<QByteArray, QByteArray>> headers;
        QByteArray body;
    };
    // What the forms do; called on the accounts' side, which checks the code.
    struct Actions {
        std::function<Backend::AuthResult(const QString& code, const QString& password)> resetPassword;
        std::function<Backend::AuthResult(const QString& code)> verifyEmail;
    };

    static bool Handles(const QString& path);
    static Answer Respond(const Request& request, const Actions& actions);
};

} // namespace Server
