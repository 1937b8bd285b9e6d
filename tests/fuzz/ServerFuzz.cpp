// What a client sends to the server, against a real server on a folder of its own. The first
// byte chooses the form: 'W' opens the socket properly and sends each further line as a text
// frame, anything else sends the bytes as they are to the port (an upgrade request, a picture, a
// page). Either way the server answers or closes within a few seconds, and goes on serving.
#include "FuzzSupport.h"

#include "server/Server.h"

#include <QTemporaryDir>

#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>

#include <chrono>
#include <string>
#include <string_view>

namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = boost::asio::ip::tcp;

namespace {

constexpr auto kAnswerWithin = std::chrono::seconds(5);
QTemporaryDir* folder = nullptr;
Server::Host* host = nullptr;

tcp::endpoint Endpoint()
{
    return {boost::asio::ip::make_address("127.0.0.1"), host->Port()};
}

// The fuzzer's own timer signals may interrupt a connect; that is no answer of the server's.
void Connect(beast::tcp_stream& stream, beast::error_code& ec)
{
    do {
        ec = {};
        if (stream.socket().is_open())
            stream.socket().close(ec);
        stream.connect(Endpoint(), ec);
    } while (ec == boost::asio::error::interrupted);
}

// The frames, then a read that needs a reply: the server has answered everything when that
// reply comes, or has closed.
void Socket(std::string_view frames)
{
    boost::asio::io_context ioc;
    websocket::stream<beast::tcp_stream> ws(ioc);
    beast::error_code ec;
    beast::get_lowest_layer(ws).expires_after(kAnswerWithin);
    Connect(beast::get_lowest_layer(ws), ec);
    if (!ec)
        ws.handshake("127.0.0.1", "/v1/socket", ec);
    if (ec)
        std::fprintf(stderr, "The server does not open its socket: %s\n", ec.message().c_str());
    FUZZ_CHECK(!ec);
    ws.text(true);
    while (!frames.empty() && !ec) {
        const size_t end = frames.find('\n');
        ws.write(boost::asio::buffer(frames.substr(0, end)), ec);
        frames = end == std::string_view::npos ? std::string_view() : frames.substr(end + 1);
    }
    if (!ec)
        ws.write(boost::asio::buffer(std::string_view(R"({"id":999999999,"op":"read","query":{"path":"Fuzz"}})")), ec);
    const auto until = std::chrono::steady_clock::now() + kAnswerWithin;
    while (!ec) {
        FUZZ_CHECK(std::chrono::steady_clock::now() < until);
        beast::flat_buffer buffer;
        beast::get_lowest_layer(ws).expires_after(kAnswerWithin);
        ws.read(buffer, ec);
        if (!ec && beast::buffers_to_string(buffer.data()).find("\"re\":999999999") != std::string::npos)
            break;
    }
    FUZZ_CHECK(ec != beast::error::timeout);
}

void Raw(std::string_view bytes)
{
    boost::asio::io_context ioc;
    beast::tcp_stream stream(ioc);
    beast::error_code ec;
    stream.expires_after(kAnswerWithin);
    Connect(stream, ec);
    FUZZ_CHECK(!ec);
    boost::asio::write(stream.socket(), boost::asio::buffer(bytes), ec);
    stream.socket().shutdown(tcp::socket::shutdown_send, ec);
    const auto until = std::chrono::steady_clock::now() + kAnswerWithin;
    char sink[4096];
    for (ec = {}; !ec;) {
        FUZZ_CHECK(std::chrono::steady_clock::now() < until);
        stream.expires_after(kAnswerWithin);
        stream.read_some(boost::asio::buffer(sink), ec);
    }
    FUZZ_CHECK(ec != beast::error::timeout);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    Fuzz::QuietCoreApplication(argc, argv);
    folder = new QTemporaryDir;
    Server::Options options;
    options.dataDir = folder->path();
    host = new Server::Host(options);
    FUZZ_CHECK(host->Start().isEmpty());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (!input.empty() && input.front() == 'W')
        Socket(input.substr(1));
    else
        Raw(input);
    // Still serving: a fresh socket is greeted.
    Socket(R"({"id":1,"op":"hello","version":1})");
    return 0;
}
