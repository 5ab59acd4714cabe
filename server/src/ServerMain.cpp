/*
 * Builds the server's parts in the order they depend on each other, runs the network loops until a
 * signal ends them, and takes everything down again. RunServer settles the address, data folder,
 * catalogue and store first, then puts the service, the loops and the HTTP server on top.
 * Lifecycle waits for signals on the first loop, where it reloads the catalogue or drains the
 * connections and stops the loops. The parts hold references to one another, so the order of the
 * local variables decides what is destroyed first.
 */
#include "ServerMain.h"

#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

#include "Catalogue.h"
#include "HttpServer.h"
#include "Log.h"
#include "Service.h"
#include "Store.h"

namespace trundelo::server {
namespace {

namespace fs = std::filesystem;
namespace net = boost::asio;

// The default catalogue is copied into the data folder once, for the operator to edit.
std::string CataloguePath(const ServerConfig& config) {
  // A path set by the operator is returned as it is; no default is written there.
  if (!config.catalogue.empty()) return config.catalogue;
  const fs::path path = fs::path(config.dataDir) / "catalogue.json";
  if (!fs::exists(path)) {
    // Written under another name and then renamed, so that a crash halfway leaves no cut-off
    // catalogue.json that the next start would take for the operator's. The inner block closes the
    // file before the rename.
    const fs::path temporary = path.string() + ".new";
    {
      std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
      const std::string_view text = DefaultCatalogueText();
      file.write(text.data(), static_cast<std::streamsize>(text.size()));
      if (!file.flush()) throw std::runtime_error(temporary.string() + ": cannot be written");
    }
    fs::rename(temporary, path);
  }
  return path.string();
}

// Must run before CataloguePath and OpenStore, which both create files in this folder. A folder
// that already exists is no error.
void PrepareDataDir(const ServerConfig& config) {
  std::error_code ec;
  fs::create_directories(config.dataDir, ec);
  if (ec) throw std::runtime_error("--data " + config.dataDir + ": " + ec.message());
}

class Lifecycle {
 public:
  Lifecycle(IoPool& loops, HttpServer& http, Service& service, const std::string& cataloguePath,
            const ServerConfig& config, Logger& log)
      : loops_(loops), http_(http), service_(service), cataloguePath_(cataloguePath), config_(config), log_(log),
        signals_(loops.First(), SIGINT, SIGTERM, SIGHUP), timer_(loops.First()) {}

  void Arm() {
    signals_.async_wait([this](const boost::system::error_code& ec, int signal) {
      // The wait was cancelled, as when the signal set is destroyed: nothing is touched or armed
      // again.
      if (ec) return;
      if (signal == SIGHUP) {
        Reload();
        // A wait delivers one signal, so it is armed again after a reload. Shutdown does not do
        // so, and a second SIGTERM changes nothing.
        return Arm();
      }
      Shutdown(signal);
    });
  }

 private:
  void Reload() {
    try {
      // LoadCatalogue throws before SetCatalogue is entered, so a bad file leaves the catalogue in
      // use untouched.
      service_.SetCatalogue(LoadCatalogue(cataloguePath_));
      log_.Write(LogLevel::info, "catalogue_reloaded", {{"file", cataloguePath_}});
    } catch (const std::exception& error) {
      log_.Write(LogLevel::error, "catalogue_refused", {{"reason", error.what()}, {"kept", "the previous catalogue"}});
    }
  }

  void Shutdown(int signal) {
    log_.Write(LogLevel::info, "stopping",
               {{"signal", signal == SIGTERM ? "SIGTERM" : "SIGINT"}, {"open_connections", http_.OpenConnections()}});
    http_.BeginShutdown();
    // The steady clock keeps the grace the same length when the system time is changed.
    deadline_ = std::chrono::steady_clock::now() + std::chrono::milliseconds(config_.shutdownGraceMs);
    WaitForConnections();
  }

  // Requests in flight finish; once every connection is closed (or the grace is over) the
  // network loop ends.
  void WaitForConnections() {
    // With a grace of 0 the deadline has passed at the first look and the loops stop at once.
    // Otherwise the count is looked at every 20 ms, about 500 times in a grace of 10000 ms.
    if (http_.OpenConnections() == 0 || std::chrono::steady_clock::now() >= deadline_) {
      if (http_.OpenConnections() > 0)
        log_.Write(LogLevel::warn, "grace_over", {{"open_connections", http_.OpenConnections()}});
      loops_.Stop();
      return;
    }
    timer_.expires_after(std::chrono::milliseconds(20));
    timer_.async_wait([this](const boost::system::error_code& ec) {
      if (!ec) WaitForConnections();
    });
  }

  IoPool& loops_;
  HttpServer& http_;
  Service& service_;
  std::string cataloguePath_;
  const ServerConfig& config_;
  Logger& log_;
  net::signal_set signals_;
  net::steady_timer timer_;
  std::chrono::steady_clock::time_point deadline_;
};

}  // namespace

int RunServer(const ServerConfig& config) {
  Logger log(config.logLevel);
  std::unique_ptr<Store> store;
  std::string cataloguePath;
  Catalogue catalogue;
  net::ip::tcp::endpoint endpoint;
  try {
    // The address is parsed first, so that a mistyped one fails before anything is created on
    // disk.
    endpoint = ParseListenAddress(config.listen);
    PrepareDataDir(config);
    cataloguePath = CataloguePath(config);
    catalogue = LoadCatalogue(cataloguePath);
    store = OpenStore(config.database, (fs::path(config.dataDir) / "scores.sqlite").string(), config.busyTimeoutMs);
  } catch (const std::exception& error) {
    log.Write(LogLevel::error, "cannot_start", {{"reason", error.what()}});
    return 1;
  }

  // The service outlives the network loop: handlers the loop still holds when it is destroyed
  // refer to it.
  Service service(config, *store, std::move(catalogue), log);
  IoPool loops(config.threads);
  HttpServer http(loops, service, config, log);
  try {
    http.Listen(endpoint);
  } catch (const std::exception& error) {
    log.Write(LogLevel::error, "cannot_listen", {{"address", config.listen}, {"reason", error.what()}});
    return 1;
  }
  Lifecycle lifecycle(loops, http, service, cataloguePath, config, log);
  lifecycle.Arm();
  http.Start();
  // The connection string may hold a password: only the store's kind is logged.
  log.Write(LogLevel::info, "listening",
            {{"address", endpoint.address().to_string()}, {"port", http.Port()}, {"store", store->Kind()},
             {"catalogue", cataloguePath}, {"threads", config.threads}});

  loops.Run();
  // Called while http still exists: queued store work ends in replies that the HTTP layer handed
  // in, and http is destroyed before service.
  service.Stop();
  log.Write(LogLevel::info, "stopped");
  return 0;
}

}  // namespace trundelo::server
