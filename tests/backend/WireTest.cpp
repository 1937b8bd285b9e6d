// The codec of the wire protocol: what one side encodes the other decodes to the same thing, and
// what arrives malformed is refused rather than guessed at.
#include "backend/protocol/Wire.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

using namespace Backend;
using namespace Backend::Wire;

namespace {

// QJsonDocument takes only an object or array at the top, so the text is parsed as the one element
// of an array: "7" becomes [7]. Text that does not parse leaves an empty array, and at(0) then
// gives Undefined, so a typo in a case tests an absent value instead.
QJsonValue Json(const char* text)
{
    return QJsonDocument::fromJson(QByteArray("[") + text + "]").array().at(0);
}

// Through the frame text as well, so that nothing survives only in memory.
QJsonValue OverTheWire(const QJsonValue& value)
{
    // A frame has to be an object, so the value travels under "v". If the frame does not parse,
    // the failure is recorded and the caller goes on with Null.
    const auto frame = ParseFrame(Frame(QJsonObject{{"v", value}}));
    EXPECT_TRUE(frame.has_value());
    return frame ? frame->value("v") : QJsonValue();
}

// Builds an object nested exactly `depth` levels deep. The object itself is one level and the
// arrays are the other depth - 1, so Nested(3) is {"a":[[1]]} and Nested(1) is {"a":1}.
QByteArray Nested(int depth)
{
    return QByteArray(depth - 1, '[').prepend("{\"a\":") + QByteArray("1") + QByteArray(depth - 1, ']') + "}";
}

} // namespace

