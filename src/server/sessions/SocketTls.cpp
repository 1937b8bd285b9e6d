/*
 * Does the same for an encrypted stream; the two Beast SSL headers supply the TLS support that
 * this socket type needs.
 */
#include "server/sessions/Sessions.h"

#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket/ssl.hpp>

namespace Server::Sessions {

void Upgrade(Host::Impl& server, TlsStream stream, beast::flat_buffer leftover, HttpRequest request)
{
    std::make_shared<Socket<TlsStream>>(server, std::move(stream), std::move(leftover))->Run(std::move(request));
}

} // namespace Server::Sessions
