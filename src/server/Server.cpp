#include "server/Server.h"

#include "server/Connection.h"
#include "server/Hub.h"
#include "server/pages/LinkPages.h"

#include "backend/files/FileFolder.h"
#include "backend/files/PostgresFiles.h"
#include "backend/protocol/Wire.h"

#include <QDir>
#include <QMutex>
#include <QRegularExpression>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/core/buffered_read_stream.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include <chrono>
#include <future>
#include <thread>
#include <unordered_map>

namespace Server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using namespace Backend;

namespace {

constexpr auto kHttpTimeout = std::chrono::seconds(30);
constexpr qsizetype kMaxHeaderBytes = 16 * 1024;
constexpr std::string_view kBearer = "Bearer ";

using HttpRequest = http::request<http::string_body>;
using HttpResponse = http::response<http::string_body>;

http::status HttpStatusOf(const Status& status)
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

bool IsJpeg(const std::string& bytes)
{
    return bytes.size() >= 4 && uchar(bytes[0]) == 0xFF && uchar(bytes[1]) == 0xD8 && uchar(bytes[2]) == 0xFF;
}

// The Host header names where the device reached us; it goes into addresses, so only a plain
// host name or address with an optional port is taken.
bool IsHost(std::string_view host)
{
    static const QRegularExpression plain(
        QStringLiteral("^([A-Za-z0-9.-]{1,253}|\\[[0-9A-Fa-f:.]{2,45}\\])(:[0-9]{1,5})?$"));
    return plain.match(QString::fromUtf8(host.data(), qsizetype(host.size()))).hasMatch();
}

// Pictures on a shared server belong to accounts: a guest's, open to "this device" in the embedded
// form, would be open to every guest here.
Status SignedIn(const Hub& hub, const Identity& caller)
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

template <typename Next, typename Handler>
void async_teardown(beast::role_type role, Leftover<Next>& stream, Handler&& handler)
{
    using websocket::async_teardown;
    async_teardown(role, stream.next_layer(), std::forward<Handler>(handler));
}

} // namespace

// ---- The server's state ------------------------------------------------------------------------

struct Host::Impl {
    Options options;
    // Before the io context, which goes first: its last handlers may still reach them.
    std::unique_ptr<Hub> hub;
    QMutex mutex;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> open;
    std::optional<ssl::context> tls;
    asio::io_context ioc;
    tcp::acceptor acceptor{ioc};
    std::vector<std::thread> threads;
    quint16 port = 0;
    bool started = false;
    bool stopped = false;

    void Accept();
    template <typename Stream>
    void Serve(Stream stream);
    QString Scheme() const { return tls ? QStringLiteral("https") : QStringLiteral("http"); }

    void Opened(const std::shared_ptr<Connection>& c)
    {
        QMutexLocker lock(&mutex);
        open.emplace(c.get(), c);
    }
    void Closed(Connection* c)
    {
        QMutexLocker lock(&mutex);
        open.erase(c);
    }
    size_t OpenCount()
    {
        QMutexLocker lock(&mutex);
        return open.size();
    }
};

// ---- WebSocket ----------------------------------------------------------------------------------

template <typename Stream>
class Socket final : public Connection {
public:
    Socket(Host::Impl& server, Stream&& stream, beast::flat_buffer leftover)
        : Connection(*server.hub, stream.get_executor()),
          server_(server),
          ws_(std::move(stream), std::move(leftover))
    {
    }
    ~Socket() override { server_.Closed(this); }