TEST(Wire, FramesWithinTheLimitsParseAndOthersDoNot)
{
    struct Case {
        const char* name;
        QByteArray frame;
        bool parses;
    };
    // The text around the x's takes 8 bytes, six before and two after. This frame is therefore 8
    // bytes over kMaxFrameBytes, while atLimit takes those 8 off and lands exactly on it.
    const QByteArray big = "{\"s\":\"" + QByteArray(kMaxFrameBytes, 'x') + "\"}";
    const QByteArray atLimit = "{\"s\":\"" + QByteArray(kMaxFrameBytes - 8, 'x') + "\"}";
    // The bracket case also holds an escaped quote followed by one more bracket: a depth count
    // that took \" for the end of the text would go wrong there. The last case passes its length,
    // 5, because the bytes contain a NUL that would otherwise end them early.
    const Case cases[] = {
        {"object", R"({"id":1,"op":"read"})", true},
        {"at the size limit", atLimit, true},
        {"over the size limit", big, false},
        {"at the depth limit", Nested(kMaxJsonDepth), true},
        {"over the depth limit", Nested(kMaxJsonDepth + 1), false},
        {"brackets inside a text do not count", "{\"s\":\"" + QByteArray(500, '[') + "\\\"[\"}", true},
        {"array", "[1,2]", false},
        {"number", "7", false},
        {"truncated", R"({"id":1,"op":)", false},
        {"trailing garbage", R"({"id":1} x)", false},
        {"empty", "", false},
        {"not text", QByteArray("\xff\xfe{\0}", 5), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseFrame(c.frame).has_value(), c.parses) << c.name;
}

TEST(Wire, StatusesRoundTripAndAnAbsentOneIsOk)
{
    // Covers success, failures with a message and one failure without, so an empty message has to
    // survive too.
    for (const Status& status : {Status::Ok(), Status::Fail(Error::PermissionDenied, "no"),
                                 Status::Fail(Error::Storage, "disk full"), Status::Fail(Error::NotFound, {})}) {
        const Status back = DecodeStatus(OverTheWire(Encode(status)));
        EXPECT_EQ(back.error, status.error) << qPrintable(status.ToString());
        EXPECT_EQ(back.message, status.message);
    }
    EXPECT_TRUE(DecodeStatus(QJsonValue(QJsonValue::Undefined)).IsOk());
    // A garbled status is never read as success.
    EXPECT_EQ(DecodeStatus(Json(R"({"error":"Bogus"})")).error, Error::Unavailable);
    // A value that is present but not an object is a failure as well; only an absent one, as
    // above, means Ok.
    EXPECT_EQ(DecodeStatus(Json("7")).error, Error::Unavailable);
}

TEST(Wire, QueriesRoundTrip)
{
    const Path path("v2/Feed/Public/u1");
    // Covers each ordering with different bounds and limits. EndAt(Null) must stay apart from
    // having no end at all, and StartAt(5, "k2") carries a key beside its value, which has to come
    // back with it.
    const Query queries[] = {
        Query(),
        Query(path),
        Query(path).OrderByKey(),
        Query(path).OrderByKey().StartAt("b").EndAt("m").LimitToFirst(3),
        Query(path).OrderByChild("meta/likeCount").StartAt(5, QString("k2")).LimitToLast(10),
        Query(path).OrderByValue().EqualTo(true),
        Query(path).OrderByChild("_createdAt").EndAt(QJsonValue::Null),
        Query(path).OrderByValue().StartAt("text", QString("")),
        Query(path).LimitToLast(1),
    };
    for (const Query& query : queries) {
        const Query back = DecodeQuery(OverTheWire(Encode(query)));
        // Checked before equality, so that a query the decoder refused is reported with the
        // decoder's own error.
        EXPECT_TRUE(back.IsValid()) << qPrintable(query.Describe()) << " " << qPrintable(back.Error());
        EXPECT_EQ(back, query) << qPrintable(query.Describe()) << " came back as " << qPrintable(back.Describe());
        EXPECT_EQ(back.IsPlain(), query.IsPlain());
    }
}

TEST(Wire, MalformedQueriesAreInvalid)
{
    // Apart from the bare 7, the cases are objects with a fault in one respect: a field of the
    // wrong type, a bad path, an unknown order, or fields that do not fit together, such as
    // "child" without orderPath, orderPath without "child", a start key without a value, or
    // fromLast without a limit. A limit must be a whole positive number in range, so 0, 2.5 and
    // 1e12 fail. Unknown fields like "where" and "extra" are refused, not skipped.
    const char* cases[] = {
        "7",
        R"({"path":5})",
        R"({"path":"a/../b"})",
        R"({"path":"a","order":"size"})",
        R"({"path":"a","order":"child"})",
        R"({"path":"a","order":"child","orderPath":"x.y"})",
        R"({"path":"a","orderPath":"x"})",
        R"({"path":"a","order":"value","start":{"value":{"o":1}}})",
        R"({"path":"a","order":"key","start":{"value":3}})",
        R"({"path":"a","start":{"key":"k"}})",
        R"({"path":"a","start":{"value":1,"key":2}})",
        R"({"path":"a","start":{"value":1,"extra":2}})",
        R"({"path":"a","start":5})",
        R"({"path":"a","limit":0})",
        R"({"path":"a","limit":2.5})",
        R"({"path":"a","limit":"3"})",
        R"({"path":"a","limit":1e12})",
        R"({"path":"a","fromLast":true})",
        R"({"path":"a","limit":2,"fromLast":"yes"})",
        R"({"path":"a","where":"1=1"})",
    };
    for (const char* text : cases)
        EXPECT_FALSE(DecodeQuery(Json(text)).IsValid()) << text;
}

TEST(Wire, UpdatesRoundTripAndMalformedOnesAreRefused)
{
    // Null must arrive as a value of its own and not drop out of the list, and "/c" must still
    // compare equal with its leading slash.
    const Updates updates{{"a/b", 1}, {"/c", QJsonValue::Null}, {"d", QJsonObject{{"e", "f"}}}};
    EXPECT_EQ(DecodeUpdates(OverTheWire(Encode(updates))), updates);
    // An empty list is a valid answer with no updates, distinct from the nullopt that a malformed
    // one gives.
    EXPECT_EQ(DecodeUpdates(Json("[]")), Updates{});
    // The wire form is a list of [path, value] pairs. In the last case the first pair is sound,
    // yet the whole list is refused, so a caller never gets part of a write.
    for (const char* text : {R"({"a":1})", R"([["a"]])", R"([["a",1,2]])", R"([[1,1]])", R"([["a",1],"b"])"})
        EXPECT_FALSE(DecodeUpdates(Json(text)).has_value()) << text;
}

TEST(Wire, ChildEventsRoundTrip)
{
    const ChildEventType types[] = {ChildEventType::Added, ChildEventType::Changed, ChildEventType::Moved,
                                    ChildEventType::Removed};
    for (const ChildEventType type : types) {
        ChildEvent event;
        event.type = type;
        event.snapshot = Snapshot("k1", QJsonObject{{"score", 9.5}});
        // A removed child has no place among its siblings any more, so its event is tested without
        // a previous key; the other types carry "k0".
        event.previousKey = type == ChildEventType::Removed ? QString() : QString("k0");
        const ChildEvent back = DecodeChildEvent(OverTheWire(Encode(event)));
        EXPECT_TRUE(back.status.IsOk());
        EXPECT_EQ(back.type, type);
        EXPECT_EQ(back.snapshot.Key(), "k1");
        EXPECT_EQ(back.snapshot.Value(), event.snapshot.Value());
        EXPECT_EQ(back.previousKey, event.previousKey);
    }

    // An event can carry a failure in place of a child. It has no key, so the status must be
    // honoured before a missing key is judged malformed.
    ChildEvent failure;
    failure.status = Status::Fail(Error::PermissionDenied, "rules");
    EXPECT_EQ(DecodeChildEvent(OverTheWire(Encode(failure))).status.error, Error::PermissionDenied);

    // Malformed events report InvalidData in the event's own status, where a malformed status
    // alone decodes to Unavailable. A key holding a slash is refused because it would be a path
    // and not one child.
    for (const char* text :
         {"3", R"({"type":"grown","key":"k"})", R"({"type":"added"})", R"({"type":"added","key":"a/b"})"})
        EXPECT_EQ(DecodeChildEvent(Json(text)).status.error, Error::InvalidData) << text;
}

TEST(Wire, AccountsAndCredentialsRoundTrip)
{
    AuthUser user{"u1", "Ana", "ana@example.com", "+34600111222", "https://p/x.jpg", true, {"password", "phone"}};
    const AuthUser back = DecodeUser(OverTheWire(Encode(user)));
    EXPECT_EQ(back.uid, user.uid);
    EXPECT_EQ(back.displayName, user.displayName);
    EXPECT_EQ(back.email, user.email);
    EXPECT_EQ(back.phoneNumber, user.phoneNumber);
    EXPECT_EQ(back.photoUrl, user.photoUrl);
    EXPECT_TRUE(back.emailVerified);
    EXPECT_EQ(back.providers, user.providers);
    // Null stands for nobody signed in and decodes to the empty user.
    EXPECT_TRUE(DecodeUser(QJsonValue::Null).IsNone());

    // Every field is compared for every kind of credential, also those the kind leaves unset. A
    // decoder that put the Google idToken into accessToken, for example, would fail on both
    // fields.
    for (const Credential& c :
         {Credential::Email("a@b.c", "secret12"), Credential::Phone("v1", "123456"), Credential::Google("idt"),
          Credential::Facebook("at"), Credential::Apple("idt", "nonce", "code")}) {
        const Credential back = DecodeCredential(OverTheWire(Encode(c)));
        EXPECT_EQ(back.provider, c.provider);
        EXPECT_EQ(back.email, c.email);
        EXPECT_EQ(back.password, c.password);
        EXPECT_EQ(back.verificationId, c.verificationId);
        EXPECT_EQ(back.code, c.code);
        EXPECT_EQ(back.idToken, c.idToken);
        EXPECT_EQ(back.accessToken, c.accessToken);
        EXPECT_EQ(back.rawNonce, c.rawNonce);
        EXPECT_EQ(back.authorizationCode, c.authorizationCode);
    }
}

TEST(Wire, AuthAnswersRoundTrip)
{
    // Walks the enum by number, which relies on its values running from 0 without gaps and on
    // Backend being the last. An error added after Backend would not be reached here.
    for (int i = 0; i <= int(AuthError::Backend); ++i) {
        const auto error = AuthError(i);
        EXPECT_EQ(AuthErrorFromName(AuthErrorName(error)), error) << qPrintable(AuthErrorName(error));
    }
    // A name this side does not know still has to count as an error, so it becomes Backend and not
    // None.
    EXPECT_EQ(AuthErrorFromName("SomethingNew"), AuthError::Backend);

    AuthResult ok{AuthError::None, {}, {}, AuthUser{"u1", {}, {}, {}, {}, false, {"phone"}}};
    const AuthResult okBack = DecodeAuthResult(OverTheWire(Encode(ok)));
    EXPECT_TRUE(okBack.IsOk());
    EXPECT_EQ(okBack.user.uid, "u1");

    // The status travels inside the result, so the storage error behind the general Backend error
    // still reaches the caller.
    AuthResult failed{AuthError::Backend, "store", Status::Fail(Error::Storage, "disk full"), {}};
    const AuthResult failedBack = DecodeAuthResult(OverTheWire(Encode(failed)));
    EXPECT_EQ(failedBack.error, AuthError::Backend);
    EXPECT_EQ(failedBack.message, "store");
    EXPECT_EQ(failedBack.status.error, Error::Storage);
    EXPECT_TRUE(failedBack.user.IsNone());
    // An answer of the wrong shape must not pass for a successful sign-in.
    EXPECT_FALSE(DecodeAuthResult(Json("[]")).IsOk());

    const CodeRequest request{AuthError::None, {}, "v-77", 60};
    const CodeRequest requestBack = DecodeCodeRequest(OverTheWire(Encode(request)));
    EXPECT_TRUE(requestBack.IsOk());
    EXPECT_EQ(requestBack.verificationId, "v-77");
    EXPECT_EQ(requestBack.validSeconds, 60);
    // On failure the error has to come through although there is no verification id and the
    // validity is 0.
    EXPECT_EQ(DecodeCodeRequest(OverTheWire(Encode(CodeRequest{AuthError::TooManyAttempts, "slow", {}, 0}))).error,
              AuthError::TooManyAttempts);

    // Both findings are sent, since a decoder that always answered one of them would pass with a
    // single case.
    for (const bool registered : {true, false}) {
        const EmailCheck back = DecodeEmailCheck(OverTheWire(Encode(EmailCheck{AuthError::None, {}, registered})));
        EXPECT_TRUE(back.IsOk());
        EXPECT_EQ(back.registered, registered);
    }
    // An answer without its finding is a failed check, never a free address.
    EXPECT_FALSE(DecodeEmailCheck(Json("{}")).IsOk());
}
