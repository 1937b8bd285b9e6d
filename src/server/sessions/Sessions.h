/*
 * Reads the requests of a connection one at a time and answers with JSON, a picture or a page, or
 * gives the stream away to a WebSocket. HttpSession routes in Handle; picture and link work hops
 * to the hub's threads and posts back to the stream's executor, where the reply is written and the
 * next read begins. Socket passes each text message to OnFrame and sends through a queue with one
 * write under way. Both live through the shared pointer that their pending handlers hold, so a
 * shared_ptr must own them before the first read.
 */
#pragma once

// The sessions of a connection, over any stream: one HTTP session per connection, and a WebSocket
// once it asks for the upgrade. Only sessions/*.cpp include this, each for one kind of stream.

#include "server/Connection.h"
#include "server/pages/LinkPages.h"
#include "server/sessions/HostState.h"

#include "backend/files/FileStorage.h"
#include "backend/protocol/Wire.h"

#include <QRegularExpression>

#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/websocket.hpp>

#include <deque>
#include <memory>
#include <string>

namespace Server::Sessions {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;
using namespace Backend;

inline constexpr qsizetype kMaxHeaderBytes = 16 * 1024;
inline constexpr std::string_view kBearer = "Bearer ";

using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

inline http::status HttpStatusOf(const Status& status)
{
    switch (status.error) {
    case Error::None: return http::status::ok;
    case Error::InvalidPath:
    case Error::InvalidQuery:
    case Error::InvalidData: return http::status::bad_request;
    case Error::PermissionDenied: return http::status::forbidden;
    case Error::NotFound: return http::status::not_found;
    case Error::Unavailable: return http::status::service_unavailable;
    case Error::Aborted:
    case Error::TooManyRetries:
    case Error::Storage: return http::status::internal_server_error;
    }
    return http::status::internal_server_error;
}

inline bool IsJpeg(const std::string& bytes)
{
    // The size test comes first, as the bytes are indexed after it. The casts matter where char is
    // signed: 0xFF would read as -1 and never equal 255. Only the start is looked at, not the
    // whole picture.
    return bytes.size() >= 4 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

// The Host header names where the device reached us; it goes into addresses, so only a plain
// host name or address with an optional port is taken.
inline bool IsHost(std::string_view host)
{
    // Compiled once, on first use. It takes example.com:8443 and [::1]:443, but not a/b or a name
    // with a user part.
    static const QRegularExpression plain(
        QStringLiteral("^([A-Za-z0-9.-]{1,253}|\\[[0-9A-Fa-f:.]{2,45}\\])(:[0-9]{1,5})?$"));
    return plain.match(QString::fromUtf8(host.data(), qsizetype(host.size()))).hasMatch();
}

// Pictures on a shared server belong to accounts: a guest's, open to "this device" in the embedded
// form, would be open to every guest here.
inline Status SignedIn(const Hub& hub, const Identity& caller)
{
    return caller.IsNone() && !hub.open
               ? Status::Fail(Error::PermissionDenied, QStringLiteral("pictures need a sign-in"))
               : Status::Ok();
}

// A stream that first hands out the bytes read past the upgrade request: a device may send its
// first frames at once, before it hears the answer.
template <typename Next>
class Leftover : public beast::buffered_read_stream<Next, beast::flat_buffer> {
public:
    Leftover(Next&& next, beast::flat_buffer read)
        : beast::buffered_read_stream<Next, beast::flat_buffer>(std::move(next))
    {
        // The base class hands out this buffer before it reads from the next layer. It is filled
        // after construction; this-> is needed because the base depends on Next.
        this->buffer() = std::move(read);
    }
};

// The WebSocket's closing handshake is the next layer's.
template <typename Next>
void teardown(beast::role_type role, Leftover<Next>& stream, beast::error_code& ec)
{
    using websocket::teardown;
    teardown(role, stream.next_layer(), ec);
}

// Beast's WebSocket stream looks for this overload by the type of its next layer, which here is
// Leftover; without it the wrapped TCP or TLS stream's own closing would not be found.
template <typename Next, typename Handler>
void async_teardown(beast::role_type role, Leftover<Next>& stream, Handler&& handler)
{
    using websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

// ---- WebSocket ----------------------------------------------------------------------------------

template <typename Stream>
class Socket final : public Connection {
public:
    // The base is set up before the members, so the executor is read before the stream is moved
    // into ws_.
    Socket(Host::Impl& server, Stream&& stream, beast::flat_buffer leftover)
        : Connection(*server.hub, stream.get_executor()),
          server_(server),
          ws_(std::move(stream), std::move(leftover))
    {
    }
    // The entry goes at destruction and not in Drop, so OpenCount still includes a dropped socket
    // while a handler holds it.
    ~Socket() override { server_.Closed(this); }

    void Run(HttpRequest request)
    {
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
        // After 120 quiet seconds the peer counts as gone; with the pings on, a silent but living
        // one answers with a pong and stays.
        timeouts.idle_timeout = std::chrono::seconds(120);
        timeouts.keep_alive_pings = true;
        ws_.set_option(timeouts);
        ws_.read_message_max(size_t(Wire::kMaxFrameBytes));
        // Lifts the deadline that ReadNext of HttpSession set on the TCP stream; left in place, it
        // would cut the WebSocket off after 30 seconds.
        beast::get_lowest_layer(ws_).expires_never();
        // Self works only once a shared_ptr owns the socket, so this cannot move into the
        // constructor.
        server_.Opened(Self());
        ws_.async_accept(request, [self = Self()](beast::error_code ec) {
            if (ec)
                return self->Drop();
            self->ReadNext();
        });
    }
    void End() override
    {
        if (!ended_)
            Close(false);
    }

protected:
    void Send(std::string frame) override
    {
        if (ended_)
            return;
        // A device that does not read is not let to grow the server's memory; one large reply
        // alone is let through.
        const qint64 size = qint64(frame.size());
        // queued_ counts the frame being written too. With a limit of 1000 and 900 queued, a frame
        // of 200 makes 1100 and ends the connection, while a frame of 5000 on an empty queue
        // passes.
        if (queued_ > 0 && queued_ + size > server_.hub->limits.maxSendBytes) {
            qWarning().noquote() << "Server: connection closed: it does not read its replies";
            return Drop();
        }
        queued_ += size;
        queue_.push_back(std::move(frame));
        if (!writing_)
            WriteNext();
    }
    // Only notes the wish while a write is under way: WriteNext sends what is queued first and
    // then calls CloseNow. Until that happens, a later call can still change the code.
    void Close(bool brokeRule) override
    {
        closeCode_ = brokeRule ? websocket::close_code::policy_error : websocket::close_code::going_away;
        closing_ = true;
        if (!writing_)
            CloseNow();
    }

private:
    std::shared_ptr<Socket> Self() { return std::static_pointer_cast<Socket>(shared_from_this()); }

    void ReadNext()
    {
        ws_.async_read(buffer_, [self = Self()](beast::error_code ec, size_t) {
            if (ec)
                return self->Drop();
            if (!self->ws_.got_text()) {
                self->buffer_.consume(self->buffer_.size());
                self->Close(true);
                return;
            }
            std::string text = beast::buffers_to_string(self->buffer_.data());
            self->buffer_.consume(self->buffer_.size());
            self->OnFrame(text);
            // OnFrame may have closed or dropped the connection, so both flags are looked at again
            // before the next read.
            if (!self->closing_ && !self->ended_)
                self->ReadNext();
        });
    }

    // Beast allows one write at a time, which writing_ enforces. The write only points at the
    // front string; adding to the back of a deque does not move it, and the handler pops it.
    void WriteNext()
    {
        writing_ = true;
        ws_.text(true);
        ws_.async_write(asio::buffer(queue_.front()), [self = Self()](beast::error_code ec, size_t) {
            self->writing_ = false;
            if (ec)
                return self->Drop();
            self->queued_ -= qint64(self->queue_.front().size());
            self->queue_.pop_front();
            if (!self->queue_.empty())
                self->WriteNext();
            else if (self->closing_)
                self->CloseNow();
        });
    }

    void CloseNow()
    {
        // Close and the end of WriteNext can both get here; closeSent_ keeps it to one
        // async_close.
        if (ended_ || closeSent_)
            return;
        closeSent_ = true;
        ws_.async_close(closeCode_, [self = Self()](beast::error_code) { self->Drop(); });
    }

    // The end, at once: the socket closes and the session's listeners stop.
    void Drop()
    {
        // Closing the socket makes a pending read or write fail, and its handler calls Drop again;
        // ended_ lets OnClosed run just once.
        if (ended_)
            return;
        ended_ = true;
        queue_.clear();
        beast::error_code ignored;
        beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(ws_).close();
        OnClosed();
    }

    Host::Impl& server_;
    websocket::stream<Leftover<Stream>> ws_;
    beast::flat_buffer buffer_;
    std::deque<std::string> queue_;
    qint64 queued_ = 0;
    bool writing_ = false;
    // closing_ means a close is wanted, closeSent_ that its handshake has begun, ended_ that the
    // socket is closed.
    bool closing_ = false;
    bool closeSent_ = false;
    bool ended_ = false;
    websocket::close_code closeCode_ = websocket::close_code::normal;
};

// The WebSocket of a connection that asked for the upgrade. Each kind is compiled apart
// (sessions/Socket*.cpp) from the HTTP sessions (sessions/Serve*.cpp): the four were the build's
// slowest files.
void Upgrade(Host::Impl& server, PlainStream stream, beast::flat_buffer leftover, HttpRequest request);
void Upgrade(Host::Impl& server, TlsStream stream, beast::flat_buffer leftover, HttpRequest request);

// ---- HTTP ---------------------------------------------------------------------------------------

template <typename Stream>
class HttpSession final : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    HttpSession(Host::Impl& server, Stream&& stream) : server_(server), stream_(std::move(stream)) {}

    void ReadNext()
    {
        // A parser serves one message, so each request gets a new one. buffer_ is kept, as it may
        // already hold the start of the next request.
        parser_.emplace();
        parser_->body_limit(std::uint64_t(Wire::kMaxPictureBytes));
        parser_->header_limit(std::uint32_t(kMaxHeaderBytes));
        // Starts afresh for each request, so a kept-alive connection that sends nothing for 30
        // seconds ends in Shut.
        beast::get_lowest_layer(stream_).expires_after(kHttpTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

private:
    void OnRead(beast::error_code ec)
    {
        // The rest of the body is still unread and would be taken for the next request, so this
        // reply is the last on the connection.
        if (ec == http::error::body_limit)
            return Reply(Answer(http::status::payload_too_large,
                                Status::Fail(Error::InvalidData, QStringLiteral("a picture is at most 5 MB"))),
                         true);
        // A peer that hung up, a timeout and a malformed request all end here without a reply.
        if (ec)
            return Shut();
        HttpRequest request = parser_->release();
        if (websocket::is_upgrade(request)) {
            if (request.target() != Wire::kSocketPath)
                return Reply(
                    Answer(http::status::not_found, Status::Fail(Error::NotFound, QStringLiteral("no socket here"))),
                    true);
            // Stream and buffer are gone from this session afterwards, so nothing here may use
            // them again; with no read pending, the session goes away. buffer_ takes along what
            // came after the request.
            return Upgrade(server_, std::move(stream_), std::move(buffer_), std::move(request));
        }
        Handle(std::move(request));
    }

    HttpResponse Answer(http::status code, const Status& status, const QJsonObject& members = {})
    {
        QJsonObject body = members;
        body.insert(QStringLiteral("status"), Wire::Encode(status));
        HttpResponse response{code, 11};
        response.set(http::field::content_type, "application/json");
        response.body() = Wire::Frame(body).toStdString();
        return response;
    }

    // The next request is read only when this reply is written, so replies keep the order of the
    // requests. The connection stays open only if the request allowed it and last is false.
    void Reply(HttpResponse response, bool last = false)
    {
        response.keep_alive(!last && keepAlive_);
        response.prepare_payload();
        // async_write takes the message by reference; the handler's copy of the pointer keeps it
        // alive until the write is over.
        auto held = std::make_shared<HttpResponse>(std::move(response));
        http::async_write(stream_, *held, [self = this->shared_from_this(), held](beast::error_code ec, size_t) {
            if (ec || !held->keep_alive())
                return self->Shut();
            self->ReadNext();
        });
    }

    void Shut()
    {
        beast::error_code ignored;
        beast::get_lowest_layer(stream_).socket().shutdown(tcp::socket::shutdown_both, ignored);
        beast::get_lowest_layer(stream_).close();
    }

    void Handle(HttpRequest request)
    {
        keepAlive_ = request.keep_alive();
        const std::string_view target(request.target().data(), request.target().size());
        const std::string_view files(Wire::kFilesPath);
        if (target == Wire::kHealthPath && request.method() == http::verb::get)
            return Health();
        const std::string_view path = target.substr(0, target.find('?'));
        // Without a '?' path is the whole target, and skipping one more character would make
        // substr throw; the empty rest is taken instead. For /v1/verify-email?code=ab path has 16
        // characters and the query starts at 17: code=ab.
        if (LinkPages::Handles(QString::fromUtf8(path.data(), qsizetype(path.size()))))
            return LinkPage(request, path,
                            target.substr(path.size() == target.size() ? target.size() : path.size() + 1));
        if (target.substr(0, files.size()) == files) {
            // target points into the request, so the rest is copied before Upload takes the
            // request over.
            const QString rest =
                QString::fromUtf8(target.data() + files.size(), qsizetype(target.size() - files.size()));
            if (request.method() == http::verb::put)
                return Upload(rest, std::move(request));
            if (request.method() == http::verb::get)
                return Download(rest, request);
            return Reply(Answer(http::status::method_not_allowed,
                                Status::Fail(Error::InvalidData, QStringLiteral("PUT or GET a picture"))));
        }
        Reply(Answer(http::status::not_found, Status::Fail(Error::NotFound, QStringLiteral("nothing here"))));
    }

    void Health()
    {
        const DependencyCheck check = server_.hub->database->OpenOutcome();
        if (check.IsAvailable())
            return Reply(Answer(http::status::ok, Status::Ok()));
        Reply(Answer(http::status::service_unavailable,
                     Status::Fail(Error::Unavailable, DependencyStatusName(check.status))));
    }

    // The pages that the accounts' mail links open; their forms act on the accounts' thread.
    void LinkPage(const HttpRequest& request, std::string_view path, std::string_view query)
    {
        // The parser allows bodies up to a picture's size; a form's smaller limit is applied here,
        // before the copy.
        if (qsizetype(request.body().size()) > LinkPages::kMaxFormBytes)
            return Reply(Answer(http::status::payload_too_large,
                                Status::Fail(Error::InvalidData, QStringLiteral("form too large"))),
                         true);
        const auto type = request[http::field::content_type];
        // Copies throughout: the request is gone by the time the accounts' thread runs the task.
        LinkPages::Request page{
            QByteArray::fromStdString(std::string(request.method_string())),
            QString::fromUtf8(path.data(), qsizetype(path.size())), QByteArray(query.data(), qsizetype(query.size())),
            QByteArray(type.data(), qsizetype(type.size())), QByteArray::fromStdString(request.body())};
        Hub& hub = *server_.hub;
        hub.accountsThread.Post([self = this->shared_from_this(), &hub, page] {
            QString changedUid;
            const LinkPages::Actions actions{
                [&](const QString& code, const QString& password) {
                    AuthResult result = hub.accounts->ConfirmPasswordReset(code, password);
                    if (result.IsOk())
                        changedUid = result.user.uid;
                    return result;
                },
                [&](const QString& code) { return hub.accounts->ApplyEmailVerification(code); },
            };
            const LinkPages::Answer answer = LinkPages::Respond(page, actions);
            hub.SendMessages();
            // A new password ends the account's sign-ins: its open connections hear of it.
            if (!changedUid.isEmpty())
                for (const auto& connection : hub.ConnectionsOf(changedUid))
                    asio::post(connection->Strand(), [connection] { connection->CheckSignIn(); });
            // The stream may only be used from its own executor, so the answer goes back there.
            asio::post(self->stream_.get_executor(), [self, answer] {
                HttpResponse response{http::status(answer.status), 11};
                for (const auto& [name, value] : answer.headers)
                    response.set(name.toStdString(), value.toStdString());
                response.body() = answer.body.toStdString();
                self->Reply(std::move(response));
            });
        });
    }

    // Who the bearer token signs in (nobody without one), then `work` as them, on the accounts'
    // thread; the token itself goes no further.
    template <typename Work>
    void AsCaller(const HttpRequest& request, Work work)
    {
        const auto header = request[http::field::authorization];
        const std::string_view value(header.data(), header.size());
        QString token;
        // Any other scheme, or no header, leaves the token empty and the caller nobody.
        if (value.substr(0, kBearer.size()) == kBearer)
            token = QString::fromLatin1(value.data() + kBearer.size(), qsizetype(value.size() - kBearer.size()));
        Hub& hub = *server_.hub;
        hub.accountsThread.Post([&hub, token, work = std::move(work)]() mutable {
            Identity caller;
            // A token that Resume refuses also yields nobody, not an error; it is left to work to
            // turn such a caller away.
            if (!token.isEmpty()) {
                const AuthCore::Outcome who = hub.accounts->Resume(token);
                if (who.result.IsOk())
                    caller = who.identity;
            }
            hub.filesThread.Post([caller, work = std::move(work)]() mutable { work(caller); });
        });
    }

    void Upload(const QString& path, HttpRequest request)
    {
        // Both checks need no account, so a wrong body or path is answered before another thread
        // is involved.
        if (!IsJpeg(request.body()))
            return Reply(Answer(http::status::unsupported_media_type,
                                Status::Fail(Error::InvalidData, QStringLiteral("a picture is a JPEG"))));
        if (const QString reason = FileStorage::CheckPath(path); !reason.isEmpty())
            return Reply(Answer(http::status::bad_request, Status::Fail(Error::InvalidPath, reason)));
        const auto hostHeader = request[http::field::host];
        const std::string_view host(hostHeader.data(), hostHeader.size());
        // Without a usable Host header the address falls back to listen and port. With TLS and the
        // Host example.com:8443, it is the https scheme, that host, kFilesPath and then the id.
        const QString base = server_.Scheme() + QStringLiteral("://") +
                             (IsHost(host) ? QString::fromUtf8(host.data(), qsizetype(host.size()))
                                           : QStringLiteral("%1:%2").arg(server_.options.listen).arg(server_.port)) +
                             QString::fromLatin1(Wire::kFilesPath);
        auto bytes = std::make_shared<QByteArray>(QByteArray::fromStdString(request.body()));
        request.body().clear();
        AsCaller(request, [self = this->shared_from_this(), path, bytes, base](const Identity& caller) {
            const FileStore& folder = *self->server_.hub->files;
            Status stored = SignedIn(*self->server_.hub, caller);
            if (stored.IsOk())
                stored = folder.Store(caller, path, *bytes);
            QString id;
            if (stored.IsOk())
                id = folder.IdOf(path, stored);
            asio::post(self->stream_.get_executor(), [self, stored, address = base + id] {
                if (!stored.IsOk())
                    return self->Reply(self->Answer(HttpStatusOf(stored), stored));
                self->Reply(self->Answer(http::status::ok, stored, {{QStringLiteral("address"), address}}));
            });
        });
    }

    void Download(const QString& id, const HttpRequest& request)
    {
        AsCaller(request, [self = this->shared_from_this(), id](const Identity& caller) {
            const FileStore& folder = *self->server_.hub->files;
            const QString path = folder.PathOfId(id);
            // The sign-in is judged first, so a caller who is refused learns nothing about whether
            // the id exists. An empty path means that the id is unknown.
            DownloadResult read{SignedIn(*self->server_.hub, caller), {}};
            if (read.status.IsOk() && path.isEmpty())
                read.status = Status::Fail(Error::NotFound, QStringLiteral("no such picture"));
            else if (read.status.IsOk())
                read = folder.Read(caller, path);
            asio::post(self->stream_.get_executor(), [self, read] {
                if (!read.status.IsOk())
                    return self->Reply(self->Answer(HttpStatusOf(read.status), read.status));
                // Success sends the bare picture; only failures come in the JSON form of Answer.
                HttpResponse response{http::status::ok, 11};
                response.set(http::field::content_type, "image/jpeg");
                response.body() = read.bytes.toStdString();
                self->Reply(std::move(response));
            });
        });
    }

    Host::Impl& server_;
    Stream stream_;
    beast::flat_buffer buffer_;
    std::optional<http::request_parser<http::string_body>> parser_;
    bool keepAlive_ = true;
};

} // namespace Server::Sessions
