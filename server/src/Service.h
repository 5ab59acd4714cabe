// What the server answers, apart from the wire: the game's six endpoints, the leaderboard page and
// its data, the health check. The HTTP layer hands in a parsed request and gets the response
// through a callback, at once (kept lists, the daily records, refusals) or from a store thread.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "BoardCache.h"
#include "Catalogue.h"
#include "Log.h"
#include "RateLimiter.h"
#include "ServerConfig.h"
#include "Store.h"
#include "StoreExecutor.h"

namespace trundelo::server {

enum class Method { get, head, post, other };

struct HttpRequest {
  Method method = Method::get;
  std::string_view path;
  std::string_view query;
  std::string_view body;
  std::string_view remote;  // the client's address (or the forwarded one, when trusted)
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "text/plain; charset=utf-8";
  std::string body;
  std::string cacheControl = "no-store";
  std::vector<std::pair<std::string, std::string>> headers;  // further headers (Allow, CSP ...)
};

using Reply = std::function<void(HttpResponse)>;

class Service {
 public:
  Service(const ServerConfig& config, Store& store, Catalogue catalogue, Logger& log);
  ~Service();

  void Handle(const HttpRequest& request, Reply reply);

  // Takes a new catalogue (a reload); the records of the day are built again.
  void SetCatalogue(Catalogue catalogue);
  // Finishes the store work already queued.
  void Stop();

 private:
  struct DailyRecords {
    std::int64_t day = -1;
    std::string mission, challenge;
  };

  void HandleGame(std::string_view endpoint, const HttpRequest& request, Reply& reply);
  void HandlePost(const HttpRequest& request, std::string_view form, Reply& reply);
  void HandleList(Board board, std::string_view form, const HttpRequest& request, Reply& reply);
  void HandleDaily(bool mission, std::string_view form, const HttpRequest& request, Reply& reply);
  void HandleHealth(Reply& reply);
  void HandleBoardJson(const HttpRequest& request, Reply& reply);
  void HandleCountriesJson(const HttpRequest& request, Reply& reply);
  void Refuse(int status, std::string reason, const HttpRequest& request, Reply& reply);
  std::shared_ptr<const DailyRecords> Today();
  bool KnownGame(const std::string& game) const;

  const ServerConfig& config_;
  Store& store_;
  Logger& log_;
  RateLimiter postLimiter_;
  std::unique_ptr<StoreExecutor> executor_;
  std::unique_ptr<BoardCache> boards_;

  std::mutex catalogueMutex_;
  Catalogue catalogue_;
  std::shared_ptr<const DailyRecords> today_;

  std::mutex countriesMutex_;
  std::string countriesJson_;
  std::chrono::steady_clock::time_point countriesAt_{};
};

// The leaderboard page (HTML with its CSS and script).
std::string_view LeaderboardPage();

}  // namespace trundelo::server
