// A stand-in for the social network's Graph API on a loopback port: the device login (its
// replies scripted), /me, pictures, the score store with pages, app requests, and the errors the
// real service gives (an expired token is code 190). It checks the bearer token of every call.
#pragma once

#include <httplib.h>
#include <stb/stb_image_write.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Runs an HTTP server on a free loopback port that plays the Graph API out of plain public fields:
// a test fills in the profile, scores and login replies, points the game at Base(), and afterwards
// reads the counts, posted scores and paths. Requests are served on other threads, so the handlers
// that use these fields hold the public mutex, and a test must hold it too while the game runs.
// Calls for player data go through Authorised, which can also let the token expire midway, and
// lists go through Page, which splits them. CompleteDialog stands apart and calls the game's own
// return address.
class GraphDouble {
 public:
  static constexpr const char* kVersion = "v19.0";
  static constexpr const char* kToken = "EAAB-secret-token-0123456789";

  struct Score {
    std::string id;
    std::string name;
    long long score;
  };

  GraphDouble() {
    // Writing to a connection the other side has closed raises SIGPIPE, which would end the whole
    // test process; ignored, the write just fails.
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps HTTP clients that heed no_proxy from sending loopback calls to a proxy set in the
    // environment. It holds for the whole process and the children it starts.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // The routes are in place before the server thread starts, so no request can meet a
    // half-filled table.
    Routes();
    // Binding here and listening on the thread makes port_ known before anyone can ask for Base().
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~GraphDouble() {
    // stop() makes listen_after_bind return, without which the join would wait forever.
    server_.stop();
    thread_.join();
  }
  GraphDouble(const GraphDouble&) = delete;
  GraphDouble& operator=(const GraphDouble&) = delete;

  // Ends in a slash, so what is appended starts without one, as kVersion does in Page.
  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Port() const { return port_; }

  // What the double holds and answers; lock() before changing it while the game runs.
  std::mutex mutex;
  std::deque<std::string> loginStatusReplies;  // each poll takes the front; empty: pending
  // The login_status route accepts only the code DEVCODE, so a test that changes this reply has to
  // keep it for polling to work.
  std::string deviceLoginReply = R"({"code":"DEVCODE","user_code":"WXYZ-1234","verification_uri":"https://www.facebook.com/device","expires_in":420,"interval":5})";
  std::string firstName = "Ana";
  std::string userId = "1001";
  std::vector<Score> ownScores;
  std::vector<Score> friendScores;
  std::vector<Score> appRequests;  // requests received: the sender as the user, the score unused
  // Small on purpose of paging: three entries already make two pages.
  std::size_t pageSize = 2;
  std::string foreignNextLink;  // when set, the last page links here instead of ending
  bool tokenExpired = false;
  // With 2, two authorised calls are answered and the third is refused, as are those after it. -1
  // sets no limit.
  int callsBeforeExpiry = -1;  // >= 0: the token expires after that many more authorised calls
  std::vector<std::string> postedScores;
  int loginPolls = 0;
  int picturesServed = 0;
  std::vector<std::string> paths;  // every path asked for, with its query

  static std::string Png(int width, int height) {
    std::vector<unsigned char> pixels(static_cast<std::size_t>(width * height * 4), 200);
    std::string png;
    // The lambda captures nothing, so it converts to the plain function pointer stb wants; the
    // string to fill travels as the context argument.
    auto append = [](void* context, void* data, int size) {
      static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
    };
    // The last argument is the length of a row in bytes, four for each pixel.
    stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4);
    return png;
  }

