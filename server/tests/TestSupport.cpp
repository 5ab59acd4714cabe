/*
 * Runs the server binary as a child process and talks to it over plain loopback sockets, so that
 * tests see the bytes a real client would. ServerProcess::Start forks, then polls /health through
 * Get until the server answers or exits; Get and PostForm build a request and hand it to Exchange,
 * which connects, sends, reads to the end and parses the reply. Temporary folders and PostgreSQL
 * schemas are tied to objects that remove them on destruction. Socket failures show as -1 or a
 * status of 0, while a folder or schema that cannot be created throws.
 */
#include "TestSupport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <libpq-fe.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace trundelo::server::test {

int FreePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port is still 0 from the initialisation, which lets the kernel choose a free one;
  // getsockname then reads back which. The socket is closed before returning, so that the server
  // can bind the number.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

int Connect(int port) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
    close(fd);
    return -1;
  }
  return fd;
}

// Data that arrives is read and dropped, since a peer may send a reply before it closes. The
// descriptor stays open and remains the caller's to close.
bool ClosedWithin(int fd, std::chrono::milliseconds timeout) {
  const auto end = std::chrono::steady_clock::now() + timeout;
  char buffer[4096];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) return false;
    pollfd p{fd, POLLIN, 0};
    // A timeout and an interrupted poll both go back to the top, where the time left decides
    // whether to go on.
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) return true;
  }
}

namespace {

RawReply ParseReply(const std::string& text) {
  RawReply reply;
  const std::size_t end = text.find("\r\n\r\n");
  // Searching backwards from position 0 tests the prefix alone. A reply cut off before its blank
  // line keeps status 0, the same as no reply.
  if (text.rfind("HTTP/1.", 0) != 0 || end == std::string::npos) return reply;
  // The code starts after the nine characters of "HTTP/1.1 ", and atoi stops at the space behind
  // it: "HTTP/1.1 200 OK" gives 200.
  reply.status = std::atoi(text.c_str() + 9);
  reply.head = text.substr(0, end);
  reply.body = text.substr(end + 4);
  return reply;
}

}  // namespace

// The end of the reply is the server's close, not its Content-Length. A request that leaves the
// connection open therefore takes the whole timeout, though what was read by then is still parsed.
RawReply Exchange(int port, const std::string& request, std::chrono::milliseconds timeout) {
  const int fd = Connect(port);
  if (fd < 0) return {};
  std::size_t sent = 0;
  while (sent < request.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE that
    // would end the test program. After a failed send the reply is still read, as the server may
    // have answered before taking the whole request.
    const ssize_t n = send(fd, request.data() + sent, request.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += static_cast<std::size_t>(n);
  }
  std::string text;
  const auto end = std::chrono::steady_clock::now() + timeout;
  char buffer[8192];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, static_cast<int>(left.count())) <= 0) continue;
    const ssize_t n = recv(fd, buffer, sizeof buffer, 0);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
  }
  close(fd);
  return ParseReply(text);
}

RawReply PostForm(int port, const std::string& path, const std::string& body) {
  return Exchange(port, "POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n"
                        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " +
                            std::to_string(body.size()) + "\r\n\r\n" + body);
}

