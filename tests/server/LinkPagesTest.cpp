/*
 * Calls LinkPages::Respond directly with hand-built requests and checks both the page that comes
 * back and the account actions taken on the way. The actions come from a Recorder, whose two
 * lambdas note each call as a line of text and answer with an error the test picks. Comparing
 * those lines with the request shows whether a code was really spent, which the page alone can't
 * tell.
 */
#include "server/pages/LinkPages.h"

#include <gtest/gtest.h>

using Backend::AuthError;
using Backend::AuthResult;
using Server::LinkPages;

namespace {

// The lambdas hold this Recorder's address, so it has to outlive the Actions and stay where it is.
// They read `answer` when called, so a test may set it at any time before the request.
struct Recorder {
    QStringList calls;
    AuthError answer = AuthError::None;
    LinkPages::Actions Actions()
    {
        return {[this](const QString& code, const QString& password) {
                    calls << QStringLiteral("reset %1 %2").arg(code, password);
                    return AuthResult{answer, {}, {}, {}};
                },
                [this](const QString& code) {
                    calls << QStringLiteral("verify %1").arg(code);
                    return AuthResult{answer, {}, {}, {}};
                }};
    }
};

// The form goes in as it stands, so callers percent-encode it themselves. The query stays empty:
// the code can only come from the body.
LinkPages::Request Post(const char* path, const QByteArray& form)
{
    return {"POST", QString::fromLatin1(path), {}, "application/x-www-form-urlencoded", form};
}

} // namespace

TEST(LinkPages, OpeningALinkChangesNothingAndShowsItsForm)
{
    Recorder r;
    for (const char* path : {LinkPages::kResetPath, LinkPages::kVerifyPath}) {
        // %2B has to decode to a plus and stay one. Decoding twice would turn a+b into "a b", a
        // different code.
        const auto page = LinkPages::Respond({"GET", QString::fromLatin1(path), "code=a%2Bb", {}, {}}, r.Actions());
        EXPECT_EQ(page.status, 200);
        EXPECT_TRUE(page.body.contains(R"(name="code" value="a+b")")) << page.body.toStdString();
        // The address and the page both carry the code: no-referrer keeps the browser from passing
        // the address on, and no-store keeps the page out of caches.
        EXPECT_TRUE(page.headers.contains({"Referrer-Policy", "no-referrer"}));
        EXPECT_TRUE(page.headers.contains({"Cache-Control", "no-store"}));
    }
    EXPECT_TRUE(r.calls.isEmpty()) << "a mail scanner fetching the link spends nothing";
    EXPECT_EQ(LinkPages::Respond({"GET", QString::fromLatin1(LinkPages::kResetPath), {}, {}, {}}, r.Actions()).status,
              400);
}

TEST(LinkPages, TheFormsDoWhatTheySay)
{
    Recorder r;
    // In a form body + is a space and %21 is !, so new+pass%21 must reach the action as "new
    // pass!".
    auto page = LinkPages::Respond(Post(LinkPages::kResetPath, "code=abc&password=new+pass%21&confirm=new+pass%21"),
                                   r.Actions());
    EXPECT_EQ(page.status, 200);
    page = LinkPages::Respond(Post(LinkPages::kVerifyPath, "code=xyz"), r.Actions());
    EXPECT_EQ(page.status, 200);
    EXPECT_EQ(r.calls, QStringList({"reset abc new pass!", "verify xyz"}));

    // Different passwords go back to the form; the link is not spent.
    page = LinkPages::Respond(Post(LinkPages::kResetPath, "code=abc&password=one-thing&confirm=another"), r.Actions());
    EXPECT_EQ(page.status, 400);
    EXPECT_TRUE(page.body.contains("do not match"));
    EXPECT_EQ(r.calls.size(), 2);
}

TEST(LinkPages, RefusalsAreToldPlainly)
{
    struct Case {
        AuthError error;
        int status;
        const char* says;
    };
    // Both password fields hold x, so the request gets past the comparison and the recorder's
    // error alone decides the page. An expired and an invalid code share one answer.
    for (const Case& c :
         {Case{AuthError::CodeExpired, 410, "no longer works"},
          Case{AuthError::InvalidCredential, 410, "no longer works"}, Case{AuthError::WeakPassword, 400, "too short"},
          Case{AuthError::Backend, 503, "Nothing was changed"}}) {
        Recorder r;
        r.answer = c.error;
        const auto page = LinkPages::Respond(Post(LinkPages::kResetPath, "code=abc&password=x&confirm=x"), r.Actions());
        EXPECT_EQ(page.status, c.status) << int(c.error);
        EXPECT_TRUE(page.body.contains(c.says)) << int(c.error);
    }
}

TEST(LinkPages, OutsideTextIsEscapedAndOddRequestsRefused)
{
    Recorder r;
    // Decoded, the code is "><script>alert(1)</script>, which would close the value attribute and
    // start a script if it were written into the form unescaped.
    const auto page = LinkPages::Respond(
        {"GET", QString::fromLatin1(LinkPages::kResetPath), "code=%22%3E%3Cscript%3Ealert(1)%3C/script%3E", {}, {}},
        r.Actions());
    EXPECT_FALSE(page.body.contains("<script>"));
    EXPECT_TRUE(page.body.contains("&lt;script&gt;"));

    EXPECT_EQ(LinkPages::Respond({"PUT", QString::fromLatin1(LinkPages::kResetPath), {}, {}, {}}, r.Actions()).status,
              405);
    // Path and body are those of a good request; only the content type is wrong.
    EXPECT_EQ(LinkPages::Respond({"POST", QString::fromLatin1(LinkPages::kVerifyPath), {}, "text/plain", "code=x"},
                                 r.Actions())
                  .status,
              400);
    // The padding alone fills kMaxFormBytes, and "code=x&pad=" puts the body 11 bytes over.
    EXPECT_EQ(LinkPages::Respond(
                  Post(LinkPages::kVerifyPath, "code=x&pad=" + QByteArray(LinkPages::kMaxFormBytes, 'a')), r.Actions())
                  .status,
              400);
    EXPECT_TRUE(r.calls.isEmpty());
}
