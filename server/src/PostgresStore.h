// The store for deployments of many server processes: any PostgreSQL-wire database.
#pragma once

#include "Store.h"

namespace trundelo::server {
std::unique_ptr<Store> OpenPostgresStore(const std::string& connection);
}
