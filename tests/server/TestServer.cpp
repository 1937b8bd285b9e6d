/*
 * Starts a server host inside the test process and speaks to it as a client over loopback, with
 * blocking Boost.Beast calls. On the WebSocket, a request gets the next id and goes out as one
 * text frame, and replies are read back in the order the requests were sent. Pushes that arrive
 * ahead of a reply are set aside and handed out later, oldest first. The HTTP helpers open a new
 * connection for each call and report a failed exchange as status 0 instead of an error.
 */
#include "TestServer.h"

#include "backend/protocol/Wire.h"

#include <gtest/gtest.h>

#include <QJsonDocument>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;

TestServer::TestServer(Server::Options options)
{
    // Both settings replace whatever the caller passed: the data goes into this object's temporary
    // folder, and port 0 lets the system pick a free port, which Port() reports afterwards.
    options.dataDir = dir_.path();
    options.port = 0;
    server_ = std::make_unique<Server::Host>(options);
    const QString problem = server_->Start();
    // A constructor cannot use ASSERT, which returns from the function, so a failed start is
    // recorded and the test runs on.
    EXPECT_TRUE(problem.isEmpty()) << qPrintable(problem);
}

TestServer::~TestServer()
{
    // A test may have called Stop() already, so this can be the second call on the same host. The
    // host is destroyed before the folder it keeps its data in, because dir_ is declared first.
    server_->Stop();
}

WireClient::WireClient(quint16 port, int receiveBuffer) : ws_(ioc_)
{
    // The socket is opened by hand because a receive buffer size has to be set before connecting,
    // when TCP agrees on its window scaling. With 0 the system's own size stays.
    auto& socket = beast::get_lowest_layer(ws_).socket();
    socket.open(tcp::v4());
    if (receiveBuffer > 0)
        socket.set_option(boost::asio::socket_base::receive_buffer_size(receiveBuffer));
    beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(10));
    beast::get_lowest_layer(ws_).connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
    ws_.handshake("127.0.0.1", Backend::Wire::kSocketPath);
    // Raises the largest message a read accepts to 64 MiB; a longer one makes the read fail.
    ws_.read_message_max(64 * 1024 * 1024);
}

// The text goes out as it is, without an id or a JSON check, so a test can also send frames that
// Request() would never build.
void WireClient::SendText(const std::string& text)
{
    beast::error_code ec;
    beast::get_lowest_layer(ws_).expires_after(std::chrono::seconds(10));
    ws_.text(true);
    ws_.write(boost::asio::buffer(text), ec); // a server that closed first is seen by Next()
}

qint64 WireClient::Request(QJsonObject request)
{
    // Ids count 1, 2, 3 and so on for each connection, and an "id" already in the request is
    // overwritten.
    const qint64 id = next_++;
    request.insert("id", id);
    SendText(Backend::Wire::Frame(request).toStdString());
    return id;
}

std::optional<QJsonObject> WireClient::Next(std::chrono::milliseconds wait)
{
    beast::flat_buffer buffer;
    beast::error_code ec;
    beast::get_lowest_layer(ws_).expires_after(wait);
    ws_.read(buffer, ec);
    if (ec) {
        // closeCode_ stays -1 until a read fails. It then holds the peer's close code, or 0 when
        // the connection ended without a close frame.
        closeCode_ = ec == websocket::error::closed ? int(ws_.reason().code) : 0;
        return std::nullopt;
    }
    // A frame that is not a JSON object fails the test and comes back as an empty object.
    const auto frame = QJsonDocument::fromJson(QByteArray::fromStdString(beast::buffers_to_string(buffer.data())));
    EXPECT_TRUE(frame.isObject());
    return frame.object();
}

// With several requests under way, ask for their replies in the order sent: after requests 1 and
// 2, Reply(2) first would read the reply to 1 and fail the id check. The frame is still returned
// then; a lost connection gives an empty object.
QJsonObject WireClient::Reply(qint64 id)
{
    for (;;) {
        const auto frame = Next();
        if (!frame) {
            ADD_FAILURE() << "the connection ended before the reply to " << id;
            return {};
        }
        if (frame->contains("push")) {
            pushes_.append(*frame);
            continue;
        }
        EXPECT_EQ(frame->value("re").toInteger(), id) << "replies out of order";
        return *frame;
    }
}

std::optional<QJsonObject> WireClient::NextPush()
{
    // Kept pushes came before anything still on the wire, so taking them first keeps the order of
    // arrival.
    if (!pushes_.isEmpty())
        return pushes_.takeFirst();
    const auto frame = Next();
    if (frame)
        EXPECT_TRUE(frame->contains("push"));
    return frame;
}

