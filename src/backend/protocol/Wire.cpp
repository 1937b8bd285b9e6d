/*
 * Translates between the backend's types and the JSON objects of the wire protocol. Bytes come in
 * through ParseFrame, which bounds size and nesting before it parses, and the decoders read the
 * members; the encoders build objects that Frame turns into bytes. Encoders leave out many empty
 * or default members and decoders read a missing one as that default, so the two must change
 * together. Where a decoder refuses its input, the result says so: a failed status, an invalid
 * query, AuthError::Backend or no value.
 */
#include "backend/protocol/Wire.h"

#include <QJsonDocument>
#include <QJsonParseError>

#include <array>
#include <limits>
#include <utility>

namespace Backend::Wire {

namespace {

// The nesting of `text` outside its strings stays within kMaxJsonDepth. Checked on the bytes
// before parsing, so that a deep frame costs no tree.
bool WithinDepth(const QByteArray& text)
{
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    // Brackets inside strings do not count, and an escaped quote does not end a string:
    // {"a":"[[\""} has depth 1, {"a":[1]} has depth 2. Going byte by byte works for UTF-8, where a
    // multi-byte character never contains one of these ASCII bytes.
    for (const char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        switch (c) {
        case '"': inString = true; break;
        case '{':
        case '[':
            // Objects and arrays share one count. Whether closers match their openers is left to
            // the parser that runs next.
            if (++depth > kMaxJsonDepth)
                return false;
            break;
        case '}':
        case ']': --depth; break;
        default: break;
        }
    }
    return true;
}

// The errors that DecodeStatus can recognise. A kind missing here would arrive as
// Error::Unavailable with "unknown error".
constexpr std::array kErrors{
    Error::None,    Error::InvalidPath,    Error::InvalidQuery, Error::InvalidData, Error::PermissionDenied,
    Error::Aborted, Error::TooManyRetries, Error::Storage,      Error::NotFound,    Error::Unavailable};

// The names are the protocol itself: one that the reading side does not know decodes there as
// AuthError::Backend. The size is written out, so an extra entry fails to compile, while a missing
// one leaves a pair with a null name.
constexpr std::array<std::pair<AuthError, const char*>, 13> kAuthErrors{{
    {AuthError::None, "None"},
    {AuthError::InvalidCredential, "InvalidCredential"},
    {AuthError::UserNotFound, "UserNotFound"},
    {AuthError::CredentialInUse, "CredentialInUse"},
    {AuthError::WeakPassword, "WeakPassword"},
    {AuthError::InvalidEmail, "InvalidEmail"},
    {AuthError::InvalidPhone, "InvalidPhone"},
    {AuthError::RequiresRecentSignIn, "RequiresRecentSignIn"},
    {AuthError::CodeExpired, "CodeExpired"},
    {AuthError::TooManyAttempts, "TooManyAttempts"},
    {AuthError::NotSignedIn, "NotSignedIn"},
    {AuthError::ProviderNotConfigured, "ProviderNotConfigured"},
    {AuthError::Backend, "Backend"},
}};

constexpr std::array<std::pair<ChildEventType, const char*>, 4> kEventTypes{{
    {ChildEventType::Added, "added"},
    {ChildEventType::Changed, "changed"},
    {ChildEventType::Moved, "moved"},
    {ChildEventType::Removed, "removed"},
}};

// Empty text and a missing member mean the same on the wire: Text below gives empty text for a
// missing member, and also for one that is not a string.
void PutIfSet(QJsonObject& object, const char* name, const QString& text)
{
    if (!text.isEmpty())
        object.insert(QLatin1String(name), text);
}

QString Text(const QJsonObject& object, const char* name)
{
    return object.value(QLatin1String(name)).toString();
}

// The error and message members that the auth answers share.
void PutAuthError(QJsonObject& object, AuthError error, const QString& message)
{
    // No error member means success; AuthErrorFromName turns the missing text back into
    // AuthError::None.
    if (error != AuthError::None)
        object.insert(QStringLiteral("error"), AuthErrorName(error));
    PutIfSet(object, "message", message);
}

// A member that is a status where one is given; a garbled one is not success.
Status StatusMember(const QJsonObject& object)
{
    return DecodeStatus(object.value(QStringLiteral("status")));
}

QJsonObject EncodeBound(const Query::Bound& bound)
{
    QJsonObject object{{QStringLiteral("value"), bound.value}};
    // A bound without a key differs from one with an empty key, which is still sent.
    if (bound.key)
        object.insert(QStringLiteral("key"), *bound.key);
    return object;
}

struct DecodedBound {
    bool ok = false;
    QJsonValue value;
    std::optional<QString> key;
};

DecodedBound DecodeBound(const QJsonValue& json)
{
    if (!json.isObject())
        return {};
    const QJsonObject object = json.toObject();
    // Unknown members are refused rather than ignored, so a misspelt "key" fails the bound instead
    // of quietly changing what it covers.
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (it.key() != QLatin1String("value") && it.key() != QLatin1String("key"))
            return {};
    }
    // Presence is tested, not null: {"value":null} is a bound at null, while {} is malformed.
    if (!object.contains(QStringLiteral("value")))
        return {};
    DecodedBound bound{true, object.value(QStringLiteral("value")), std::nullopt};
    if (object.contains(QStringLiteral("key"))) {
        const QJsonValue key = object.value(QStringLiteral("key"));
        if (!key.isString())
            return {};
        bound.key = key.toString();
    }
    return bound;
}

} // namespace

