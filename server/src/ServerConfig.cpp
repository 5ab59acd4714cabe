/*
 * Turns the command line and the environment into a filled ServerConfig. Options are bound to
 * config fields, which supply the defaults and receive the parsed values, and numbers outside
 * their range end the start here. What the parser cannot settle is done after it: the log level's
 * enum, a game list that must not be empty, and a thread count of 0.
 */
#include "ServerConfig.h"

#include <CLI/CLI.hpp>

#include <thread>

namespace trundelo::server {

int ParseServerConfig(int argc, char** argv, ServerConfig& config) {
  CLI::App app{"trundelo-server: the Trundelo score and mission server.\n"
               "Every flag can also be set by the environment variable named after it."};
  // Has to come before the options are added: each one copies these settings when it is created,
  // and so shows its field's initial value in --help.
  app.option_defaults()->always_capture_default();
  app.add_option("--listen", config.listen, "Address and port to listen on (HOST:PORT)")->envname("TRUNDELO_LISTEN");
  app.add_option("--data", config.dataDir, "Data folder: the SQLite file and the catalogue's copy")
      ->envname("TRUNDELO_DATA");
  app.add_option("--database", config.database,
                 "PostgreSQL connection string (postgresql://...); the SQLite file in --data when absent")
      ->envname("TRUNDELO_DATABASE")
      ->capture_default_str();
  app.add_option("--catalogue", config.catalogue,
                 "Mission and challenge catalogue (JSON); DATA/catalogue.json, written on first start, when absent")
      ->envname("TRUNDELO_CATALOGUE");
  // "--games a,b" gives two entries and replaces the default list. The first entry matters most:
  // the JSON endpoints use it when a request names no table.
  app.add_option("--games", config.games, "Values of the requests' \"table\" field this server keeps scores for")
      ->envname("TRUNDELO_GAMES")
      ->delimiter(',');
  // 0 is let through as the request for an automatic count, which is worked out after parsing.
  app.add_option("--threads", config.threads, "Network threads, each with its own event loop (0: one per hardware thread, at most 4)")
      ->envname("TRUNDELO_THREADS")
      ->check(CLI::Range(0, 256));
  app.add_option("--store-threads", config.storeThreads, "Store sessions serving reads (the connection pool)")
      ->envname("TRUNDELO_STORE_THREADS")
      ->check(CLI::Range(1, 256));
  app.add_option("--store-writers", config.storeWriters, "Store sessions committing posts (PostgreSQL; SQLite has one)")
      ->envname("TRUNDELO_STORE_WRITERS")
      ->check(CLI::Range(1, 64));
  app.add_option("--max-connections", config.maxConnections, "Open connections at most; more are answered 503")
      ->envname("TRUNDELO_MAX_CONNECTIONS")
      ->check(CLI::Range(1, 1000000));
  app.add_option("--max-header-bytes", config.maxHeaderBytes, "Largest request head")
      ->envname("TRUNDELO_MAX_HEADER_BYTES")
      ->check(CLI::Range(512, 1 << 20));
  app.add_option("--max-body-bytes", config.maxBodyBytes, "Largest request body")
      ->envname("TRUNDELO_MAX_BODY_BYTES")
      ->check(CLI::Range(64, 1 << 24));
  app.add_option("--read-timeout-ms", config.readTimeoutMs, "Time to receive a whole request, and to send a reply")
      ->envname("TRUNDELO_READ_TIMEOUT_MS")
      ->check(CLI::Range(50, 3600000));
  app.add_option("--idle-timeout-ms", config.idleTimeoutMs, "Time a kept-alive connection may wait for its next request")
      ->envname("TRUNDELO_IDLE_TIMEOUT_MS")
      ->check(CLI::Range(50, 3600000));
  app.add_option("--shutdown-grace-ms", config.shutdownGraceMs, "On SIGTERM, time given to requests in flight")
      ->envname("TRUNDELO_SHUTDOWN_GRACE_MS")
      ->check(CLI::Range(0, 3600000));
  app.add_option("--posts-per-minute", config.postsPerMinute, "Score posts per client address and minute (0: no limit)")
      ->envname("TRUNDELO_POSTS_PER_MINUTE")
      ->check(CLI::Range(0.0, 1e9));
  app.add_option("--post-burst", config.postBurst, "Posts an address may send at once before the rate applies")
      ->envname("TRUNDELO_POST_BURST")
      ->check(CLI::Range(1.0, 1e9));
  app.add_option("--list-cache-ms", config.listCacheMs,
                 "How long a ranked list is kept (a post through this process refreshes it at once)")
      ->envname("TRUNDELO_LIST_CACHE_MS")
      ->check(CLI::Range(0, 3600000));
  app.add_option("--busy-timeout-ms", config.busyTimeoutMs, "SQLite: how long to wait for a lock held elsewhere")
      ->envname("TRUNDELO_BUSY_TIMEOUT_MS")
      ->check(CLI::Range(0, 600000));
  app.add_flag("--trust-forwarded-for", config.trustForwardedFor,
               "Take the client address from X-Forwarded-For (only behind a proxy that sets it)")
      ->envname("TRUNDELO_TRUST_FORWARDED_FOR");
  // The parser fills a string, not the enum. Its "info" is what counts without a flag, whatever
  // config.logLevel held before.
  std::string level = "info";
  app.add_option("--log-level", level, "debug, info, warn or error")
      ->envname("TRUNDELO_LOG_LEVEL")
      ->check(CLI::IsMember({"debug", "info", "warn", "error"}));
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // --help arrives here as an exception too. exit() prints the help or the error and returns the
    // matching code, 0 for help.
    return app.exit(error);
  }
  // Only the four names accepted by the IsMember check can reach this call.
  ParseLogLevel(level, config.logLevel);
  // Service takes games.front() as its default game, which is undefined on an empty list.
  if (config.games.empty()) config.games.push_back("useTrundelo");
  // hardware_concurrency() may return 0 when the count is unknown, which becomes 1 thread; 2 stays
  // 2 and 16 becomes 4. The cap holds for the automatic choice only: an explicit --threads 16 is
  // kept.
  if (config.threads == 0)
    config.threads = static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
  return -1;
}

}  // namespace trundelo::server
