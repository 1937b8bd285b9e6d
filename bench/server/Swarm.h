#pragma once

#include <QJsonObject>
#include <QString>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/tcp_stream.hpp>
#include <boost/beast/websocket/stream.hpp>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <string>

// Many devices' sockets to one server, cheap enough to hold ten thousand: raw Beast streams, all
// driven by the one thread that calls Swarm::RunUntil, so that their handlers share state freely.
class Swarm {
public:
    class Peer;
    using FrameHandler = std::function<void(Peer&, const QJsonObject&)>;

    // One device's socket: requests out in order, every frame in handed to its handler.
    class Peer : public std::enable_shared_from_this<Peer> {
    public:
        explicit Peer(boost::asio::io_context& ioc) : ws_(ioc) {}

        // Connects and upgrades; `opened` hears whether it did.
        void Open(quint16 port, std::function<void(Peer&, bool)> opened);
        // Sends a request under the next number and returns that number.
        qint64 Request(QJsonObject request);
        void Close();
        bool IsOpen() const { return open_; }

        // Every frame in, then an empty one when the socket has ended.
        FrameHandler onFrame;
        // What the measurement keeps of it.
        QString uid, token;
        int index = 0;
        bool settled = false;

    private:
        void ReadNext();
        void WriteNext();

        boost::beast::websocket::stream<boost::beast::tcp_stream> ws_;
        boost::beast::flat_buffer buffer_;
        std::deque<std::string> out_;
        qint64 next_ = 1;
        bool writing_ = false;
        bool open_ = false;
    };

    explicit Swarm(quint16 port) : port_(port) {}
    ~Swarm();

    boost::asio::io_context& Context() { return ioc_; }
    quint16 Port() const { return port_; }
    std::shared_ptr<Peer> Add();
    // Runs the sockets' handlers until `done` holds; false when `wait` passed first.
    bool RunUntil(const std::function<bool()>& done, std::chrono::milliseconds wait);
    void CloseAll();

    // Signs each of `count` new peers up as an account of its own (hello, then CreateUser); the
    // peers that made it, each with its uid and token.
    std::vector<std::shared_ptr<Peer>> SignUp(int count, const QString& prefix);

private:
    boost::asio::io_context ioc_;
    quint16 port_;
    std::vector<std::shared_ptr<Peer>> peers_;
};

// The status of a reply or push: true for Ok.
bool IsOk(const QJsonObject& frame);