// Frames read on the way are dropped, pushes included, so nothing can be read from them
// afterwards.
bool WireClient::Ended(std::chrono::milliseconds wait)
{
    const auto until = std::chrono::steady_clock::now() + wait;
    while (std::chrono::steady_clock::now() < until) {
        beast::flat_buffer buffer;
        beast::error_code ec;
        beast::get_lowest_layer(ws_).expires_at(until);
        ws_.read(buffer, ec);
        if (ec == beast::error::timeout)
            return false;
        if (ec) {
            closeCode_ = ec == websocket::error::closed ? int(ws_.reason().code) : 0;
            return true;
        }
    }
    return false;
}

// The token comes beside the auth result, not inside it, and is kept for Token(), from where it
// can be passed to HttpCall() as the bearer token.
QString WireClient::SignUp(const QString& email, const QString& password)
{
    const QJsonObject hello = Call({{"op", "hello"}, {"version", Backend::Wire::kVersion}});
    EXPECT_TRUE(Backend::Wire::DecodeStatus(hello.value("status")).IsOk());
    const QJsonObject created =
        Call({{"op", "auth"}, {"call", "CreateUser"}, {"email", email}, {"password", password}});
    token_ = created.value("token").toString();
    const Backend::AuthResult result = Backend::Wire::DecodeAuthResult(created.value("result"));
    EXPECT_TRUE(result.IsOk()) << qPrintable(result.message);
    EXPECT_FALSE(token_.isEmpty());
    return result.user.uid;
}

QJsonObject HttpAnswer::Json() const
{
    // A body that is not a JSON object gives an empty object.
    return QJsonDocument::fromJson(body).object();
}

HttpAnswer HttpCall(quint16 port, const std::string& method, const std::string& target, const QByteArray& body,
                    const QString& token, const std::string& contentType)
{
    boost::asio::io_context ioc;
    beast::tcp_stream stream(ioc);
    stream.expires_after(std::chrono::seconds(10));
    stream.connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port));
    http::request<http::string_body> request{http::string_to_verb(method), target, 11};
    request.set(http::field::host, "127.0.0.1:" + std::to_string(port));
    if (!token.isEmpty())
        request.set(http::field::authorization, "Bearer " + token.toStdString());
    if (!contentType.empty())
        request.set(http::field::content_type, contentType);
    request.body() = body.toStdString();
    // Sets Content-Length from the body, so it has to come after the body is filled in.
    request.prepare_payload();
    beast::error_code ec;
    // A write error is not checked, and the read below overwrites it: a server may answer and
    // close before it has taken the whole body, and that answer still counts.
    http::write(stream, request, ec);
    beast::flat_buffer buffer;
    // A parser is used instead of a plain response because only a parser lets the body limit be
    // raised.
    http::response_parser<http::string_body> parser;
    parser.body_limit(64 * 1024 * 1024);
    http::read(stream, buffer, parser, ec);
    // Once the header is in, its status is returned even if the body broke off, with the part of
    // the body that arrived.
    if (ec && !parser.is_header_done())
        return {};
    return {int(parser.get().result_int()), QByteArray::fromStdString(parser.get().body())};
}

int HttpsHealth(quint16 port, const QString& certificate)
{
    namespace ssl = boost::asio::ssl;
    boost::asio::io_context ioc;
    ssl::context context(ssl::context::tls_client);
    // The file becomes the trust anchor for the handshake, and the system's own store is not
    // loaded. A file that cannot be read throws here instead of giving 0.
    context.load_verify_file(certificate.toStdString());
    context.set_verify_mode(ssl::verify_peer);
    beast::ssl_stream<beast::tcp_stream> stream(ioc, context);
    beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(10));
    beast::error_code ec;
    beast::get_lowest_layer(stream).connect(tcp::endpoint(boost::asio::ip::make_address("127.0.0.1"), port), ec);
    if (!ec)
        stream.handshake(ssl::stream_base::client, ec);
    if (ec)
        return 0;
    http::request<http::empty_body> request{http::verb::get, "/health", 11};
    request.set(http::field::host, "localhost");
    http::write(stream, request, ec);
    beast::flat_buffer buffer;
    http::response<http::string_body> response;
    http::read(stream, buffer, response, ec);
    return ec ? 0 : int(response.result_int());
}

QByteArray JpegBytes(qsizetype size)
{
    // The size has to be at least 4, because the first four bytes are overwritten after the fill.
    QByteArray bytes(size, 'j');
    bytes[0] = char(0xFF);
    bytes[1] = char(0xD8);
    bytes[2] = char(0xFF);
    bytes[3] = char(0xE0);
    return bytes;
}
