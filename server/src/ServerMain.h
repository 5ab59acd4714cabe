// The server's life: open the store and the catalogue, listen, serve until SIGTERM or SIGINT
// (SIGHUP reloads the catalogue), finish the requests in flight, stop.
#pragma once

#include "ServerConfig.h"

namespace trundelo::server {
int RunServer(const ServerConfig& config);
}
