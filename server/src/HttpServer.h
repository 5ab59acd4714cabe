// HTTP/1.1 on Boost.Beast: an acceptor and one small state machine per connection, all driven by
// a few network threads. An idle or slow client costs a socket and a timer, never a thread.
#pragma once

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>

#include <atomic>
#include <memory>
#include <mutex>
#include <unordered_map>

#include "IoPool.h"
#include "Log.h"
#include "ServerConfig.h"
#include "Service.h"

namespace trundelo::server {

class HttpSession;

// What connections share with the server. Held by every connection, so that it outlives the server
// object when the network loop drops its last handlers.
struct HttpShared {
  HttpShared(Service& service_, const ServerConfig& config_, Logger& log_)
      : service(service_), config(config_), log(log_) {}
  void Opened(const std::shared_ptr<HttpSession>& session);
  void Closed(HttpSession* session);

  Service& service;
  const ServerConfig& config;
  Logger& log;
  std::atomic<std::size_t> open{0};
  std::atomic<bool> shuttingDown{false};
  std::mutex mutex;
  std::unordered_map<HttpSession*, std::weak_ptr<HttpSession>> sessions;
};

class HttpServer {
 public:
  HttpServer(IoPool& loops, Service& service, const ServerConfig& config, Logger& log);
  ~HttpServer();

  // Binds and listens; throws with the reason.
  void Listen(const boost::asio::ip::tcp::endpoint& endpoint);
  unsigned short Port() const;
  void Start();
  // Stops accepting, closes idle connections, lets requests in flight finish.
  void BeginShutdown();
  std::size_t OpenConnections() const { return shared_->open.load(); }

 private:
  void Accept();

  IoPool& loops_;
  std::shared_ptr<HttpShared> shared_;
  boost::asio::ip::tcp::acceptor acceptor_;
};

// "HOST:PORT" (an IPv6 host in brackets) to an endpoint; throws std::invalid_argument.
boost::asio::ip::tcp::endpoint ParseListenAddress(const std::string& text);

}  // namespace trundelo::server
