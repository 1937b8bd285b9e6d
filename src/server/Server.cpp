#include "server/Server.h"

#include "server/Connection.h"
#include "server/Hub.h"
#include "server/sessions/HostState.h"

#include "backend/files/FileFolder.h"
#include "backend/files/PostgresFiles.h"

#include <QDir>

#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core/error.hpp>

#include <future>

namespace Server {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace ssl = asio::ssl;
using tcp = asio::ip::tcp;
using namespace Backend;

// ---- Accepting ----------------------------------------------------------------------------------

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
                auto stream = std::make_shared<TlsStream>(std::move(socket), *tls);
                beast::get_lowest_layer(*stream).expires_after(kHttpTimeout);
                stream->async_handshake(ssl::stream_base::server, [this, stream](beast::error_code failed) {
                    if (!failed)
                        Serve(*this, std::move(*stream));
                });
            } else {
                Serve(*this, PlainStream(std::move(socket)));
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
