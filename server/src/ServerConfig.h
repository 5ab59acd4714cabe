// Everything an operator sets, by flag or environment variable (see --help).
#pragma once

#include <string>
#include <vector>

#include "Log.h"

namespace trundelo::server {

struct ServerConfig {
  std::string listen = "127.0.0.1:8080";
  std::string dataDir = "trundelo-data";
  std::string database;   // PostgreSQL connection string; SQLite in dataDir when empty
  std::string catalogue;  // dataDir/catalogue.json when empty (written there on first start)
  std::vector<std::string> games{"useTrundelo"};
  int threads = 0;       // network threads; 0 = one per hardware thread, at most 4
  int storeThreads = 4;  // store sessions for reads (the connection pool), plus the writers
  int storeWriters = 1;  // PostgreSQL only (SQLite always has one): one writer makes the largest batches
  int maxConnections = 10000;
  int maxHeaderBytes = 8192;
  int maxBodyBytes = 8192;
  int readTimeoutMs = 10000;
  int idleTimeoutMs = 30000;
  int shutdownGraceMs = 10000;
  double postsPerMinute = 60;  // per client address; 0 = no limit
  double postBurst = 20;
  int listCacheMs = 1000;
  int busyTimeoutMs = 1000;  // SQLite: how long a post waits for a lock held elsewhere
  bool trustForwardedFor = false;
  LogLevel logLevel = LogLevel::info;
};

// Reads flags and TRUNDELO_* environment variables. Returns the exit code when the program should
// stop (after --help or a bad flag), or -1 to go on.
int ParseServerConfig(int argc, char** argv, ServerConfig& config);

}  // namespace trundelo::server