  // The subcode belongs inside the error object, so the braces are closed last. The message goes
  // in unescaped and must not hold quotes or backslashes.
  static std::string Error(int code, const std::string& message, int subcode = 0) {
    std::string reply = R"({"error":{"message":")" + message + R"(","type":"OAuthException","code":)" +
                        std::to_string(code);
    if (subcode != 0) reply += R"(,"error_subcode":)" + std::to_string(subcode);
    return reply + "}}";
  }
  // Pending, SlowDown and Expired share code 31, so a client has to look at the subcode to tell
  // waiting from giving up.
  static std::string Pending() { return Error(31, "User has not yet authorized your application", 1349174); }
  static std::string SlowDown() { return Error(31, "You are polling too frequently", 1349172); }
  static std::string Expired() { return Error(31, "This request requires the user to take a pending action", 1349152); }
  // Hands out the same token that Authorised asks for, so a scripted login leads to calls that are
  // accepted.
  static std::string Granted() { return std::string(R"({"access_token":")") + kToken + R"(","expires_in":5183944})"; }

 private:
  std::string Path(const char* tail) const { return std::string("/") + kVersion + tail; }

  // False (with the error written) when the call lacks the token or the token has expired.
  bool Authorised(const httplib::Request& request, httplib::Response& response) {
    const std::string expected = std::string("Bearer ") + kToken;
    // Checked before the countdown, so a call with a wrong token does not use up
    // callsBeforeExpiry. The caller must already hold the mutex, as this method changes shared
    // fields.
    if (request.get_header_value("Authorization") != expected) {
      response.status = 400;
      response.set_content(Error(190, "Invalid OAuth access token."), "application/json");
      return false;
    }
    // Tested before counting down, or the call that brings the counter to 0 would itself be
    // refused. The counter stays at 0, so clearing tokenExpired alone does not bring the token
    // back.
    if (callsBeforeExpiry == 0) tokenExpired = true;
    if (callsBeforeExpiry > 0) --callsBeforeExpiry;
    if (tokenExpired) {
      response.status = 400;
      response.set_content(Error(190, "Error validating access token: Session has expired"), "application/json");
      return false;
    }
    return true;
  }

  static std::string ScoreJson(const Score& score) {
    return R"({"score":)" + std::to_string(score.score) + R"(,"user":{"id":")" + score.id + R"(","name":")" + score.name +
           R"("}})";
  }

  std::string Page(const std::vector<Score>& scores, std::size_t from, const std::string& route) {
    std::string data;
    // With five entries and a pageSize of 2 the pages start at 0, 2 and 4; for the last, min(5, 6)
    // gives 5. A start beyond the list yields an empty page.
    const std::size_t end = std::min(scores.size(), from + pageSize);
    for (std::size_t i = from; i < end; ++i) data += (data.empty() ? "" : ",") + ScoreJson(scores[i]);
    std::string reply = R"({"data":[)" + data + "]";
    // While entries remain, the link is a full address carrying the index of the next one. A last
    // page without foreignNextLink has no paging part, which is how a client sees the end.
    if (end < scores.size())
      reply += R"(,"paging":{"next":")" + Base() + kVersion + route + "?after=" + std::to_string(end) + R"("})";
    else if (!foreignNextLink.empty())
      reply += R"(,"paging":{"next":")" + foreignNextLink + R"("})";
    return reply + "}";
  }

  void Routes() {
    // The logger runs after the handler has returned and let go of the mutex, so taking it again
    // here cannot deadlock.
    server_.set_logger([this](const httplib::Request& request, const httplib::Response&) {
      std::lock_guard lock(mutex);
      paths.push_back(request.path);
    });
    // The two login routes ask for no bearer token, since the player gets one only at their end.
    server_.Post(Path("/device/login"), [this](const httplib::Request&, httplib::Response& response) {
      std::lock_guard lock(mutex);
      response.set_content(deviceLoginReply, "application/json");
    });
    server_.Post(Path("/device/login_status"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      ++loginPolls;
      // Pending is the answer whenever nothing is scripted, so a test lists only the replies it
      // cares about. A wrong code gets its error without using up a scripted reply.
      std::string reply = Pending();
      if (request.get_param_value("code") != "DEVCODE") reply = Error(100, "Invalid code");
      else if (!loginStatusReplies.empty()) {
        reply = loginStatusReplies.front();
        loginStatusReplies.pop_front();
      }
      // The status is derived from the text, so scripted errors are sent with 400 without the test
      // having to say so.
      if (reply.find("\"error\"") != std::string::npos) response.status = 400;
      response.set_content(reply, "application/json");
    });
    server_.Get(Path("/me"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      if (!Authorised(request, response)) return;
      response.set_content(R"({"id":")" + userId + R"(","first_name":")" + firstName + R"("})", "application/json");
    });
    server_.Get(Path("/me/permissions"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      if (!Authorised(request, response)) return;
      response.set_content(R"({"data":[{"permission":"public_profile","status":"granted"}]})", "application/json");
    });
    // Matches both the player's own picture and that of any numeric id; the picture sent is the
    // same.
    server_.Get(Path(R"(/(me|\d+)/picture)"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      if (!Authorised(request, response)) return;
      ++picturesServed;
      response.set_content(Png(128, 128), "image/png");
    });
    server_.Get(Path(R"(/(\d+)/scores)"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      if (!Authorised(request, response)) return;
      response.set_content(Page(ownScores, 0, "/" + userId + "/scores"), "application/json");
    });
    server_.Get(Path("/app/scores"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      if (!Authorised(request, response)) return;
      // `after` is the index Page wrote into the link; a request without it gets the first page.
      const std::size_t from = request.has_param("after") ? std::stoul(request.get_param_value("after")) : 0;
      response.set_content(Page(friendScores, from, "/app/scores"), "application/json");
    });
    server_.Get(Path("/me/apprequests"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      if (!Authorised(request, response)) return;
      const std::size_t from = request.has_param("after") ? std::stoul(request.get_param_value("after")) : 0;
      response.set_content(Page(appRequests, from, "/me/apprequests"), "application/json");
    });
    server_.Post(Path("/me/scores"), [this](const httplib::Request& request, httplib::Response& response) {
      std::lock_guard lock(mutex);
      if (!Authorised(request, response)) return;
      // Kept as the text received, not as a number, so a test sees exactly what was posted.
      postedScores.push_back(request.get_param_value("score"));
      response.set_content(R"({"success":true})", "application/json");
    });
    // Touches no shared field, so it needs neither the lock nor the object.
    server_.Post(Path(R"(/\d+/activities)"), [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"success":true})", "application/json");
    });
  }

  httplib::Server server_;
  std::thread thread_;
  int port_ = 0;
};

