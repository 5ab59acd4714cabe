/*
 * Answers parsed requests: score posts, ranked lists, the daily records, the health check and the
 * leaderboard page. Handle picks the endpoint, and the handlers check form, table and limits
 * before they ask for store work; Refuse logs and answers what fails. Posts go to the
 * StoreExecutor and lists to the BoardCache, which reads through that executor and is told of
 * stored posts. An answer may be sent after its handler has returned, so the callbacks carry
 * copies and never the request's views. One mutex guards the catalogue with the day's records,
 * another the kept countries answer.
 */
#include "Service.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "Form.h"

namespace trundelo::server {
namespace {

using nlohmann::json;

HttpResponse Text(int status, std::string body) {
  HttpResponse response;
  response.status = status;
  response.body = std::move(body);
  return response;
}

HttpResponse Json(int status, const json& value) {
  HttpResponse response;
  response.status = status;
  response.contentType = "application/json";
  // By default dump throws on text that is not valid UTF-8. With replace, a bad byte in a player's
  // name becomes a replacement character and the rest of the answer still goes out.
  response.body = value.dump(-1, ' ', false, json::error_handler_t::replace);
  return response;
}

// "/a/b/GetMissions.php" gives "GetMissions.php"; a path that ends in a slash gives an empty
// segment.
std::string_view LastSegment(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Keeps a very long path from filling the log; the cut is made at a byte count.
std::string Clip(std::string_view text, std::size_t bytes = 200) { return std::string(text.substr(0, bytes)); }

constexpr const char* kGameMethods = "GET, POST";

}  // namespace

// The executor and the board cache call each other through this object. The executor is built
// first although its callback uses boards_: the callback runs for stored posts, and none can be
// queued before the constructor has ended.
Service::Service(const ServerConfig& config, Store& store, Catalogue catalogue, Logger& log)
    : config_(config),
      store_(store),
      log_(log),
      postLimiter_(config.postsPerMinute, config.postBurst),
      catalogue_(std::move(catalogue)) {
  StoreExecutor::Settings settings;
  settings.readers = config.storeThreads;
  settings.writers = config.storeWriters;
  executor_ = std::make_unique<StoreExecutor>(store_, settings, [this](const std::vector<PlayerPost>& posts) {
    for (const PlayerPost& post : posts) boards_->OnPosted(post);
  });
  boards_ = std::make_unique<BoardCache>(
      std::chrono::milliseconds(config.listCacheMs),
      [this](const BoardQuery& query, std::function<void(std::vector<BoardRow>, std::string)> done) {
        // The query is captured by value because the read may run after the cache's call has
        // returned. A null session means that none could be had, and failure then says why.
        executor_->Read([query, done = std::move(done)](StoreSession* session, const std::string& failure) {
          if (!session) return done({}, failure);
          std::vector<BoardRow> rows;
          std::string error;
          try {
            // An exception must not leave the executor's callback: it is turned into the error
            // text, and done is called either way, so that whoever waits for this list gets an
            // answer.
            rows = session->Top(query);
          } catch (const std::exception& e) {
            error = e.what();
          }
          done(std::move(rows), error);
        });
      });
}

Service::~Service() { Stop(); }

// Runs twice in a normal stop, from RunServer and again from the destructor. The destructor needs
// it before the members go: boards_ is declared after executor_ and so destroyed first, while
// stored posts still call it.
void Service::Stop() {
  if (executor_) executor_->Stop();
}

bool Service::KnownGame(const std::string& game) const {
  return std::find(config_.games.begin(), config_.games.end(), game) != config_.games.end();
}

// For requests the client has to change or send later, logged at info. Store failures are answered
// by the handlers themselves, with 503 and a warning.
void Service::Refuse(int status, std::string reason, const HttpRequest& request, Reply& reply) {
  log_.Write(LogLevel::info, "refused",
             {{"status", status}, {"path", Clip(request.path)}, {"reason", reason}, {"remote", request.remote}});
  reply(Text(status, "refused: " + reason));
}

void Service::Handle(const HttpRequest& request, Reply reply) {
  const std::string_view endpoint = LastSegment(request.path);
  // Game endpoints are told by the last segment alone, so the folder a game build puts before the
  // name does not matter. This comes before the read-only check below, as these endpoints take
  // POST.
  if (endpoint.ends_with(".php")) return HandleGame(endpoint, request, reply);
  const bool readOnly = request.method == Method::get || request.method == Method::head;
  // Only paths that exist get a 405: a POST to an unknown path falls through to the 404 at the
  // end.
  if (request.path == "/" || request.path == "/index.html" || request.path == "/health" ||
      request.path == "/api/board" || request.path == "/api/countries") {
    if (!readOnly) {
      HttpResponse response = Text(405, "refused: method not allowed");
      response.headers.emplace_back("Allow", "GET, HEAD");
      return reply(std::move(response));
    }
  }
  if (request.path == "/" || request.path == "/index.html") {
    HttpResponse page;
    page.contentType = "text/html; charset=utf-8";
    page.body = std::string(LeaderboardPage());
    page.cacheControl = "no-cache";
    // 'unsafe-inline' is needed because the page carries its CSS and script inside the HTML.
    // Images may come from other hosts, but the script can fetch data from this server only.
    page.headers.emplace_back("Content-Security-Policy",
                              "default-src 'self'; img-src http: https: data:; style-src 'self' 'unsafe-inline'; "
                              "script-src 'self' 'unsafe-inline'; connect-src 'self'; frame-ancestors 'none'");
    page.headers.emplace_back("X-Content-Type-Options", "nosniff");
    page.headers.emplace_back("Referrer-Policy", "no-referrer");
    return reply(std::move(page));
  }
  if (request.path == "/health") return HandleHealth(reply);
  if (request.path == "/api/board") return HandleBoardJson(request, reply);
  if (request.path == "/api/countries") return HandleCountriesJson(request, reply);
  reply(Text(404, "not found"));
}

void Service::HandleGame(std::string_view endpoint, const HttpRequest& request, Reply& reply) {
  // HEAD is refused here, unlike on the pages and the JSON endpoints.
  if (request.method != Method::get && request.method != Method::post) {
    HttpResponse response = Text(405, "refused: method not allowed");
    response.headers.emplace_back("Allow", kGameMethods);
    return reply(std::move(response));
  }
  // The game posts forms; a GET carries the same fields as its query.
  const std::string_view form = request.method == Method::post ? request.body : request.query;
  // The names are compared exactly, including case; another .php name ends in the 404 below.
  if (endpoint == "PostScoreTrundelo.php") return HandlePost(request, form, reply);
  if (endpoint == "GetScoreCountryTrundelo.php") return HandleList(Board::country, form, request, reply);
  if (endpoint == "GetDataMultiplayerTrundelo.php") return HandleList(Board::race, form, request, reply);
  if (endpoint == "GetScoreTrundelo.php") return HandleList(Board::world, form, request, reply);
  if (endpoint == "GetMissions.php") return HandleDaily(true, form, request, reply);
  if (endpoint == "GetChallenge.php") return HandleDaily(false, form, request, reply);
  reply(Text(404, "not found"));
}

void Service::HandlePost(const HttpRequest& request, std::string_view form, Reply& reply) {
  FormFields fields;
  PlayerPost post;
  if (auto refusal = ParseForm(form, fields)) return Refuse(400, refusal->reason, request, reply);
  if (auto refusal = ReadPost(fields, post)) return Refuse(400, refusal->reason, request, reply);
  if (!KnownGame(post.game)) return Refuse(400, "table: not a game this server keeps", request, reply);
  // Asked last, so that a malformed post or one for an unknown table does not use up the address's
  // allowance.
  if (!postLimiter_.Allow(std::string(request.remote)))
    return Refuse(429, "too many posts from this address, try again later", request, reply);
  // "Done" is sent only once the executor reports the post without a failure, not when it is
  // queued. The reply is moved into the callback, so this function must not use it afterwards.
  executor_->Post(std::move(post), [this, reply = std::move(reply)](const std::optional<std::string>& failure) {
    if (!failure) return reply(Text(200, "Done"));
    log_.Write(LogLevel::warn, "store_unavailable", {{"operation", "post"}, {"reason", *failure}});
    reply(Text(503, "store unavailable, try again later"));
  });
}

void Service::HandleList(Board board, std::string_view form, const HttpRequest& request, Reply& reply) {
  FormFields fields;
  ListRequest list;
  if (auto refusal = ParseForm(form, fields)) return Refuse(400, refusal->reason, request, reply);
  if (auto refusal = ReadList(fields, board == Board::country, list)) return Refuse(400, refusal->reason, request, reply);
  if (!KnownGame(list.game)) return Refuse(400, "table: not a game this server keeps", request, reply);
  // The limit is not part of what the cache is asked for: requests for 10 and for 50 rows of the
  // same board share one snapshot, and each cuts its own reply from it.
  boards_->Get(list.game, board, list.country,
               [this, limit = list.limit, reply = std::move(reply)](std::shared_ptr<const BoardSnapshot> snapshot,
                                                                    const std::string& failure) {
                 if (snapshot) return reply(Text(200, snapshot->Reply(limit)));
                 log_.Write(LogLevel::warn, "store_unavailable", {{"operation", "list"}, {"reason", failure}});
                 reply(Text(503, "store unavailable, try again later"));
               });
}

// Returns records that are never changed once built. A caller keeps its shared pointer and can
// read them without the lock, even if a reload or a new day replaces today_ meanwhile.
std::shared_ptr<const Service::DailyRecords> Service::Today() {
  const std::int64_t day = UtcDay(std::chrono::system_clock::now());
  std::lock_guard lock(catalogueMutex_);
  // The first request after midnight UTC builds the new records while the others wait for the
  // lock; later ones that day get the same object. After a reload today_ is null, which has the
  // same effect.
  if (!today_ || today_->day != day) {
    auto records = std::make_shared<DailyRecords>();
    records->day = day;
    records->mission = MissionRecord(catalogue_, day);
    records->challenge = ChallengeRecord(catalogue_, day);
    today_ = std::move(records);
  }
  return today_;
}

void Service::SetCatalogue(Catalogue catalogue) {
  std::lock_guard lock(catalogueMutex_);
  catalogue_ = std::move(catalogue);
  // Dropped under the same lock as the swap. Otherwise the records of the old catalogue would be
  // served until the day changes.
  today_.reset();
}

void Service::HandleDaily(bool mission, std::string_view form, const HttpRequest& request, Reply& reply) {
  FormFields fields;
  if (auto refusal = ParseForm(form, fields)) return Refuse(400, refusal->reason, request, reply);
  const std::string* table = FindField(fields, "table");
  if (!table) return Refuse(400, "table: missing", request, reply);
  // Copied in a scope of its own: Today() locks the same mutex, which is not recursive, so holding
  // it until then would deadlock.
  std::string expected;
  {
    std::lock_guard lock(catalogueMutex_);
    expected = mission ? catalogue_.missionTable : catalogue_.challengeTable;
  }
  if (*table != expected) return Refuse(400, "table: not a catalogue this server keeps", request, reply);
  const auto today = Today();
  reply(Text(200, mission ? today->mission : today->challenge));
}

void Service::HandleHealth(Reply& reply) {
  executor_->Read([this, reply = std::move(reply)](StoreSession* session, const std::string& failure) {
    std::string error = failure;
    // Having a session is not enough: Ping runs a query on it, so that a store which stopped
    // answering is reported as well. Without a session the failure text is already the error.
    if (session) {
      try {
        session->Ping();
      } catch (const std::exception& e) {
        error = e.what();
      }
    }
    if (error.empty()) return reply(Json(200, {{"status", "ok"}, {"store", store_.Kind()}}));
    log_.Write(LogLevel::warn, "store_unavailable", {{"operation", "health"}, {"reason", error}});
    reply(Json(503, {{"status", "unavailable"}, {"store", store_.Kind()}}));
  });
}

void Service::HandleBoardJson(const HttpRequest& request, Reply& reply) {
  FormFields fields;
  if (auto refusal = ParseForm(request.query, fields)) return Refuse(400, refusal->reason, request, reply);
  // Without a table field the first configured game is used. The game's own endpoints have no such
  // default.
  std::string game = config_.games.front();
  if (const std::string* table = FindField(fields, "table")) game = *table;
  if (!KnownGame(game)) return Refuse(400, "table: not a game this server keeps", request, reply);
  const std::string* which = FindField(fields, "board");
  const std::string name = which ? *which : "world";
  Board board = Board::world;
  std::string country;
  if (name == "country") {
    board = Board::country;
    // A country is required for this board alone; on the other two a country field is ignored and
    // the name stays empty.
    const std::string* code = FindField(fields, "country");
    if (!code) return Refuse(400, "country: missing", request, reply);
    if (auto refusal = CheckCountry(*code, country)) return Refuse(400, refusal->reason, request, reply);
  } else if (name == "race") {
    board = Board::race;
  } else if (name != "world") {
    return Refuse(400, "board: world, country or race", request, reply);
  }
  int limit = kMaxListLimit;
  if (const std::string* text = FindField(fields, "limit")) {
    std::int64_t value = 0;
    // ParseCount yields a refusal for text that is no count or is above the maximum. 0 passes it
    // and is refused here, as a list of no rows makes no sense.
    if (ParseCount(*text, kMaxListLimit, value) || value == 0)
      return Refuse(400, "limit: 1 to 100", request, reply);
    limit = static_cast<int>(value);
  }
  boards_->Get(game, board, country,
               [this, name, country, limit, reply = std::move(reply)](std::shared_ptr<const BoardSnapshot> snapshot,
                                                                      const std::string& failure) {
                 if (!snapshot) {
                   log_.Write(LogLevel::warn, "store_unavailable", {{"operation", "board"}, {"reason", failure}});
                   return reply(Json(503, {{"error", "store unavailable"}}));
                 }
                 json rows = json::array();
                 // A snapshot of 30 rows gives 10 for limit=10 and all 30 for limit=50.
                 const std::size_t count = std::min(snapshot->rows.size(), static_cast<std::size_t>(limit));
                 for (std::size_t i = 0; i < count; ++i) {
                   const BoardRow& row = snapshot->rows[i];
                   // The rank is the place in the list counted from 1, so two players with equal
                   // values still get different ranks.
                   rows.push_back({{"rank", i + 1}, {"name", row.name}, {"avatar", row.avatar},
                                   {"country", row.country}, {"value", row.value}, {"score", row.score}});
                 }
                 reply(Json(200, {{"board", name}, {"country", country}, {"rows", std::move(rows)}}));
               });
}

void Service::HandleCountriesJson(const HttpRequest& request, Reply& reply) {
  FormFields fields;
  if (auto refusal = ParseForm(request.query, fields)) return Refuse(400, refusal->reason, request, reply);
  std::string game = config_.games.front();
  if (const std::string* table = FindField(fields, "table")) game = *table;
  if (!KnownGame(game)) return Refuse(400, "table: not a game this server keeps", request, reply);
  {
    std::lock_guard lock(countriesMutex_);
    // One answer is kept, for the first configured game only, and for 10 seconds; other games go
    // to the store each time. New posts do not refresh it, so a count may be that much behind.
    if (!countriesJson_.empty() && std::chrono::steady_clock::now() - countriesAt_ < std::chrono::seconds(10) &&
        game == config_.games.front()) {
      HttpResponse response = Text(200, countriesJson_);
      response.contentType = "application/json";
      return reply(std::move(response));
    }
  }
  // The lock is released before the read, so requests that find the answer too old at the same
  // moment each ask the store, and the last to finish is kept.
  executor_->Read([this, game, reply = std::move(reply)](StoreSession* session, const std::string& failure) {
    std::string error = failure;
    json countries = json::array();
    if (session) {
      try {
        for (const CountryCount& count : session->Countries(game))
          countries.push_back({{"code", count.country}, {"players", count.players}});
      } catch (const std::exception& e) {
        error = e.what();
      }
    }
    if (!error.empty()) {
      log_.Write(LogLevel::warn, "store_unavailable", {{"operation", "countries"}, {"reason", error}});
      return reply(Json(503, {{"error", "store unavailable"}}));
    }
    HttpResponse response = Json(200, {{"countries", countries}});
    // Reached only without an error: a failed read neither replaces the kept answer nor renews its
    // time.
    if (game == config_.games.front()) {
      std::lock_guard lock(countriesMutex_);
      countriesJson_ = response.body;
      countriesAt_ = std::chrono::steady_clock::now();
    }
    reply(std::move(response));
  });
}

}  // namespace trundelo::server