RawReply Get(int port, const std::string& target) {
  return Exchange(port, "GET " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n\r\n");
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "trundelo-server-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X's, so `pattern` must be writable and afterwards
  // holds the real path.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code form does not throw for file system errors, which matters in a destructor.
  std::filesystem::remove_all(path_, ignored);
}

ServerProcess::~ServerProcess() {
  if (pid_ > 0) Stop(SIGKILL);
}

// False comes in two ways: the child exited, and pid_ is -1 again, or 20 seconds passed, and the
// child still runs until Stop or the destructor ends it.
bool ServerProcess::Start(const std::filesystem::path& dataDir, std::vector<std::string> extra, int port) {
  port_ = port ? port : FreePort();
  logPath_ = dataDir / ("server-" + std::to_string(port_) + ".log");
  std::vector<std::string> args{TRUNDELO_SERVER_BINARY, "--listen", "127.0.0.1:" + std::to_string(port_), "--data",
                                dataDir.string()};
  // Small pools unless the test sets its own.
  for (const char* flag : {"--threads", "--store-threads"})
    if (std::find(extra.begin(), extra.end(), flag) == extra.end()) args.insert(args.end(), {flag, "2"});
  args.insert(args.end(), extra.begin(), extra.end());
  // The folder must exist before the fork, because the child opens its log in it.
  std::filesystem::create_directories(dataDir);
  pid_ = fork();
  if (pid_ == 0) {
    // Appending keeps the earlier log when a test restarts the server with the same folder and
    // port.
    const int log = open(logPath_.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    dup2(log, STDERR_FILENO);
    dup2(log, STDOUT_FILENO);
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must stay unchanged until execv; execv
    // also needs the null entry at the end.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached when execv fails. _exit leaves the child without running the exit handlers or
    // flushing the buffers it copied from the test program.
    _exit(127);
  }
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (std::chrono::steady_clock::now() < end) {
    int status = 0;
    // This collects a child that has already exited, so its pid must be forgotten: the system may
    // give the number to another process.
    if (waitpid(pid_, &status, WNOHANG) == pid_) {
      pid_ = -1;
      return false;
    }
    // While nothing listens yet, Get returns status 0 and the loop tries again.
    if (Get(port_, "/health").status == 200) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  return false;
}

// Blocks until the child is gone, with no time limit. Death by a signal is told as a shell does:
// SIGKILL, number 9, gives 137.
int ServerProcess::Stop(int signal) {
  if (pid_ <= 0) return -1;
  kill(pid_, signal);
  int status = 0;
  waitpid(pid_, &status, 0);
  pid_ = -1;
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return 128 + WTERMSIG(status);
}

// The check on pid_ matters, since kill with -1 would signal every process the user may reach.
bool ServerProcess::Signal(int signal) { return pid_ > 0 && kill(pid_, signal) == 0; }

std::string ServerProcess::Log() const {
  std::ifstream file(logPath_);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

std::string PostgresBaseUrl() {
  const char* url = std::getenv("TRUNDELO_TEST_POSTGRES");
  // A std::string must not be built from a null pointer, which getenv returns for an unset
  // variable.
  return url ? url : "";
}

namespace {

void Run(const std::string& url, const std::string& sql) {
  PGconn* connection = PQconnectdb(url.c_str());
  if (PQstatus(connection) != CONNECTION_OK) {
    std::string reason = PQerrorMessage(connection);
    PQfinish(connection);
    throw std::runtime_error("cannot reach the test PostgreSQL: " + reason);
  }
  PGresult* result = PQexec(connection, sql.c_str());
  // PGRES_COMMAND_OK means a command without rows, so a SELECT passed here would count as a
  // failure.
  const bool ok = PQresultStatus(result) == PGRES_COMMAND_OK;
  // Copied before PQfinish, which frees the connection's message.
  std::string reason = PQerrorMessage(connection);
  PQclear(result);
  PQfinish(connection);
  if (!ok) throw std::runtime_error(sql + ": " + reason);
}

std::string UniqueName() {
  static std::atomic<int> counter{0};
  std::random_device random;
  // The process id keeps parallel test programs apart, the counter the schemas of one program, and
  // the random part helps against leftovers of earlier runs. The leading letter lets the name
  // stand unquoted in SQL.
  return "t" + std::to_string(getpid()) + "_" + std::to_string(counter++) + "_" + std::to_string(random() % 100000);
}

}  // namespace

PostgresSchema::PostgresSchema(const std::string& baseUrl) : base_(baseUrl), name_(UniqueName()) {
  Run(base_, "CREATE SCHEMA " + name_);
  // %3D is an escaped "=", so the server receives -csearch_path=<name> and unqualified tables land
  // in this schema. The base must be in URL form; one that already has a query gets "&" instead of
  // a second "?".
  url_ = base_ + (base_.find('?') == std::string::npos ? "?" : "&") + "options=-csearch_path%3D" + name_;
}

PostgresSchema::~PostgresSchema() {
  try {
    // The raised message level suppresses the notices about objects that CASCADE drops. Any
    // failure is swallowed below, as an exception leaving a destructor would end the program.
    Run(base_, "SET client_min_messages = warning; DROP SCHEMA " + name_ + " CASCADE");
  } catch (...) {
  }
}

}  // namespace trundelo::server::test