// Size is compared first and nesting second, both before any tree is built. A frame must be an
// object, so valid JSON such as [1] gives nullopt as well.
std::optional<QJsonObject> ParseFrame(const QByteArray& frame)
{
    if (frame.size() > kMaxFrameBytes || !WithinDepth(frame))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(frame, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QByteArray Frame(const QJsonObject& object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

// Success is the empty object, which DecodeStatus reads back as Ok because it has no error member.
QJsonObject Encode(const Status& status)
{
    if (status.IsOk())
        return {};
    QJsonObject object{{QStringLiteral("error"), ErrorName(status.error)}};
    PutIfSet(object, "message", status.message);
    PutIfSet(object, "path", status.path);
    return object;
}

Status DecodeStatus(const QJsonValue& value)
{
    // A missing or null status is success, but one of another wrong type is not.
    if (value.isUndefined() || value.isNull())
        return Status::Ok();
    if (!value.isObject())
        return Status::Fail(Error::Unavailable, QStringLiteral("a status that does not decode"));
    const QJsonObject object = value.toObject();
    const QJsonValue name = object.value(QStringLiteral("error"));
    if (name.isUndefined())
        return Status::Ok();
    const QString message = Text(object, "message");
    for (const Error error : kErrors) {
        // None is skipped: an error member that names it contradicts itself and falls through to
        // the failure below.
        if (error != Error::None && name.toString() == ErrorName(error))
            return {error, message, Text(object, "path")};
    }
    return Status::Fail(Error::Unavailable, QStringLiteral("unknown error %1").arg(name.toString().left(40)));
}

// Members at their default are left out: a plain query for the root is {}, and one for its last 5
// entries without an order is {"limit":5,"fromLast":true}.
QJsonObject Encode(const Query& query)
{
    QJsonObject object;
    if (!query.GetPath().IsRoot())
        object.insert(QStringLiteral("path"), query.GetPath().ToString());
    if (query.HasOrder()) {
        switch (query.GetOrder()) {
        case Query::Order::Key: object.insert(QStringLiteral("order"), QStringLiteral("key")); break;
        case Query::Order::Child:
            object.insert(QStringLiteral("order"), QStringLiteral("child"));
            object.insert(QStringLiteral("orderPath"), query.OrderPath().ToString());
            break;
        case Query::Order::Value: object.insert(QStringLiteral("order"), QStringLiteral("value")); break;
        }
    }
    if (query.Start())
        object.insert(QStringLiteral("start"), EncodeBound(*query.Start()));
    if (query.End())
        object.insert(QStringLiteral("end"), EncodeBound(*query.End()));
    if (query.Limit() > 0) {
        object.insert(QStringLiteral("limit"), query.Limit());
        if (query.LimitFromLast())
            object.insert(QStringLiteral("fromLast"), true);
    }
    return object;
}

// Each check that fails returns at once with what Invalid makes of the reason. No member is
// skipped in silence, so a query cannot run with fewer limits than its sender asked for.
Query DecodeQuery(const QJsonValue& value)
{
    const Query bad;
    if (!value.isObject())
        return bad.Invalid(QStringLiteral("a query must be an object"));
    const QJsonObject object = value.toObject();
    static const QStringList kMembers{"path", "order", "orderPath", "start", "end", "limit", "fromLast"};
    for (auto it = object.begin(); it != object.end(); ++it) {
        if (!kMembers.contains(it.key()))
            return bad.Invalid(QStringLiteral("unknown query member \"%1\"").arg(it.key().left(40)));
    }

    const QJsonValue path = object.value(QStringLiteral("path"));
    if (!path.isUndefined() && !path.isString())
        return bad.Invalid(QStringLiteral("a query's path must be a text"));
    // A missing path becomes the empty text here, as Encode leaves the root out.
    Query query{Path(path.toString())};

    const QJsonValue order = object.value(QStringLiteral("order"));
    const QJsonValue orderPath = object.value(QStringLiteral("orderPath"));
    // Checked before the order itself, so an orderPath beside "key", "value" or no order at all is
    // refused here.
    if (!orderPath.isUndefined() && order != QJsonValue(QStringLiteral("child")))
        return bad.Invalid(QStringLiteral("an order path without ordering by child"));
    // "child" without a text orderPath matches none of the three branches and ends as an unknown
    // order. Without an order member the query stays unordered.
    if (order == QJsonValue(QStringLiteral("key")))
        query = query.OrderByKey();
    else if (order == QJsonValue(QStringLiteral("value")))
        query = query.OrderByValue();
    else if (order == QJsonValue(QStringLiteral("child")) && orderPath.isString())
        query = query.OrderByChild(orderPath.toString());
    else if (!order.isUndefined())
        return bad.Invalid(QStringLiteral("unknown query order"));

    for (const char* name : {"start", "end"}) {
        const QJsonValue json = object.value(QLatin1String(name));
        if (json.isUndefined())
            continue;
        const DecodedBound bound = DecodeBound(json);
        if (!bound.ok)
            return bad.Invalid(QStringLiteral("a malformed bound"));
        // name is one of two literals, so its first letter tells start from end.
        query = name[0] == 's' ? query.StartAt(bound.value, bound.key) : query.EndAt(bound.value, bound.key);
    }

    const QJsonValue limit = object.value(QStringLiteral("limit"));
    const QJsonValue fromLast = object.value(QStringLiteral("fromLast"));
    // false beside a limit is accepted and means the first entries; without a limit even false is
    // refused.
    if (!fromLast.isUndefined() && (!fromLast.isBool() || limit.isUndefined()))
        return bad.Invalid(QStringLiteral("fromLast must be a bool beside a limit"));
    if (!limit.isUndefined()) {
        const double count = limit.toDouble(-1);
        if (!limit.isDouble() || count != double(qint64(count)) || count < 1 || count > std::numeric_limits<int>::max())
            return bad.Invalid(QStringLiteral("a limit must be a whole number of at least 1"));
        query = fromLast.toBool() ? query.LimitToLast(int(count)) : query.LimitToFirst(int(count));
    }
    return query;
}

// Each update is a pair [path, value]. An array, unlike an object, keeps their order and allows
// the same path twice.
QJsonArray Encode(const Updates& updates)
{
    QJsonArray array;
    for (const auto& [path, value] : updates)
        array.append(QJsonArray{path, value});
    return array;
}

std::optional<Updates> DecodeUpdates(const QJsonValue& value)
{
    if (!value.isArray())
        return std::nullopt;
    Updates updates;
    // One malformed entry voids the whole list, so no part of a change comes through alone.
    // [["a",1]] decodes to one update; ["a",1] fails at its first entry, which is no array. An
    // empty array is an empty list, not a failure. Of the path only the type is checked here.
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonArray pair = entry.toArray();
        if (!entry.isArray() || pair.size() != 2 || !pair.at(0).isString())
            return std::nullopt;
        updates.append({pair.at(0).toString(), pair.at(1)});
    }
    return updates;
}

QJsonObject Encode(const ChildEvent& event)
{
    QJsonObject object;
    // A failed event carries its status alone, and the decoder returns before it looks for the
    // other members.
    if (!event.status.IsOk()) {
        object.insert(QStringLiteral("status"), Encode(event.status));
        return object;
    }
    for (const auto& [type, name] : kEventTypes) {
        if (type == event.type)
            object.insert(QStringLiteral("type"), QLatin1String(name));
    }
    object.insert(QStringLiteral("key"), event.snapshot.Key());
    object.insert(QStringLiteral("value"), event.snapshot.Value());
    PutIfSet(object, "previousKey", event.previousKey);
    return object;
}

ChildEvent DecodeChildEvent(const QJsonValue& value)
{
    ChildEvent event;
    // A value that is no object becomes an empty one here, whose missing status reads as Ok; the
    // isObject test further down is what catches it.
    const QJsonObject object = value.toObject();
    event.status = StatusMember(object);
    if (!event.status.IsOk())
        return event;
    const QJsonValue type = object.value(QStringLiteral("type"));
    const QJsonValue key = object.value(QStringLiteral("key"));
    bool known = false;
    for (const auto& [t, name] : kEventTypes) {
        if (type.toString() == QLatin1String(name)) {
            event.type = t;
            known = true;
        }
    }
    // All of these must hold before a Snapshot is built. A missing type reads as empty text, which
    // matches no name and leaves known false.
    if (!value.isObject() || !known || !key.isString() || !Path::IsValidKey(key.toString())) {
        event.status = Status::Fail(Error::InvalidData, QStringLiteral("a child event that does not decode"));
        return event;
    }
    event.snapshot = Snapshot(key.toString(), object.value(QStringLiteral("value")));
    event.previousKey = Text(object, "previousKey");
    return event;
}

QJsonObject Encode(const AuthUser& user)
{
    // uid is written even when empty, which DecodeUser reads as no user.
    QJsonObject object{{QStringLiteral("uid"), user.uid}};
    PutIfSet(object, "displayName", user.displayName);
    PutIfSet(object, "email", user.email);
    PutIfSet(object, "phoneNumber", user.phoneNumber);
    PutIfSet(object, "photoUrl", user.photoUrl);
    if (user.emailVerified)
        object.insert(QStringLiteral("emailVerified"), true);
    if (!user.providers.isEmpty())
        object.insert(QStringLiteral("providers"), QJsonArray::fromStringList(user.providers));
    return object;
}

AuthUser DecodeUser(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    AuthUser user;
    user.uid = Text(object, "uid");
    // Without a uid there is no user, and the other members are dropped with it.
    if (user.uid.isEmpty())
        return {};
    user.displayName = Text(object, "displayName");
    user.email = Text(object, "email");
    user.phoneNumber = Text(object, "phoneNumber");
    user.photoUrl = Text(object, "photoUrl");
    user.emailVerified = object.value(QStringLiteral("emailVerified")).toBool();
    for (const QJsonValue& provider : object.value(QStringLiteral("providers")).toArray()) {
        if (provider.isString())
            user.providers << provider.toString();
    }
    return user;
}

// Only the members that are filled in are sent. They can include a password and tokens, so the
// result does not belong in a log.
QJsonObject Encode(const Credential& credential)
{
    QJsonObject object;
    PutIfSet(object, "provider", credential.provider);
    PutIfSet(object, "email", credential.email);
    PutIfSet(object, "password", credential.password);
    PutIfSet(object, "verificationId", credential.verificationId);
    PutIfSet(object, "code", credential.code);
    PutIfSet(object, "idToken", credential.idToken);
    PutIfSet(object, "accessToken", credential.accessToken);
    PutIfSet(object, "rawNonce", credential.rawNonce);
    PutIfSet(object, "authorizationCode", credential.authorizationCode);
    return object;
}

// Nothing is refused here: a value that is no object gives a credential whose members are all
// empty, and the caller has to cope with that.
Credential DecodeCredential(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    Credential credential;
    credential.provider = Text(object, "provider");
    credential.email = Text(object, "email");
    credential.password = Text(object, "password");
    credential.verificationId = Text(object, "verificationId");
    credential.code = Text(object, "code");
    credential.idToken = Text(object, "idToken");
    credential.accessToken = Text(object, "accessToken");
    credential.rawNonce = Text(object, "rawNonce");
    credential.authorizationCode = Text(object, "authorizationCode");
    return credential;
}

// A result without an error, a message, a failed status or a user is {}, which decodes to the same
// success.
QJsonObject Encode(const AuthResult& result)
{
    QJsonObject object;
    PutAuthError(object, result.error, result.message);
    if (!result.status.IsOk())
        object.insert(QStringLiteral("status"), Encode(result.status));
    if (!result.user.IsNone())
        object.insert(QStringLiteral("user"), Encode(result.user));
    return object;
}

AuthResult DecodeAuthResult(const QJsonValue& value)
{
    // Needed because toObject would turn garbage into {}, and {} decodes as success. Both error
    // and status are set, so a caller that looks at just one still sees the failure.
    if (!value.isObject())
        return {AuthError::Backend,
                QStringLiteral("an answer that does not decode"),
                Status::Fail(Error::Unavailable, QStringLiteral("an answer that does not decode")),
                {}};
    const QJsonObject object = value.toObject();
    AuthResult result;
    result.error = AuthErrorFromName(Text(object, "error"));
    result.message = Text(object, "message");
    result.status = StatusMember(object);
    result.user = DecodeUser(object.value(QStringLiteral("user")));
    return result;
}

QJsonObject Encode(const CodeRequest& request)
{
    QJsonObject object;
    PutAuthError(object, request.error, request.message);
    PutIfSet(object, "verificationId", request.verificationId);
    // Left out unless positive; DecodeCodeRequest reads a missing member as 0.
    if (request.validSeconds > 0)
        object.insert(QStringLiteral("validSeconds"), request.validSeconds);
    return object;
}

CodeRequest DecodeCodeRequest(const QJsonValue& value)
{
    if (!value.isObject())
        return {AuthError::Backend, QStringLiteral("an answer that does not decode"), {}, 0};
    const QJsonObject object = value.toObject();
    CodeRequest request;
    request.error = AuthErrorFromName(Text(object, "error"));
    request.message = Text(object, "message");
    request.verificationId = Text(object, "verificationId");
    request.validSeconds = object.value(QStringLiteral("validSeconds")).toInt();
    return request;
}

QJsonObject Encode(const EmailCheck& check)
{
    QJsonObject object;
    PutAuthError(object, check.error, check.message);
    // Written even when false, because DecodeEmailCheck refuses an answer without it.
    object.insert(QStringLiteral("registered"), check.registered);
    return object;
}

EmailCheck DecodeEmailCheck(const QJsonValue& value)
{
    const QJsonObject object = value.toObject();
    const QJsonValue registered = object.value(QStringLiteral("registered"));
    // A check whose answer is missing is a failure, never a free address.
    if (!value.isObject() || !registered.isBool())
        return {AuthError::Backend, QStringLiteral("an answer that does not decode"), false};
    return {AuthErrorFromName(Text(object, "error")), Text(object, "message"), registered.toBool()};
}

QString AuthErrorName(AuthError error)
{
    for (const auto& [e, name] : kAuthErrors) {
        if (e == error)
            return QLatin1String(name);
    }
    // Reached only by a value missing from kAuthErrors; it still travels as a failure.
    return QStringLiteral("Backend");
}

AuthError AuthErrorFromName(const QString& name)
{
    // Only a missing or empty name and "None" mean success. A name that the table does not hold
    // becomes Backend, so it still counts as a failure.
    if (name.isEmpty())
        return AuthError::None;
    for (const auto& [e, n] : kAuthErrors) {
        if (name == QLatin1String(n))
            return e;
    }
    return AuthError::Backend;
}

} // namespace Backend::Wire