    void Run(HttpRequest request)
    {
        auto timeouts = websocket::stream_base::timeout::suggested(beast::role_type::server);
        timeouts.idle_timeout = std::chrono::seconds(120);
        timeouts.keep_alive_pings = true;
        ws_.set_option(timeouts);
        ws_.read_message_max(size_t(Wire::kMaxFrameBytes));
        beast::get_lowest_layer(ws_).expires_never();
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
        if (queued_ > 0 && queued_ + size > server_.hub->limits.maxSendBytes) {
            qWarning().noquote() << "Server: connection closed: it does not read its replies";
            return Drop();
        }
        queued_ += size;
        queue_.push_back(std::move(frame));
        if (!writing_)
            WriteNext();
    }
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
            if (!self->closing_ && !self->ended_)
                self->ReadNext();
        });
    }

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
        if (ended_ || closeSent_)
            return;
        closeSent_ = true;
        ws_.async_close(closeCode_, [self = Self()](beast::error_code) { self->Drop(); });
    }

    // The end, at once: the socket closes and the session's listeners stop.
    void Drop()
    {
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
    bool closing_ = false;
    bool closeSent_ = false;
    bool ended_ = false;
    websocket::close_code closeCode_ = websocket::close_code::normal;
};

// ---- HTTP ---------------------------------------------------------------------------------------

template <typename Stream>
class HttpSession final : public std::enable_shared_from_this<HttpSession<Stream>> {
public:
    HttpSession(Host::Impl& server, Stream&& stream) : server_(server), stream_(std::move(stream)) {}

