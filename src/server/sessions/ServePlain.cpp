/*
 * Starts an unencrypted connection's HTTP session, kept alive by its own pending read.
 */
#include "server/sessions/Sessions.h"

namespace Server {

void Serve(Host::Impl& server, PlainStream stream)
{
    std::make_shared<Sessions::HttpSession<PlainStream>>(server, std::move(stream))->ReadNext();
}

} // namespace Server
