/*
 * Runs one device's session. A text frame comes in through OnFrame, is checked, takes a slot and
 * goes to the handler of its op; its answer leaves through that slot. Handlers run on the strand,
 * post slow work to the database, accounts or files thread, and post back to the strand before
 * they change the connection's state. The queue slots_ keeps replies in the order of the requests,
 * in whatever order the threads finish. An account call sets authBusy_, which parks later requests
 * in held_ until AccountCallDone lets them run under the resulting identity.
 */
#include "server/Connection.h"

#include "server/Hub.h"

#include "backend/auth/DeviceCalls.h"
#include "backend/protocol/Wire.h"

#include <boost/asio/post.hpp>

#include <cmath>

namespace Server {

using namespace Backend;
namespace asio = boost::asio;

namespace {

// Compared with QString::size, so it counts UTF-16 units, not bytes.
constexpr qsizetype kMaxWriteIdLength = 128;

std::string Text(const QJsonObject& object)
{
    return Wire::Frame(object).toStdString();
}

// The reply to request `id`.
std::string AnswerText(qint64 id, const Status& status, QJsonObject members)
{
    // Inserted last, so these two replace members of the same name that a caller might pass.
    members.insert("re", id);
    members.insert("status", Wire::Encode(status));
    return Text(members);
}

// A request's number: a whole number that JSON carries exactly.
std::optional<qint64> WholeNumber(const QJsonValue& value)
{
    // A missing key or a value of another type gives nullopt. 7 and 7.0 pass, 1.5 fails the trunc
    // test, and 9007199254740992 is past the bound of 2^53 - 1. The range is checked before the
    // cast, which is undefined for a double that qint64 cannot hold.
    const double d = value.toDouble(std::nan(""));
    if (!value.isDouble() || std::trunc(d) != d || std::fabs(d) > 9007199254740991.0)
        return std::nullopt;
    return qint64(d);
}

// The failure that the tasks of Read and Listen report when they are run with a null core.
Status NotOpen()
{
    return Status::Fail(Error::Unavailable, QStringLiteral("the database is not open"));
}

// A failed event carries null as its value, so the status, not the value, tells a failure from a
// place that holds null.
QJsonObject ValuePush(qint64 listener, const ValueEvent& event)
{
    return {{"push", "value"},
            {"listener", listener},
            {"status", Wire::Encode(event.status)},
            {"value", event.status.IsOk() ? event.snapshot.Value() : QJsonValue()}};
}

// An empty list still makes a frame, with an empty events array; Listen counts such a first
// delivery as a success.
QJsonObject ChildrenPush(qint64 listener, const QList<ChildEvent>& events)
{
    QJsonArray list;
    for (const ChildEvent& e : events)
        list.append(Wire::Encode(e));
    return {{"push", "children"}, {"listener", listener}, {"events", list}};
}

} // namespace

// Works from its arguments alone, so it need not run on the strand: the database task of Listen
// calls it, and so does Hub::Deliver.
QJsonObject DeliveryPush(qint64 listener, const DatabaseCore::Delivery& delivery)
{
    if (const auto* value = std::get_if<ValueEvent>(&delivery.events))
        return ValuePush(listener, *value);
    return ChildrenPush(listener, std::get<QList<ChildEvent>>(delivery.events));
}

Connection::Connection(Hub& hub, asio::any_io_executor strand) : hub_(hub), strand_(std::move(strand)) {}

Connection::~Connection() = default;

// Once closed_ is set, OnFrame and Push do nothing, and answers that come in later still free
// their slots but send no frames. The listeners and the hub's entry for the account stay until
// OnClosed.
void Connection::Refuse(const char* why)
{
    // The reason is ours, never the client's text: nothing outside reaches the log.
    qWarning().noquote() << "Server: connection closed:" << why;
    closed_ = true;
    Close(true);
}

void Connection::OnFrame(const std::string& text)
{
    if (closed_)
        return;
    // The byte array borrows the buffer of `text` without a copy, so `text` has to stay alive and
    // unchanged during the parse.
    const auto frame = Wire::ParseFrame(QByteArray::fromRawData(text.data(), qsizetype(text.size())));
    if (!frame)
        return Refuse("a malformed frame");
    const auto id = WholeNumber(frame->value("id"));
    const QString op = frame->value("op").toString();
    if (!id)
        return Refuse("a request without its number");
    // One comparison finds both mistakes: before the greeting another op gives false == false, and
    // after it a hello gives true == true.
    if ((op == QLatin1String("hello")) == greeted_)
        return Refuse(greeted_ ? "a second hello" : "a request before hello");
    // A flood: the replies kept for it are bounded as well.
    if (qsizetype(slots_.size()) >= 4 * qsizetype(hub_.limits.maxPendingRequests))
        return Refuse("too many requests");
    // The number is the place behind the last queued slot: with firstSlot_ at 5 and three slots
    // waiting, this request gets 8. The slot is taken before the limit check and before any hold,
    // so a failed or held request is answered in its turn too.
    Request request{*id, firstSlot_ + slots_.size(), *frame};
    slots_.push_back({});
    ++pending_;
    // pending_ counts unanswered requests, while slots_ also holds ready replies and pushes that
    // wait behind them. With a limit of 10, the 11th unanswered request gets a failure and the
    // connection lives on; a request that finds 40 slots taken closes it.
    if (pending_ > hub_.limits.maxPendingRequests)
        return Answer(request.slot, request.id,
                      Status::Fail(Error::Unavailable, QStringLiteral("too many requests under way")));
    // Set before the hello is answered, so a device may send requests right behind it. If the
    // hello carries a token, they are held until the account is known.
    if (op == QLatin1String("hello"))
        greeted_ = true;
    if (authBusy_)
        held_.push_back(std::move(request));
    else
        Dispatch(std::move(request));
}

// The handlers take the request by reference and copy it into their tasks, because `r` ends with
// this call. A held request with an unknown op is refused when its turn comes, not on arrival.
void Connection::Dispatch(Request r)
{
    const QString op = r.frame.value("op").toString();
    if (op == QLatin1String("hello"))
        Hello(r);
    else if (op == QLatin1String("read"))
        Read(r);
    else if (op == QLatin1String("write"))
        Write(r);
    else if (op == QLatin1String("listen"))
        Listen(r);
    else if (op == QLatin1String("unlisten"))
        Unlisten(r);
    else if (op == QLatin1String("removeFile"))
        RemoveFile(r);
    else if (op == QLatin1String("auth"))
        Auth(r);
    else
        Refuse("an unknown op");
}

void Connection::Answer(quint64 slot, std::vector<std::string> frames)
{
    // With firstSlot_ at 5 and three slots queued, 5 to 7 are accepted and other numbers are
    // ignored. The first test also keeps the unsigned subtraction from wrapping.
    if (slot < firstSlot_ || slot - firstSlot_ >= slots_.size())
        return;
    --pending_;
    Slot& s = slots_[slot - firstSlot_];
    s.ready = true;
    s.frames = std::move(frames);
    Flush();
}

void Connection::Answer(quint64 slot, qint64 id, const Status& status, QJsonObject members)
{
    Answer(slot, {AnswerText(id, status, std::move(members))});
}

// Sends from the front up to the first slot that is not ready. If 5, 6 and 7 wait and 6 is
// answered first, nothing goes out; once 5 is answered, 5 and 6 leave and firstSlot_ becomes 7.
// After a close the slots are still removed, without sending.
void Connection::Flush()
{
    while (!slots_.empty() && slots_.front().ready) {
        if (!closed_)
            for (std::string& frame : slots_.front().frames)
                Send(std::move(frame));
        slots_.pop_front();
        ++firstSlot_;
    }
}

// While requests wait, the push takes a ready slot at the end, behind their replies. That slot is
// not counted in pending_, but it does count towards the bound on slots_ in OnFrame.
void Connection::Push(const QJsonObject& push)
{
    if (closed_)
        return;
    if (slots_.empty())
        Send(Text(push));
    else
        slots_.push_back({true, {Text(push)}});
}

// Without a status the listeners end silently, as when the socket is gone. With one, the failures
// go into `frames` for a caller that sends them in its own slot, or through Push, which may queue
// them behind waiting requests.
void Connection::EndListeners(const std::optional<Status>& told, std::vector<std::string>* frames)
{
    for (auto it = listeners_.cbegin(); it != listeners_.cend(); ++it) {
        const quint64 id = it->id;
        // The route goes first, so Hub::Deliver finds no address for events that the core reports
        // before the database thread reaches the Unlisten.
        hub_.DropListener(id);
        hub_.database->Post({[id](DatabaseCore* core) {
                                 if (core)
                                     core->Unlisten(id);
                             },
                             {},
                             {}});
        if (!told)
            continue;
        // The failure takes the form the listener was made with: one event holding the status for
        // a children listener, a value event otherwise.
        DatabaseCore::Delivery failure{id, {}};
        if (it->children)
            failure.events = QList<ChildEvent>{ChildEvent{*told, ChildEventType::Added, {}, {}}};
        else
            failure.events = ValueEvent{*told, {}};
        if (frames)
            frames->push_back(Text(DeliveryPush(it.key(), failure)));
        else
            Push(DeliveryPush(it.key(), failure));
    }
    listeners_.clear();
}

// closed_ is set first, so answers still under way send nothing to the lost socket. No status is
// passed on, as nobody is left to hear it.
void Connection::OnClosed()
{
    closed_ = true;
    EndListeners(std::nullopt);
    if (!identity_.IsNone())
        hub_.Leave(identity_.uid, this);
}

void Connection::Hello(const Request& r)
{
    if (r.frame.value("version").toInt() != Wire::kVersion)
        return Refuse("an unknown protocol version");
    const QString token = r.frame.value("token").toString();
    // A device without a sign-in needs no account call, so it is answered at once and later
    // requests are not held.
    if (token.isEmpty())
        return Answer(r.slot, r.id, Status::Ok(), {{"user", QJsonValue()}, {"signedOut", false}});
    authBusy_ = true;
    // `accounts` may be touched on this thread alone, and the connection's fields on the strand
    // alone, hence the post back. `self` keeps the connection alive in between.
    hub_.accountsThread.Post([self = shared_from_this(), r, token, &hub = hub_] {
        const AuthCore::Outcome kept = hub.accounts->Resume(token);
        hub.SendMessages();
        asio::post(self->strand_, [self, r, token, kept] {
            QJsonObject members{{"user", QJsonValue()}, {"signedOut", false}};
            Status status;
            // A backend error leaves the sign-in undecided: the status fails and signedOut stays
            // false, so the device is not told that its sign-in ended. Other failures give an Ok
            // status with signedOut true.
            if (kept.result.IsOk() && !kept.identity.IsNone()) {
                self->SignedIn(token, false, kept.identity);
                members["user"] = Wire::Encode(kept.result.user);
            } else if (kept.result.error == AuthError::Backend) {
                status = kept.result.status.IsOk() ? Status::Fail(Error::Unavailable, kept.result.message)
                                                   : kept.result.status;
            } else {
                members["signedOut"] = true; // ended elsewhere, or never a sign-in
            }
            self->Answer(r.slot, r.id, status, members);
            self->AccountCallDone();
        });
    });
}

// authBusy_ is tested again in each round because a held account call sets it anew. From a held
// read, auth and read, the first two are dispatched and the last waits for that auth to answer.
void Connection::AccountCallDone()
{
    authBusy_ = false;
    while (!held_.empty() && !authBusy_) {
        Request next = std::move(held_.front());
        held_.pop_front();
        Dispatch(std::move(next));
    }
}

void Connection::SignedIn(const QString& token, bool signedOut, const Identity& identity,
                          std::vector<std::string>* ended)
{
    // A signed-in account's listeners were for it: after a sign-out or a switch to another account
    // this device does not go on hearing them.
    const QString before = identity_.uid;
    // Done before identity_ is replaced, since the entry is filed under the old uid. Leaving even
    // when the account stays the same keeps the later Join from adding a second entry.
    if (!identity_.IsNone())
        hub_.Leave(identity_.uid, this);
    // Going from no account to "a", or from "a" to "a", keeps the listeners; going from "a" to
    // "b", or signing out of "a", ends them.
    if (!before.isEmpty() && before != (signedOut ? QString() : identity.uid))
        EndListeners(Status::Fail(Error::PermissionDenied, QStringLiteral("the sign-in changed")), ended);
    if (signedOut) {
        token_.clear();
        identity_ = Identity::None();
        return;
    }
    // An empty token means that the current one stays in use, not that it is cleared.
    if (!token.isEmpty())
        token_ = token;
    identity_ = identity;
    if (!identity_.IsNone())
        hub_.Join(identity_.uid, shared_from_this());
}

void Connection::Read(const Request& r)
{
    const Query query = Wire::DecodeQuery(r.frame.value("query"));
    // The identity is copied here, so the read runs as the account that held when its turn came,
    // even if the sign-in changes before the database gets to it.
    hub_.database->Post({[self = shared_from_this(), r, query, caller = identity_](DatabaseCore* core) {
                             const ReadResult read = core ? core->Read(caller, query) : ReadResult{NotOpen(), {}};
                             QJsonObject members;
                             if (read.status.IsOk() && query.IsPlain()) {
                                 members.insert("value", read.snapshot.Value());
                             } else if (read.status.IsOk()) {
                                 // Pairs in an array keep the order that Children() gives; a
                                 // QJsonObject would sort them by key.
                                 QJsonArray children;
                                 for (const Snapshot& child : read.snapshot.Children())
                                     children.append(QJsonArray{child.Key(), child.Value()});
                                 members.insert("children", children);
                             }
                             asio::post(self->strand_, [self, r, status = read.status, members] {
                                 self->Answer(r.slot, r.id, status, members);
                             });
                         },
                         {},
                         {}});
}

// A request of the wrong shape closes the connection, while the outcome of a well-formed write, a
// conflict included, comes back in the reply.
void Connection::Write(const Request& r)
{
    const QJsonValue writeId = r.frame.value("writeId");
    const QJsonValue path = r.frame.value("path");
    if (!writeId.isString() || writeId.toString().isEmpty() || writeId.toString().size() > kMaxWriteIdLength ||
        !path.isString())
        return Refuse("a write without its id or path");
    DatabaseCore::Write write;
    write.caller = identity_;
    write.base = Path(path.toString());
    write.writeId = writeId.toString();
    // Presence counts, not the value, so a "set" of null is a valid write. No form gives 0 and two
    // forms give 2; both are refused.
    const bool set = r.frame.contains("set"), raw = r.frame.contains("raw"), updates = r.frame.contains("updates");
    if (int(set) + int(raw) + int(updates) != 1)
        return Refuse("a write that is not one of set, raw and updates");
    if (set) {
        write.updates = {{QString(), r.frame.value("set")}};
    } else if (raw) {
        if (!r.frame.value("raw").isString())
            return Refuse("a raw write that is not text");
        write.raw = r.frame.value("raw").toString().toUtf8();
    } else {
        auto decoded = Wire::DecodeUpdates(r.frame.value("updates"));
        if (!decoded)
            return Refuse("malformed updates");
        write.updates = *decoded;
    }
    // An expected null is passed on as such, whereas a missing key leaves write.expected at its
    // default.
    if (r.frame.contains("expected"))
        write.expected = r.frame.value("expected");
    Worker::Task task;
    // Copied before `write` is moved into the task, because the callback still needs the path.
    const Path base = write.base;
    task.write = std::move(write);
    task.written = [self = shared_from_this(), r, base, caller = identity_](const DatabaseCore::WriteOutcome& outcome) {
        // The caller is shown of the current value what it may read of it.
        const QJsonValue current =
            outcome.current.isNull() ? QJsonValue() : self->hub_.Policy().Project(caller, base, outcome.current);
        asio::post(self->strand_, [self, r, outcome, current] {
            self->Answer(r.slot, r.id, outcome.status, {{"conflict", outcome.conflict}, {"current", current}});
        });
    };
    hub_.database->Post(std::move(task));
}

void Connection::Listen(const Request& r)
{
    const auto number = WholeNumber(r.frame.value("listener"));
    const QJsonValue children = r.frame.value("children");
    // A missing `children` is let through and read as false by toBool; a value of another type
    // closes the connection.
    if (!number || !(children.isBool() || children.isUndefined()))
        return Refuse("a listener without its number");
    if (listeners_.contains(*number))
        return Answer(r.slot, r.id, Status::Fail(Error::InvalidData, QStringLiteral("listener number in use")));
    if (listeners_.size() >= hub_.limits.maxListeners)
        return Answer(r.slot, r.id, Status::Fail(Error::Unavailable, QStringLiteral("too many listeners")));
    const Query query = Wire::DecodeQuery(r.frame.value("query"));
    const qint64 clientId = *number;
    // The route exists before the core hears of the listener, so no delivery for it lacks an
    // address. The entry in listeners_ is also made at once: a second listen under the same number
    // fails and an unlisten finds it, even while this task is waiting.
    const quint64 id = hub_.AddListener(shared_from_this(), clientId);
    listeners_.insert(clientId, {id, children.toBool()});
    hub_.database->Post({[self = shared_from_this(), r, query, id, clientId, children = children.toBool(),
                          caller = identity_](DatabaseCore* core) {
                             DatabaseCore::Delivery first{id, {}};
                             if (core)
                                 first = core->Listen(id, caller, query, children);
                             else if (children)
                                 first.events = QList<ChildEvent>{ChildEvent{NotOpen(), ChildEventType::Added, {}, {}}};
                             else
                                 first.events = ValueEvent{NotOpen(), {}};
                             const QJsonObject push = DeliveryPush(clientId, first);
                             const auto* value = std::get_if<ValueEvent>(&first.events);
                             const auto* events = std::get_if<QList<ChildEvent>>(&first.events);
                             // For children the first event's status decides, and an empty list is
                             // no failure.
                             const bool failed =
                                 value ? !value->status.IsOk() : !events->isEmpty() && !events->first().status.IsOk();
                             asio::post(self->strand_, [self, r, push, failed, id, clientId] {
                                 if (failed) {
                                     // A failure ends the listener: its number may be used again.
                                     self->hub_.DropListener(id);
                                     self->listeners_.remove(clientId);
                                 }
                                 // The reply has an empty status object even if the listen failed;
                                 // the push tells the failure. Both share one slot, so no other
                                 // frame comes between them.
                                 QJsonObject reply{{"re", r.id}, {"status", QJsonObject()}};
                                 self->Answer(r.slot, {Text(reply), Text(push)});
                             });
                         },
                         {},
                         {}});
}

void Connection::Unlisten(const Request& r)
{
    const auto number = WholeNumber(r.frame.value("listener"));
    if (!number)
        return Refuse("an unlisten without its number");
    const auto found = listeners_.constFind(*number);
    // An unknown number is answered Ok, since the listener may have ended already through a
    // failure or a change of sign-in.
    if (found == listeners_.constEnd())
        return Answer(r.slot, r.id, Status::Ok());
    // Copied before the erase makes `found` invalid. The client's number is free from then on: a
    // new listen under it gets another server number, which the Unlisten posted here does not
    // touch.
    const quint64 id = found->id;
    listeners_.erase(found);
    hub_.DropListener(id);
    hub_.database->Post({[self = shared_from_this(), r, id](DatabaseCore* core) {
                             if (core)
                                 core->Unlisten(id);
                             asio::post(self->strand_, [self, r] { self->Answer(r.slot, r.id, Status::Ok()); });
                         },
                         {},
                         {}});
}

void Connection::RemoveFile(const Request& r)
{
    const QJsonValue path = r.frame.value("path");
    if (!path.isString())
        return Refuse("a file removal without its path");
    // Answered here without a trip to the files thread; unlike a missing path, this does not close
    // the connection.
    if (identity_.IsNone())
        return Answer(r.slot, r.id, Status::Fail(Error::PermissionDenied, QStringLiteral("pictures need a sign-in")));
    hub_.filesThread.Post([self = shared_from_this(), r, path = path.toString(), caller = identity_] {
        const Status status = self->hub_.files->Erase(caller, path);
        asio::post(self->strand_, [self, r, status] { self->Answer(r.slot, r.id, status); });
    });
}

void Connection::Auth(const Request& r)
{
    // This list and the branches below must agree. A branch whose name is not listed cannot be
    // reached, and a listed name without a branch would be answered with an outcome that no call
    // has filled.
    static const QStringList kCalls{
        "CreateUser",
        "SignIn",
        "Link",
        "Reauthenticate",
        "SignOut",
        "Reload",
        "UpdatePassword",
        "UpdateEmail",
        "UpdatePhoneNumber",
        "UpdateProfile",
        "ConfirmPhoneNumber",
        "SendPhoneCode",
        "SendPasswordReset",
        "SendEmailVerification",
        "ConfirmPasswordReset",
        "ApplyEmailVerification",
        "IsEmailRegistered",
    };
    const QString call = r.frame.value("call").toString();
    if (!kCalls.contains(call))
        return Refuse("an unknown account call");
    authBusy_ = true;
    // token_ belongs to the strand, so the task gets a copy. It cannot be replaced by another
    // account call meanwhile, as those are held.
    hub_.accountsThread.Post([self = shared_from_this(), r, call, token = token_] {
        AuthCore& core = *self->hub_.accounts;
        const QJsonObject& a = r.frame;
        auto text = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
        auto credential = [&a](const char* name) { return Wire::DecodeCredential(a.value(QLatin1String(name))); };
        AuthCore::Outcome o;
        QJsonObject result;
        // Set next to the call whether or not it succeeds; the success is tested on the strand
        // before other connections are told to check.
        bool signedOutOthers = false;
        if (call == "CreateUser")
            o = DeviceCalls::CreateUser(core, token, text("email"), text("password"));
        else if (call == "SignIn")
            o = DeviceCalls::SignIn(core, token, credential("credential"));
        else if (call == "Link")
            o = core.Link(token, credential("credential"));
        else if (call == "Reauthenticate")
            o = core.Reauthenticate(token, credential("credential"));
        else if (call == "SignOut") {
            core.SignOut(token);
            o.signedOut = true;
        } else if (call == "Reload")
            o = core.Resume(token);
        else if (call == "UpdatePassword")
            o = core.UpdatePassword(token, text("newPassword")), signedOutOthers = true;
        else if (call == "UpdateEmail")
            o = core.UpdateEmail(token, text("newEmail")), signedOutOthers = true;
        else if (call == "UpdatePhoneNumber")
            o = core.UpdatePhoneNumber(token, credential("phone"));
        else if (call == "UpdateProfile")
            o = core.UpdateProfile(token, text("displayName"), text("photoUrl"));
        else if (call == "ConfirmPhoneNumber")
            o = core.ConfirmPhoneNumber(token, credential("phone"));
        else if (call == "SendPhoneCode")
            result = Wire::Encode(core.SendPhoneCode(text("phoneNumber")));
        else if (call == "SendPasswordReset")
            o.result = core.SendPasswordReset(text("email"));
        else if (call == "SendEmailVerification")
            o.result = core.SendEmailVerification(token);
        else if (call == "ConfirmPasswordReset")
            o = DeviceCalls::ConfirmPasswordReset(core, token, text("linkCode"), text("newPassword")),
            signedOutOthers = true;
        else if (call == "ApplyEmailVerification")
            o = DeviceCalls::ApplyEmailVerification(core, token, text("linkCode"));
        else if (call == "IsEmailRegistered")
            result = Wire::Encode(core.IsEmailRegistered(text("email")));
        // SendPhoneCode and IsEmailRegistered fill `result` themselves; the other calls leave it
        // empty and are answered from the outcome.
        if (result.isEmpty())
            result = Wire::Encode(o.result);
        self->hub_.SendMessages();
        asio::post(self->strand_, [self, r, o, result, signedOutOthers] {
            // Read before SignedIn can replace identity_, because the other devices are looked up
            // under the account that made the call.
            const QString uid = self->identity_.uid;
            const bool changesWho = o.signedOut || (o.result.IsOk() && !o.identity.IsNone());
            // The listeners the change ends are told so in the call's own place, before its answer:
            // the requests that came in after the call, a listen asked again among them, answer later.
            std::vector<std::string> frames;
            if (changesWho)
                self->SignedIn(o.token, o.signedOut, o.identity, &frames);
            QJsonObject members{{"result", result}};
            if (!o.token.isEmpty() && !o.signedOut)
                members.insert("token", o.token); // to this device only
            // The status is Ok even when the account call failed; its failure is told inside
            // `result`.
            frames.push_back(AnswerText(r.id, Status::Ok(), members));
            self->Answer(r.slot, std::move(frames));
            // A device that asked for SignOut learns of it from the answer; after other calls that
            // end the sign-in, this push says so.
            if (o.signedOut && r.frame.value("call").toString() != QLatin1String("SignOut"))
                self->Push({{"push", "signedOut"}});
            if (signedOutOthers && o.result.IsOk() && !uid.isEmpty())
                for (const auto& other : self->hub_.ConnectionsOf(uid))
                    if (other != self)
                        asio::post(other->Strand(), [other] { other->CheckSignIn(); });
            self->AccountCallDone();
        });
    });
}

// Asks the accounts whether the token still holds, and does nothing if it does. authBusy_ is not
// set, so requests go on meanwhile.
void Connection::CheckSignIn()
{
    if (token_.isEmpty() || closed_)
        return;
    hub_.accountsThread.Post([self = shared_from_this(), token = token_] {
        const AuthCore::Outcome now = self->hub_.accounts->Resume(token);
        if (!now.signedOut)
            return;
        asio::post(self->strand_, [self, token] {
            // The device may have signed in anew while the check ran; the verdict on the old token
            // must not end the new sign-in.
            if (self->token_ != token)
                return;
            // The listeners' failures are pushed from here, ahead of the signedOut push.
            self->SignedIn({}, true, Identity::None());
            self->Push({{"push", "signedOut"}});
        });
    });
}

} // namespace Server
