/*
 * Starts a session for an upgrade request on an unencrypted stream, handing over the stream and
 * the already buffered bytes.
 */
#include "server/sessions/Sessions.h"

namespace Server::Sessions {

void Upgrade(Host::Impl& server, PlainStream stream, beast::flat_buffer leftover, HttpRequest request)
{
    std::make_shared<Socket<PlainStream>>(server, std::move(stream), std::move(leftover))->Run(std::move(request));
}

} // namespace Server::Sessions