// Plays the browser: follows the dialog's return address (its redirect_uri) with `query` added,
// as the social network does when the player completes the dialog. Returns the HTTP status.
inline int CompleteDialog(const std::string& dialogUrl, const std::string& query) {
  const std::string key = "redirect_uri=";
  const std::size_t at = dialogUrl.find(key);
  // 0 is no HTTP status, so it can stand for a missing redirect_uri here and for a missing reply
  // at the end.
  if (at == std::string::npos) return 0;
  const std::size_t end = dialogUrl.find('&', at);
  // The value runs to the next parameter, or to the end of the address when redirect_uri is the
  // last one.
  const std::string encoded = dialogUrl.substr(at + key.size(), end == std::string::npos ? std::string::npos : end - at - key.size());
  // The address was percent-encoded to fit into a parameter, so it is decoded before being cut up;
  // false leaves a plus sign as it is.
  const std::string redirect = httplib::detail::decode_url(encoded, false);
  // http://127.0.0.1:PORT/return?state=...
  const std::size_t hostStart = redirect.find("//") + 2;
  const std::size_t pathStart = redirect.find('/', hostStart);
  const std::string hostPort = redirect.substr(hostStart, pathStart - hostStart);
  const int port = std::stoi(hostPort.substr(hostPort.find(':') + 1));
  httplib::Client client("127.0.0.1", port);
  // The return address already has a query of its own, so more is added with '&', not '?'.
  auto reply = client.Get(redirect.substr(pathStart) + (query.empty() ? "" : "&" + query));
  return reply ? reply->status : 0;
}

}  // namespace testing_support
