/*
 * Turns one parsed request into a finished HTML answer and keeps no state between calls. Respond
 * sorts requests by method: a GET takes the code from the query and puts it into a form, and a
 * POST takes it back from the body and passes it to a callback of Actions. The callback's result
 * picks the page. Page builds all of them, so they share one layout and one set of headers.
 */
#include "server/pages/LinkPages.h"

#include <QUrlQuery>

namespace Server {

using Backend::AuthError;
using Backend::AuthResult;

namespace {

// Covers angle brackets, the ampersand and the double quote, but not the single quote: the result
// fits element text or a double-quoted attribute, as in Hidden.
QString Escape(const QString& text)
{
    return text.toHtmlEscaped();
}

// Only the title is escaped here; content goes in as markup, so its callers must have escaped any
// outside text in it.
LinkPages::Answer Page(int status, const QString& title, const QString& content)
{
    // Both values go in through one arg call, which replaces in a single pass: a %2 inside the
    // title would not be mistaken for the content's place.
    const QString html =
        QStringLiteral("<!doctype html><html lang=\"en\"><head><meta charset=\"utf-8\">"
                       "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">"
                       "<title>%1 · Quorvalen</title><style>"
                       "body{margin:0;background:#0b0d10;color:#eef1f4;font:16px/1.5 system-ui,sans-serif}"
                       "main{max-width:26rem;margin:12vh auto;padding:0 1.25rem}"
                       "h1{font-size:1.6rem;margin:0 0 .75rem}p{color:#a9b1bb}"
                       "label{display:block;margin:1rem 0 .35rem}"
                       "input{box-sizing:border-box;width:100%;padding:.8rem;border-radius:.6rem;"
                       "border:1px solid #2a3139;background:#161a1f;color:#eef1f4;font-size:1rem}"
                       "button{margin-top:1.5rem;width:100%;padding:.9rem;border:0;border-radius:.6rem;"
                       "background:#e5383b;color:#fff;font-size:1rem;font-weight:600}"
                       ".error{color:#ff6b6e}</style></head><body><main><h1>%1</h1>%2</main></body></html>")
            .arg(Escape(title), content);
    LinkPages::Answer answer;
    answer.status = status;
    answer.body = html.toUtf8();
    // The address holds the link's code: it is kept out of caches, referrers and frames.
    answer.headers = {{"Content-Type", "text/html; charset=utf-8"},
                      {"Cache-Control", "no-store"},
                      {"Referrer-Policy", "no-referrer"},
                      {"X-Content-Type-Options", "nosniff"},
                      {"Content-Security-Policy",
                       "default-src 'none'; style-src 'unsafe-inline'; form-action 'self'; frame-ancestors 'none'"}};
    return answer;
}

QString Paragraph(const QString& text, bool error = false)
{
    return (error ? QStringLiteral("<p class=\"error\">") : QStringLiteral("<p>")) + Escape(text) +
           QStringLiteral("</p>");
}

// Carries the link's code from the GET into the POST, since nothing is kept on this side between
// the two.
QString Hidden(const QString& code)
{
    return QStringLiteral("<input type=\"hidden\" name=\"code\" value=\"%1\">").arg(Escape(code));
}

// With a problem the same form comes back with status 400 and the code still in it, so the user
// can try again without reopening the mail. The typed passwords are not put back.
LinkPages::Answer ResetForm(const QString& code, const QString& problem = {})
{
    QString form = Paragraph(QStringLiteral("Choose a new password of at least 8 characters."));
    if (!problem.isEmpty())
        form += Paragraph(problem, true);
    form += QStringLiteral("<form method=\"post\" action=\"%1\">").arg(QString::fromLatin1(LinkPages::kResetPath)) +
            Hidden(code) +
            QStringLiteral("<label for=\"password\">New password</label>"
                           "<input id=\"password\" name=\"password\" type=\"password\" minlength=\"8\" "
                           "autocomplete=\"new-password\" required>"
                           "<label for=\"confirm\">The same again</label>"
                           "<input id=\"confirm\" name=\"confirm\" type=\"password\" minlength=\"8\" "
                           "autocomplete=\"new-password\" required>"
                           "<button type=\"submit\">Change password</button></form>");
    return Page(problem.isEmpty() ? 200 : 400, QStringLiteral("New password"), form);
}

LinkPages::Answer VerifyForm(const QString& code)
{
    const QString form =
        Paragraph(QStringLiteral("Confirm that this address is yours.")) +
        QStringLiteral("<form method=\"post\" action=\"%1\">").arg(QString::fromLatin1(LinkPages::kVerifyPath)) +
        Hidden(code) + QStringLiteral("<button type=\"submit\">Confirm my address</button></form>");
    return Page(200, QStringLiteral("Confirm your address"), form);
}

LinkPages::Answer Spent()
{
    return Page(
        410, QStringLiteral("This link no longer works"),
        Paragraph(QStringLiteral("It was used already or is more than an hour old. Ask the app for a new one.")));
}

LinkPages::Answer Failed()
{
    return Page(503, QStringLiteral("Something went wrong"),
                Paragraph(QStringLiteral("Nothing was changed. Try again in a moment.")));
}

LinkPages::Answer Incomplete()
{
    return Page(400, QStringLiteral("This link is incomplete"),
                Paragraph(QStringLiteral("Open the whole link from the mail, or ask the app for a new one.")));
}

// A missing field and an empty one both give the empty text, so callers need one check for the
// two.
QString Field(const QUrlQuery& form, const char* name)
{
    return form.queryItemValue(QString::fromLatin1(name), QUrl::FullyDecoded);
}

QUrlQuery Form(const QByteArray& encoded)
{
    // '+' stands for a space in a posted form.
    QByteArray text = encoded;
    // Must come before the percent-decoding that Field does: a+b%2Bc becomes "a b%2Bc" here and "a
    // b+c" there, so a typed plus survives.
    text.replace('+', ' ');
    return QUrlQuery(QString::fromUtf8(text));
}

} // namespace

bool LinkPages::Handles(const QString& path)
{
    return path == QLatin1String(kResetPath) || path == QLatin1String(kVerifyPath);
}

LinkPages::Answer LinkPages::Respond(const Request& request, const Actions& actions)
{
    // Expects a path that Handles accepted: whatever is not the reset path is treated as the
    // verify path.
    const bool reset = request.path == QLatin1String(kResetPath);
    if (request.method == "GET") {
        // Form is not used here, so a '+' in the link's code stays a plus; the browser then posts
        // it as %2B.
        const QString code = Field(QUrlQuery(QString::fromUtf8(request.query)), "code");
        if (code.isEmpty())
            return Incomplete();
        return reset ? ResetForm(code) : VerifyForm(code);
    }
    if (request.method != "POST") {
        Answer answer =
            Page(405, QStringLiteral("Not here"), Paragraph(QStringLiteral("Open the link from the mail.")));
        answer.headers.append(qMakePair(QByteArray("Allow"), QByteArray("GET, POST")));
        return answer;
    }
    // The type is matched by its start, as a browser may add a charset after it. A body of exactly
    // 8192 bytes still passes.
    if (request.body.size() > kMaxFormBytes || !request.contentType.startsWith("application/x-www-form-urlencoded"))
        return Incomplete();
    const QUrlQuery form = Form(request.body);
    const QString code = Field(form, "code");
    if (code.isEmpty())
        return Incomplete();
    if (!reset) {
        const AuthResult result = actions.verifyEmail(code);
        if (result.IsOk())
            return Page(200, QStringLiteral("Address confirmed"),
                        Paragraph(QStringLiteral("Thank you. You can close this page and go back to the app.")));
        return result.error == AuthError::Backend ? Failed() : Spent();
    }
    const QString password = Field(form, "password");
    // Compared before the callback runs, so a typing slip never reaches the accounts and leaves
    // the code as it was.
    if (password != Field(form, "confirm"))
        return ResetForm(code, QStringLiteral("The passwords do not match."));
    const AuthResult result = actions.resetPassword(code, password);
    if (result.IsOk())
        return Page(
            200, QStringLiteral("Password changed"),
            Paragraph(QStringLiteral("Sign in with your new password in the app. Your other sign-ins have ended.")));
    // A weak password brings the form back with the same code. Errors not named here share the
    // Spent page, which does not tell which check refused.
    switch (result.error) {
    case AuthError::WeakPassword:
        return ResetForm(code, QStringLiteral("That password is too short: use at least 8 characters."));
    case AuthError::Backend: return Failed();
    default: return Spent();
    }
}

} // namespace Server
