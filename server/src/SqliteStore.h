// The embedded store: one SQLite file.
#pragma once

#include "Store.h"

namespace trundelo::server {
std::unique_ptr<Store> OpenSqliteStore(const std::string& path, int busyTimeoutMs);
}
