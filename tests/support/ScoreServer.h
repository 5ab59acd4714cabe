// The real score server (trundelo-server) on a free loopback port with a throw-away store, for
// the score client's tests; and a stand-in HTTP server that answers late, for the slow case.
#pragma once

#include <gtest/gtest.h>

#include <httplib.h>
#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

namespace testing_support {

class ScoreServer {
 public:
  ScoreServer() = default;
  ~ScoreServer() { Stop(); }
  ScoreServer(const ScoreServer&) = delete;
  ScoreServer& operator=(const ScoreServer&) = delete;

  // Starts the binary and waits for /health; false when it is not built or did not come up.
  bool Start() {
#ifndef TRUNDELO_SERVER_BINARY
    return false;
#else
    for (int attempt = 0; attempt < 5 && pid_ <= 0; ++attempt) {
      port_ = FreePort();
      std::vector<std::string> args{TRUNDELO_SERVER_BINARY, "--listen", "127.0.0.1:" + std::to_string(port_), "--data",
                                    data_.Path().string(), "--threads", "1", "--store-threads", "1",
                                    "--list-cache-ms", "0", "--posts-per-minute", "6000", "--post-burst", "1000"};
      pid_ = fork();
      if (pid_ == 0) {
        const int log = open((data_.Path() / "server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
        dup2(log, STDERR_FILENO);
        dup2(log, STDOUT_FILENO);
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
      }
      if (!WaitHealthy()) Stop();
    }
    return pid_ > 0;
#endif
  }
  void Stop() {
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    waitpid(pid_, &status, 0);
    pid_ = -1;
  }

  std::string Base() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }
  int Port() const { return port_; }

  // Stores a row as a device would post it.
  bool Post(const std::string& device, const std::string& name, const std::string& avatar, long long score,
            const std::string& country = "Null") {
    httplib::Client client("127.0.0.1", port_);
    const httplib::Params form{{"table", "useTrundelo"}, {"idUser", device}, {"name", name},
                               {"avatar", avatar},     {"score", std::to_string(score)},
                               {"country", country},   {"win", "0"}, {"lose", "0"}, {"fail", "0"}};
    auto reply = client.Post("/PostScoreTrundelo.php", form);
    return reply && reply->body == "Done";
  }

  // A port nothing listens on right now.
  static int FreePort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    int port = 0;
    if (bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
        getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0)
      port = ntohs(address.sin_port);
    close(fd);
    return port;
  }

 private:
  bool WaitHealthy() {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < end) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = -1;
        return false;
      }
      httplib::Client client("127.0.0.1", port_);
      client.set_connection_timeout(0, 200'000);
      if (auto reply = client.Get("/health"); reply && reply->status == 200) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

  TempFolder data_;
  int pid_ = -1;
  int port_ = 0;
};

}  // namespace testing_support

// Skips the test when the server is not part of this build; fails it when the server is built
// and does not start.
#ifdef TRUNDELO_SERVER_BINARY
#define TRUNDELO_START_SCORE_SERVER(server) ASSERT_TRUE((server).Start()) << "trundelo-server did not start"
#else
#define TRUNDELO_START_SCORE_SERVER(server) GTEST_SKIP() << "trundelo-server is not part of this build"
#endif
