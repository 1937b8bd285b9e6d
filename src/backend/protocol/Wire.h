#pragma once

#include "backend/auth/Auth.h"
#include "backend/db/Database.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The protocol between the remote client and quorvalen-server: JSON text frames over one
// WebSocket at /v1/socket, pictures over HTTP on the same port. Everything a frame carries is
// checked on arrival; a frame that breaks a rule below closes that connection (close code 1008)
// and touches nothing stored.
//
// Requests, client to server, each with the client's number for it:
//     {"id": 7, "op": "read", "query": <query>}
// Replies, server to client, in the order the requests were made:
//     {"re": 7, "status": <status>, ...what the op answers}
// Pushes, server to client, for listeners and the sign-in:
//     {"push": "value", "listener": 3, "status": <status>, "value": <json or null>}
//     {"push": "children", "listener": 3, "events": [<child event>, ...]}
//     {"push": "signedOut"}               this device's sign-in was ended elsewhere
//
// Ops:
//     hello     {"version": 1, "token": "<sign-in token>" or absent}
//               -> {"user": <user> or null, "signedOut": bool}       must come first, once
//     read      {"query": <query>}  -> {"value": <json or null>} for a plain query,
//                                      {"children": [[key, value], ...]} in the query's order otherwise
//     write     {"writeId": "<uuid>", "path": "a/b", one of "set": <json> | "raw": "<json text>"
//               | "updates": [[relative path, <json>], ...], optionally "expected": <json>}
//               -> {"conflict": bool, "current": <json>}    (compare-and-set when "expected" is given)
//               A writeId is applied at most once per user, however often it is sent: a repeat
//               answers the first outcome. The reply comes only once the write is on disk.
//     listen    {"listener": 3, "query": <query>, "children": bool}  -> {} then pushes
//     unlisten  {"listener": 3}  -> {}
//     auth      {"call": "<Auth method name>", ...its arguments by name}
//               -> {"result": <auth result> | <code request> | <email check>, "token": "<new token>"}
//               The connection speaks as the account the call leaves signed in; "token" is given
//               when the device must keep a new one.
//     removeFile {"path": "Session/x.jpg"}  -> {}
//
// Pictures: PUT /v1/files/<storage path> with "Authorization: Bearer <token>" and the JPEG as
// body answers {"status": <status>, "address": "<https address>"}; GET on that address, with the
// same header, answers the bytes. An address holds a random id, never the path, user or result.
namespace Backend::Wire {

constexpr int kVersion = 1;
constexpr const char* kSocketPath = "/v1/socket";
constexpr const char* kFilesPath = "/v1/files/";
constexpr const char* kHealthPath = "/health";
constexpr qsizetype kMaxFrameBytes = 1024 * 1024;       // a frame above it closes the connection
constexpr qsizetype kMaxPictureBytes = 5 * 1024 * 1024; // an upload above it is refused
constexpr int kMaxJsonDepth = 64;                       // deeper JSON closes the connection

// Parses one frame: an object, within the size and depth above. Empty on anything else.
std::optional<QJsonObject> ParseFrame(const QByteArray& frame);
QByteArray Frame(const QJsonObject& object);

// {"error": "PermissionDenied", "message": "..."}; an absent status is Ok.
QJsonObject Encode(const Status& status);
Status DecodeStatus(const QJsonValue& value);

// {"path": "a/b", "order": "key"|"child"|"value", "orderPath": "meta/x",
//  "start": {"value": v, "key": k}, "end": {...}, "limit": n, "fromLast": bool}; members left
// out are the query's defaults. A query that does not decode is invalid (InvalidQuery).
QJsonObject Encode(const Query& query);
Query DecodeQuery(const QJsonValue& value);

QJsonArray Encode(const Updates& updates);
std::optional<Updates> DecodeUpdates(const QJsonValue& value);

// {"type": "added"|"changed"|"moved"|"removed", "key": k, "value": v, "previousKey": p}
QJsonObject Encode(const ChildEvent& event);
ChildEvent DecodeChildEvent(const QJsonValue& value);

QJsonObject Encode(const AuthUser& user);
AuthUser DecodeUser(const QJsonValue& value);
// A credential travels only to the server; it is never logged on either side.
QJsonObject Encode(const Credential& credential);
Credential DecodeCredential(const QJsonValue& value);
// {"error": "<AuthError name>", "message": ..., "status": <status>, "user": <user>}
QJsonObject Encode(const AuthResult& result);
AuthResult DecodeAuthResult(const QJsonValue& value);
QJsonObject Encode(const CodeRequest& request);
CodeRequest DecodeCodeRequest(const QJsonValue& value);
QJsonObject Encode(const EmailCheck& check);
EmailCheck DecodeEmailCheck(const QJsonValue& value);

QString AuthErrorName(AuthError error);
AuthError AuthErrorFromName(const QString& name); // an unknown name is AuthError::Backend

} // namespace Backend::Wire
