/*
 * Drives many client websockets on one io_context from one thread. A peer connects, upgrades and
 * then keeps one read pending, handing what arrives to onFrame, while its requests queue in out_
 * and leave one write at a time. Sockets make progress while the context runs, as it does inside
 * RunUntil and CloseAll, and their callbacks run there too. Each pending operation holds a
 * shared_ptr to its peer, so the sockets have to end and their handlers run before a peer can go.
 */
#include "Swarm.h"

#include "backend/protocol/Wire.h"

#include <QDebug>
#include <QJsonDocument>

#include <boost/asio/buffer.hpp>
#include <boost/beast/core/buffers_to_string.hpp>
#include <boost/beast/websocket.hpp>

namespace asio = boost::asio;
namespace beast = boost::beast;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

void Swarm::Peer::Open(quint16 port, std::function<void(Peer&, bool)> opened)
{
    // One deadline for the connect and the upgrade together: an upgrade that begins after 10 s has
    // 20 s left.
    beast::get_lowest_layer(ws_).expires_after(30s);
    beast::get_lowest_layer(ws_).async_connect(
        tcp::endpoint(asio::ip::address_v4::loopback(), port),
        [self = shared_from_this(), opened = std::move(opened)](beast::error_code ec) mutable {
            if (ec)
                return opened(*self, false);
            beast::error_code ignored;
            // Small requests leave at once instead of waiting for earlier data to be acknowledged;
            // failing to set this does not stop the peer.
            beast::get_lowest_layer(self->ws_).socket().set_option(tcp::no_delay(true), ignored);
            self->ws_.async_handshake("127.0.0.1", Backend::Wire::kSocketPath,
                                      [self, opened = std::move(opened)](beast::error_code ec) {
                                          // The deadline would otherwise still apply to the reads
                                          // that follow, and end a peer that is merely idle.
                                          beast::get_lowest_layer(self->ws_).expires_never();
                                          self->open_ = !ec;
                                          if (self->open_)
                                              self->ReadNext();
                                          opened(*self, self->open_);
                                      });
        });
}

qint64 Swarm::Peer::Request(QJsonObject request)
{
    // Numbers start at 1 for each peer and rise by one; SignUp counts on that to tell the reply to
    // its first request from that to its second.
    const qint64 id = next_++;
    request.insert("id", id);
    out_.push_back(Backend::Wire::Frame(request).toStdString());
    // A websocket stream takes one write at a time, so during a write the request only queues and
    // the completion handler sends it.
    if (!writing_ && open_)
        WriteNext();
    return id;
}

void Swarm::Peer::WriteNext()
{
    writing_ = true;
    ws_.text(true);
    // The buffer points into the queued string, which therefore stays at the front until the write
    // completes; adding to the back of a deque does not move it.
    ws_.async_write(asio::buffer(out_.front()), [self = shared_from_this()](beast::error_code ec, size_t) {
        self->writing_ = false;
        if (ec)
            return self->Close();
        self->out_.pop_front();
        if (!self->out_.empty() && self->open_)
            self->WriteNext();
    });
}

void Swarm::Peer::ReadNext()
{
    // The pending read keeps the peer alive even when nobody else holds it.
    ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, size_t) {
        if (ec) {
            self->Close();
            if (const FrameHandler handler = self->onFrame)
                handler(*self, {}); // the end, as an empty frame
            return;
        }
        const QJsonObject frame =
            QJsonDocument::fromJson(QByteArray::fromStdString(beast::buffers_to_string(self->buffer_.data()))).object();
        // A read appends to the buffer, so this frame has to go before the next one comes in; its
        // contents were copied out above.
        self->buffer_.consume(self->buffer_.size());
        // A copy: the handler may replace itself.
        if (const FrameHandler handler = self->onFrame)
            handler(*self, frame);
        // The handler may have closed the peer, and then no further read starts.
        if (self->open_)
            self->ReadNext();
    });
}

