// Helpers of the server's tests: the real binary started on loopback, raw HTTP exchanges, and a
// throw-away PostgreSQL schema when the test command provides a database.
#pragma once

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace trundelo::server::test {

// A port nothing listens on right now.
int FreePort();

struct RawReply {
  int status = 0;  // 0 when no reply came
  std::string head;
  std::string body;
};

// Sends `request` as it stands and reads until the server closes or `timeout` passes.
RawReply Exchange(int port, const std::string& request, std::chrono::milliseconds timeout = std::chrono::seconds(5));

// A form POST / a GET with one connection each.
RawReply PostForm(int port, const std::string& path, const std::string& body);
RawReply Get(int port, const std::string& target);

// A connected socket for tests that drive the bytes themselves; -1 on failure.
int Connect(int port);
// True when the peer closed the socket (read returned 0 or an error) within `timeout`.
bool ClosedWithin(int fd, std::chrono::milliseconds timeout);

// A fresh temporary folder, removed with the object.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The real trundelo-server on 127.0.0.1, its log in the data folder.
class ServerProcess {
 public:
  ServerProcess() = default;
  ~ServerProcess();
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  // Starts with --listen, --data and `extra`; waits until /health answers. False when it did not
  // come up (the log tells why).
  bool Start(const std::filesystem::path& dataDir, std::vector<std::string> extra = {}, int port = 0);
  // Sends `signal` and waits for the exit; returns the exit status (or 128 + signal).
  int Stop(int signal);
  // Sends `signal` and goes on; false when the server is not running.
  bool Signal(int signal);
  bool Running() const { return pid_ > 0; }
  int port() const { return port_; }
  std::string Log() const;

 private:
  int pid_ = -1;
  int port_ = 0;
  std::filesystem::path logPath_;
};

// The PostgreSQL database the test command started (TRUNDELO_TEST_POSTGRES), or "" when there is
// none. Under CI (the CI variable set) a missing one fails the calling test.
std::string PostgresBaseUrl();

// A schema of its own for one test, dropped at the end; Url() puts the store inside it.
class PostgresSchema {
 public:
  explicit PostgresSchema(const std::string& baseUrl);
  ~PostgresSchema();
  PostgresSchema(const PostgresSchema&) = delete;
  PostgresSchema& operator=(const PostgresSchema&) = delete;
  const std::string& Url() const { return url_; }

 private:
  std::string base_, name_, url_;
};

}  // namespace trundelo::server::test

// Skips the test when no PostgreSQL is given, outside CI; fails it under CI.
#define TRUNDELO_REQUIRE_POSTGRES(url)                                                              \
  do {                                                                                              \
    if ((url).empty()) {                                                                            \
      if (std::getenv("CI")) FAIL() << "CI is set but TRUNDELO_TEST_POSTGRES names no PostgreSQL";  \
      GTEST_SKIP() << "no PostgreSQL: set TRUNDELO_TEST_POSTGRES (scripts/test starts one)";         \
    }                                                                                               \
  } while (false)
