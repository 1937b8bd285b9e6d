#pragma once

#include "server/Hub.h"
#include "server/Server.h"

#include <QMutex>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/ssl/ssl_stream.hpp>

#include <chrono>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

namespace Server {

using PlainStream = boost::beast::tcp_stream;
using TlsStream = boost::beast::ssl_stream<boost::beast::tcp_stream>;

// How long a connection may take over its TLS handshake or an HTTP request.
inline constexpr auto kHttpTimeout = std::chrono::seconds(30);

// The server's state: what the accepting loop, the sessions and Host share.
struct Host::Impl {
    Options options;
    // Before the io context, which goes first: its last handlers may still reach them.
    std::unique_ptr<Hub> hub;
    QMutex mutex;
    std::unordered_map<Connection*, std::weak_ptr<Connection>> open;
    std::optional<boost::asio::ssl::context> tls;
    boost::asio::io_context ioc;
    boost::asio::ip::tcp::acceptor acceptor{ioc};
    std::vector<std::thread> threads;
    quint16 port = 0;
    bool started = false;
    bool stopped = false;

    void Accept();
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

// A connection from its first HTTP request on, and its WebSocket after an upgrade. The sessions
// over each kind of stream are compiled apart (sessions/Serve*.cpp): all together they were by far
// the build's slowest file.
void Serve(Host::Impl& server, PlainStream stream);
void Serve(Host::Impl& server, TlsStream stream);

} // namespace Server