void Swarm::Peer::Close()
{
    // Both are asked because a peer still connecting has an open socket while open_ is false. A
    // second call does nothing.
    if (!open_ && !beast::get_lowest_layer(ws_).socket().is_open())
        return;
    open_ = false;
    out_.clear();
    beast::error_code ignored;
    // The TCP connection ends directly, without a websocket closing handshake; a pending read then
    // completes with an error.
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
}

Swarm::~Swarm()
{
    CloseAll();
}

std::shared_ptr<Swarm::Peer> Swarm::Add()
{
    peers_.push_back(std::make_shared<Peer>(ioc_));
    peers_.back()->index = int(peers_.size()) - 1;
    return peers_.back();
}

bool Swarm::RunUntil(const std::function<bool()>& done, std::chrono::milliseconds wait)
{
    // The condition is tested before the time, so one that already holds gives true even for a
    // wait of 0. Both are looked at only between slices of 5 ms.
    const auto until = std::chrono::steady_clock::now() + wait;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= until)
            return false;
        // A context that ran out of work stays stopped, and run_for would return at once without
        // this.
        ioc_.restart();
        ioc_.run_for(5ms);
    }
    return true;
}

void Swarm::CloseAll()
{
    for (const auto& peer : peers_) {
        // Cleared first, because the read that Close ends would otherwise call the handler with an
        // empty frame, when the state it refers to may be gone.
        peer->onFrame = nullptr;
        peer->Close();
    }
    // The handlers of the closed sockets run out, so that nothing holds the peers.
    ioc_.restart();
    ioc_.run_for(200ms);
    peers_.clear();
}

// All peers sign up at the same time, and each adds one to `answered` when its opening fails, its
// socket ends early or its second reply comes. The result is in the order of the replies, not of
// index, and peers that failed stay in the swarm.
std::vector<std::shared_ptr<Swarm::Peer>> Swarm::SignUp(int count, const QString& prefix)
{
    std::vector<std::shared_ptr<Peer>> made;
    int answered = 0;
    for (int i = 0; i < count; ++i) {
        auto peer = Add();
        peer->onFrame = [&made, &answered](Peer& p, const QJsonObject& frame) {
            if (frame.isEmpty()) {
                ++answered; // closed before it was signed up
                p.onFrame = nullptr;
            } else if (frame.value("re").toInteger() == 1) {
                p.Request({{"op", "auth"},
                           {"call", "CreateUser"},
                           {"email", QStringLiteral("%1@bench.example").arg(p.uid)},
                           {"password", QStringLiteral("correct-horse-battery")}});
            } else if (frame.value("re").toInteger() == 2) {
                ++answered;
                const Backend::AuthResult result = Backend::Wire::DecodeAuthResult(frame.value("result"));
                p.token = frame.value("token").toString();
                p.uid = result.user.uid;
                if (result.IsOk() && !p.token.isEmpty())
                    made.push_back(p.shared_from_this());
                else
                    qWarning().noquote() << "bench: a sign-up failed:" << result.message;
                p.onFrame = nullptr;
            }
        };
        peer->uid = QStringLiteral("%1-%2").arg(prefix).arg(i); // the address's name until the account's uid
        peer->Open(port_, [&answered](Peer& p, bool opened) {
            if (!opened)
                ++answered;
            else
                p.Request({{"op", "hello"}, {"version", Backend::Wire::kVersion}});
        });
    }
    // Longer than the 30 s that Open allows, so a connection that times out is counted within this
    // wait.
    RunUntil([&] { return answered == count; }, 60s);
    // This call's peers are the last `count`: with 10 in the swarm and a count of 3, those at 7, 8
    // and 9.
    for (size_t i = peers_.size() - size_t(count); i < peers_.size(); ++i)
        peers_[i]->onFrame = nullptr; // it held this call's state
    return made;
}

bool IsOk(const QJsonObject& frame)
{
    return Backend::Wire::DecodeStatus(frame.value("status")).IsOk();
}