    void ReadNext()
    {
        parser_.emplace();
        parser_->body_limit(std::uint64_t(Wire::kMaxPictureBytes));
        parser_->header_limit(std::uint32_t(kMaxHeaderBytes));
        beast::get_lowest_layer(stream_).expires_after(kHttpTimeout);
        http::async_read(stream_, buffer_, *parser_,
                         [self = this->shared_from_this()](beast::error_code ec, size_t) { self->OnRead(ec); });
    }

private:
    void OnRead(beast::error_code ec)
    {
        if (ec == http::error::body_limit)
            return Reply(Answer(http::status::payload_too_large,
                                Status::Fail(Error::InvalidData, QStringLiteral("a picture is at most 5 MB"))),
                         true);
        if (ec)
            return Shut();
        HttpRequest request = parser_->release();
        if (websocket::is_upgrade(request)) {
            if (request.target() != Wire::kSocketPath)
                return Reply(
                    Answer(http::status::not_found, Status::Fail(Error::NotFound, QStringLiteral("no socket here"))),
                    true);
            auto socket = std::make_shared<Socket<Stream>>(server_, std::move(stream_), std::move(buffer_));
            socket->Run(std::move(request));
            return;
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

    void Reply(HttpResponse response, bool last = false)
    {
        response.keep_alive(!last && keepAlive_);
        response.prepare_payload();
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
        if (LinkPages::Handles(QString::fromUtf8(path.data(), qsizetype(path.size()))))
            return LinkPage(request, path,
                            target.substr(path.size() == target.size() ? target.size() : path.size() + 1));
        if (target.substr(0, files.size()) == files) {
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
        if (qsizetype(request.body().size()) > LinkPages::kMaxFormBytes)
            return Reply(Answer(http::status::payload_too_large,
                                Status::Fail(Error::InvalidData, QStringLiteral("form too large"))),
                         true);
        const auto type = request[http::field::content_type];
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
        if (value.substr(0, kBearer.size()) == kBearer)
            token = QString::fromLatin1(value.data() + kBearer.size(), qsizetype(value.size() - kBearer.size()));
        Hub& hub = *server_.hub;
        hub.accountsThread.Post([&hub, token, work = std::move(work)]() mutable {
            Identity caller;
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
        if (!IsJpeg(request.body()))
            return Reply(Answer(http::status::unsupported_media_type,
                                Status::Fail(Error::InvalidData, QStringLiteral("a picture is a JPEG"))));
        if (const QString reason = FileStorage::CheckPath(path); !reason.isEmpty())
            return Reply(Answer(http::status::bad_request, Status::Fail(Error::InvalidPath, reason)));
        const auto hostHeader = request[http::field::host];
        const std::string_view host(hostHeader.data(), hostHeader.size());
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
            DownloadResult read{SignedIn(*self->server_.hub, caller), {}};
            if (read.status.IsOk() && path.isEmpty())
                read.status = Status::Fail(Error::NotFound, QStringLiteral("no such picture"));
            else if (read.status.IsOk())
                read = folder.Read(caller, path);
            asio::post(self->stream_.get_executor(), [self, read] {
                if (!read.status.IsOk())
                    return self->Reply(self->Answer(HttpStatusOf(read.status), read.status));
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

// ---- Accepting ----------------------------------------------------------------------------------

template <typename Stream>
void Host::Impl::Serve(Stream stream)
{
    std::make_shared<HttpSession<Stream>>(*this, std::move(stream))->ReadNext();
}

void Host::Impl::Accept()
{
    acceptor.async_accept(asio::make_strand(ioc), [this](beast::error_code ec, tcp::socket socket) {
        if (ec == asio::error::operation_aborted || !acceptor.is_open())
            return;
        if (!ec) {
            // Replies and pushes are small frames that a device waits for: none waits for the
            // acknowledgement of the one before.
            beast::error_code ignored;
            socket.set_option(tcp::no_delay(true), ignored);
            if (tls) {
                auto stream = std::make_shared<beast::ssl_stream<beast::tcp_stream>>(std::move(socket), *tls);
                beast::get_lowest_layer(*stream).expires_after(kHttpTimeout);
                stream->async_handshake(ssl::stream_base::server, [this, stream](beast::error_code failed) {
                    if (!failed)
                        Serve(std::move(*stream));
                });
            } else {
                Serve(beast::tcp_stream(std::move(socket)));
            }
        }
        Accept();
    });
}

// ---- Server -------------------------------------------------------------------------------------

Host::Host(Options options) : d_(std::make_unique<Impl>())
{
    d_->options = std::move(options);
    if (!d_->options.clock)
        d_->options.clock = SystemClock();
}

Host::~Host()
{
    Stop();
    if (d_->hub)
        d_->hub->EndFiles(); // a start that failed late
}

quint16 Host::Port() const
{
    return d_->port;
}

QString Host::Start()
{
    Options& o = d_->options;
    if (o.dataDir.isEmpty() || !QDir().mkpath(o.dataDir))
        return QStringLiteral("cannot use the data folder \"%1\"").arg(o.dataDir);
    const QDir data(o.dataDir);
    QString database = o.database.isEmpty() ? data.absoluteFilePath(QStringLiteral("backend.db")) : o.database;
    // The store is chosen by the address: postgresql:// keeps the tree and the accounts in that
    // database, shared with the other servers on it; a file path is SQLite.
    const bool shared = database.startsWith(QLatin1String("postgresql://"));
    if (database.startsWith(QLatin1String("sqlite://")))
        database = database.mid(int(qstrlen("sqlite://")));

    if (const QString problem = o.outgoing.Check(); !problem.isEmpty())
        return problem;
    auto hub = std::make_unique<Hub>(o.clock, o.openAccessForTests);
    hub->courier = std::make_unique<Courier>(o.outgoing);
    hub->limits = {o.maxPendingRequests, o.maxListeners, o.maxSendBytes};
    Hub* h = hub.get();
    hub->database = std::make_unique<Worker>(database, 0, hub->Policy(),
                                             [h](QList<DatabaseCore::Delivery> d) { h->Deliver(std::move(d)); });
    hub->database->start();
    // A shared database that cannot be reached yet is waited for, as one that goes away later is:
    // meanwhile /health answers not ready and requests answer Unavailable, which devices try again.
    if (const DependencyCheck check = hub->database->OpenOutcome();
        !check.IsAvailable() && !(shared && check.status == DependencyStatus::DatabaseUnavailable))
        return QStringLiteral("cannot open the database: %1 %2").arg(DependencyStatusName(check.status), check.message);
    // The accounts' file is opened on their thread: a SQLite connection stays on the thread that made it.
    hub->accountsThread.start();
    std::promise<QString> opened;
    hub->accountsThread.Post(
        [h, &o, &opened, file = shared ? database : data.absoluteFilePath(QStringLiteral("accounts.db"))] {
            h->accounts = std::make_unique<AuthCore>(o.clock, MakeProviderVerifier(o.providers, o.clock));
            h->accounts->SetLinkBase(o.publicUrl);
            opened.set_value(h->accounts->Open(file));
        });
    if (const QString problem = opened.get_future().get(); !problem.isEmpty()) {
        hub->accountsThread.Post([h] { h->accounts.reset(); });
        hub->accountsThread.Finish();
        return QStringLiteral("cannot open the accounts: %1").arg(problem);
    }
    // The pictures follow the database, so that servers on one PostgreSQL serve each other's; the
    // table's connection stays on the files' thread.
    hub->tree = std::make_unique<WorkerTreeView>(*hub->database);
    if (shared)
        hub->files = std::make_unique<PostgresFiles>(database, 0, hub->Policy(), *hub->tree);
    else
        hub->files =
            std::make_unique<FileFolder>(data.absoluteFilePath(QStringLiteral("files")), 0, hub->Policy(), *hub->tree);
    hub->filesThread.start();
    std::promise<QString> prepared;
    hub->filesThread.Post([h, &prepared] { prepared.set_value(h->files->Prepare()); });
    if (const QString problem = prepared.get_future().get(); !problem.isEmpty()) {
        hub->EndFiles();
        hub->accountsThread.Post([h] { h->accounts.reset(); });
        hub->accountsThread.Finish();
        return QStringLiteral("cannot keep the pictures: %1").arg(problem);
    }
    d_->hub = std::move(hub);

    if (!o.tlsCert.isEmpty() || !o.tlsKey.isEmpty()) {
        d_->tls.emplace(ssl::context::tls_server);
        beast::error_code ec;
        d_->tls->set_options(ssl::context::default_workarounds | ssl::context::no_sslv2 | ssl::context::no_sslv3 |
                             ssl::context::no_tlsv1 | ssl::context::no_tlsv1_1);
        d_->tls->use_certificate_chain_file(o.tlsCert.toStdString(), ec);
        if (!ec)
            d_->tls->use_private_key_file(o.tlsKey.toStdString(), ssl::context::pem, ec);
        if (ec)
            return QStringLiteral("cannot use the TLS certificate and key: %1")
                .arg(QString::fromStdString(ec.message()));
    }

    beast::error_code ec;
    const auto address = asio::ip::make_address(o.listen.toStdString(), ec);
    if (ec)
        return QStringLiteral("not an address to listen on: \"%1\"").arg(o.listen);
    const tcp::endpoint endpoint(address, o.port);
    d_->acceptor.open(endpoint.protocol(), ec);
    if (!ec)
        d_->acceptor.set_option(asio::socket_base::reuse_address(true), ec);
    if (!ec)
        d_->acceptor.bind(endpoint, ec);
    if (!ec)
        d_->acceptor.listen(asio::socket_base::max_listen_connections, ec);
    if (ec)
        return QStringLiteral("cannot listen on %1:%2: %3")
            .arg(o.listen)
            .arg(o.port)
            .arg(QString::fromStdString(ec.message()));
    d_->port = d_->acceptor.local_endpoint().port();
    d_->Accept();
    for (int i = 0; i < std::max(1, o.ioThreads); ++i)
        d_->threads.emplace_back([this] { d_->ioc.run(); });
    d_->started = true;
    return {};
}

void Host::Stop()
{
    if (!d_->started || d_->stopped)
        return;
    d_->stopped = true;
    asio::post(d_->acceptor.get_executor(), [this] {
        beast::error_code ignored;
        d_->acceptor.close(ignored);
    });
    // The writes already asked for are committed and answered; then every connection closes.
    d_->hub->database->Finish();
    d_->hub->accountsThread.Post([h = d_->hub.get()] { h->accounts.reset(); });
    d_->hub->accountsThread.Finish();
    d_->hub->courier.reset(); // the texts already handed over are delivered
    {
        QMutexLocker lock(&d_->mutex);
        for (auto& [raw, weak] : d_->open)
            if (auto c = weak.lock())
                asio::post(c->Strand(), [c] { c->End(); });
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (d_->OpenCount() > 0 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    d_->ioc.stop();
    for (std::thread& t : d_->threads)
        t.join();
    d_->threads.clear();
    // Last: a connection may have asked for a file call until its end.
    d_->hub->EndFiles();
}

} // namespace Server
