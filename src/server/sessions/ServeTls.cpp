/*
 * Starts a TLS connection's HTTP session, kept alive by its own pending read.
 */
#include "server/sessions/Sessions.h"

#include <boost/beast/ssl.hpp>

namespace Server {

void Serve(Host::Impl& server, TlsStream stream)
{
    std::make_shared<Sessions::HttpSession<TlsStream>>(server, std::move(stream))->ReadNext();
}

} // namespace Server
