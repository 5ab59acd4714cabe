/*
 * Accepts TCP connections and serves HTTP on each through its own HttpSession. A session loops
 * through waiting, reading, handling and writing, each step starting the next from its completion
 * handler; the request goes to the service, whose answer is posted back to the connection's
 * executor. Shared pointers in the pending handlers keep a session alive, while HttpShared holds a
 * count and weak pointers for shutdown. Listen comes before Start, and BeginShutdown stops
 * accepting and tells the live sessions to finish.
 */
#include "HttpServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <charconv>
#include <optional>

namespace trundelo::server {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;

class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(tcp::socket socket, std::shared_ptr<HttpShared> shared)
      : stream_(std::move(socket)), shared_(std::move(shared)) {
    beast::error_code ec;
    const auto endpoint = stream_.socket().remote_endpoint(ec);
    remote_ = ec ? "unknown" : endpoint.address().to_string();
  }

  void Run() {
    // Cannot be part of the constructor: shared_from_this works only once a shared_ptr owns the
    // session. dispatch moves the work to the connection's executor, where the session's state is
    // used without a lock.
    net::dispatch(stream_.get_executor(), beast::bind_front_handler(&HttpSession::WaitForRequest, shared_from_this()));
  }

  // From the server's shutdown: an idle connection closes now, a busy one after its response.
  void Shutdown() {
    net::dispatch(stream_.get_executor(), [self = shared_from_this()] {
      // A session that is reading or handling goes on; Write then sees closing_ and ends the
      // connection after the reply.
      self->closing_ = true;
      if (self->state_ == State::idle) self->Close();
    });
  }

  // Runs when the last handler lets go, pairing with Opened in Accept so that the count stays
  // right.
  ~HttpSession() { shared_->Closed(this); }

 private:
  enum class State { idle, reading, handling, writing, closed };

  const ServerConfig& config() const { return shared_->config; }

  // Keep-alive wait: the idle timeout runs until the first byte of the next request.
  void WaitForRequest() {
    if (closing_) return Close();
    // A client may have sent its next request along with the last one; those bytes are already
    // here, so waiting for more could stall.
    if (buffer_.size() > 0) return ReadRequest();
    state_ = State::idle;
    stream_.expires_after(std::chrono::milliseconds(config().idleTimeoutMs));
    stream_.async_read_some(buffer_.prepare(4096), beast::bind_front_handler(&HttpSession::OnFirstBytes, shared_from_this()));
  }

  void OnFirstBytes(beast::error_code ec, std::size_t bytes) {
    if (ec) return Close();
    buffer_.commit(bytes);
    ReadRequest();
  }

  // The whole request (head and body) must arrive within the read timeout: a client that sends a
  // byte a second is cut off when it runs out.
  void ReadRequest() {
    state_ = State::reading;
    // A parser serves one message, so each request gets a new one.
    parser_.emplace();
    parser_->header_limit(static_cast<std::uint32_t>(config().maxHeaderBytes));
    parser_->body_limit(static_cast<std::uint64_t>(config().maxBodyBytes));
    stream_.expires_after(std::chrono::milliseconds(config().readTimeoutMs));
    http::async_read_header(stream_, buffer_, *parser_,
                            beast::bind_front_handler(&HttpSession::OnHeader, shared_from_this()));
  }

  // A client that asks first ("Expect: 100-continue", as curl does for larger bodies) is told to
  // go on; the body then arrives within the same read timeout.
  void OnHeader(beast::error_code ec, std::size_t bytes) {
    // Errors share the handling in OnRead, and a request without a body is already complete here.
    if (ec || parser_->is_done()) return OnRead(ec, bytes);
    const auto expect = parser_->get().find(http::field::expect);
    if (expect != parser_->get().end() && beast::iequals(expect->value(), "100-continue")) {
      static constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
      net::async_write(stream_, net::buffer(kContinue.data(), kContinue.size()),
                       [self = shared_from_this()](beast::error_code wec, std::size_t) {
                         if (wec) return self->Close();
                         self->ReadBody();
                       });
      return;
    }
    ReadBody();
  }

  void ReadBody() {
    http::async_read(stream_, buffer_, *parser_, beast::bind_front_handler(&HttpSession::OnRead, shared_from_this()));
  }

  void OnRead(beast::error_code ec, std::size_t) {
    // The client left, the time ran out or the read was cancelled: no reply is attempted.
    if (ec == http::error::end_of_stream || ec == beast::error::timeout || ec == net::error::eof ||
        ec == net::error::connection_reset || ec == net::error::operation_aborted)
      return Close();
    if (ec == http::error::body_limit) return Fail(413, "refused: request body too large");
    if (ec == http::error::header_limit) return Fail(431, "refused: request head too large");
    if (ec) return Fail(400, "refused: malformed HTTP request");
    Handle();
  }

  void Handle() {
    state_ = State::handling;
    auto& message = parser_->get();
    keepAlive_ = message.keep_alive();
    head_ = message.method() == http::verb::head;
    version_ = message.version();
    HttpRequest request;
    switch (message.method()) {
      case http::verb::get: request.method = Method::get; break;
      case http::verb::head: request.method = Method::head; break;
      case http::verb::post: request.method = Method::post; break;
      default: request.method = Method::other;
    }
    const std::string_view target(message.target().data(), message.target().size());
    const std::size_t question = target.find('?');
    request.path = target.substr(0, question);
    if (question != std::string_view::npos) request.query = target.substr(question + 1);
    request.body = message.body();
    request.remote = remote_;
    if (config().trustForwardedFor) {
      const auto forwarded = message.find("X-Forwarded-For");
      if (forwarded != message.end()) {
        std::string_view list(forwarded->value().data(), forwarded->value().size());
        // Proxies append the address they saw at the end, so the part after the last comma is
        // taken: "a, b" gives b. If it is blank or longer than 64 bytes, the socket's address
        // stays.
        const std::size_t comma = list.rfind(',');
        std::string_view last = comma == std::string_view::npos ? list : list.substr(comma + 1);
        while (!last.empty() && last.front() == ' ') last.remove_prefix(1);
        if (!last.empty() && last.size() <= 64) {
          forwarded_.assign(last);
          request.remote = forwarded_;
        }
      }
    }
    // The answer may come from a store thread: it returns to this connection's loop.
    shared_->service.Handle(request, [self = shared_from_this()](HttpResponse response) {
      net::post(self->stream_.get_executor(),
                [self, response = std::move(response)]() mutable { self->Write(std::move(response)); });
    });
  }

  // Answers a request that could not be read. The connection ends afterwards because the start of
  // a next request can no longer be found; head_ and version_ may still hold values of the
  // previous request and are reset.
  void Fail(int status, const char* text) {
    keepAlive_ = false;
    head_ = false;
    version_ = 11;
    HttpResponse response;
    response.status = status;
    response.body = text;
    Write(std::move(response));
  }

  void Write(HttpResponse response) {
    state_ = State::writing;
    auto reply = std::make_shared<http::response<http::string_body>>(static_cast<http::status>(response.status), version_);
    reply->set(http::field::server, "trundelo-server");
    reply->set(http::field::content_type, response.contentType);
    reply->set(http::field::cache_control, response.cacheControl);
    // set replaces, so a header from the service can override the ones above.
    for (const auto& [name, value] : response.headers) reply->set(name, value);
    reply->body() = std::move(response.body);
    // Writes Content-Length from the full body. Clearing the body for HEAD must come after, so
    // that the length is still the one GET would report.
    reply->prepare_payload();
    if (head_) reply->body().clear();
    reply->keep_alive(keepAlive_ && !closing_ && !shared_->shuttingDown.load());
    // Keeps the message alive while it is written and lets OnWrite read its keep-alive choice.
    reply_ = reply;
    // The read deadline may have passed while the service worked, so the write gets a new one.
    stream_.expires_after(std::chrono::milliseconds(config().readTimeoutMs));
    if (head_) {
      // The serializer refers to the reply, and the handler holds it until the header is out.
      auto serializer = std::make_shared<http::response_serializer<http::string_body>>(*reply);
      http::async_write_header(stream_, *serializer,
                               [self = shared_from_this(), serializer](beast::error_code ec, std::size_t n) {
                                 self->OnWrite(ec, n);
                               });
      return;
    }
    http::async_write(stream_, *reply, beast::bind_front_handler(&HttpSession::OnWrite, shared_from_this()));
  }

  void OnWrite(beast::error_code ec, std::size_t) {
    const bool again = reply_ && reply_->keep_alive();
    reply_.reset();
    parser_.reset();
    if (ec || !again) return Close();
    WaitForRequest();
  }

  void Close() {
    // Closing cancels pending operations, whose handlers may call Close again with an error; the
    // later call does nothing.
    if (state_ == State::closed) return;
    state_ = State::closed;
    beast::error_code ec;
    stream_.socket().shutdown(tcp::socket::shutdown_both, ec);
    stream_.close();
  }

  beast::tcp_stream stream_;
  std::shared_ptr<HttpShared> shared_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::string_body>> parser_;
  std::shared_ptr<http::response<http::string_body>> reply_;
  std::string remote_, forwarded_;
  State state_ = State::idle;
  bool keepAlive_ = true;
  bool head_ = false;
  unsigned version_ = 11;
  bool closing_ = false;
};

HttpServer::HttpServer(IoPool& loops, Service& service, const ServerConfig& config, Logger& log)
    : loops_(loops), shared_(std::make_shared<HttpShared>(service, config, log)), acceptor_(loops.First()) {}

HttpServer::~HttpServer() = default;

void HttpServer::Listen(const tcp::endpoint& endpoint) {
  acceptor_.open(endpoint.protocol());
  // Must come before bind to take effect; on POSIX systems it lets a restarted server bind while
  // old connections linger in TIME_WAIT. These calls throw on failure.
  acceptor_.set_option(net::socket_base::reuse_address(true));
  acceptor_.bind(endpoint);
  acceptor_.listen(net::socket_base::max_listen_connections);
}

// Reads the bound port back, so after listening on port 0 it gives the one the system chose.
unsigned short HttpServer::Port() const { return acceptor_.local_endpoint().port(); }

void HttpServer::Start() { Accept(); }

// Keeps one accept pending and renews it from the handler, until shutdown makes the handler return
// early. The handler holds a bare this, so the server must outlive it.
void HttpServer::Accept() {
  acceptor_.async_accept(loops_.Next(), [this](beast::error_code ec, tcp::socket socket) {
    if (shared_->shuttingDown) return;
    if (ec) {
      // Out of descriptors and the like: log, and keep accepting.
      shared_->log.Write(LogLevel::warn, "accept_failed", {{"reason", ec.message()}});
    } else if (shared_->open.load() >= static_cast<std::size_t>(shared_->config.maxConnections)) {
      // Over the cap: a short answer and the door closed, without a session.
      static const std::string busy =
          "HTTP/1.1 503 Service Unavailable\r\nContent-Type: text/plain\r\nContent-Length: 12\r\n"
          "Connection: close\r\n\r\nserver busy\n";
      // Shared so that the socket lives until the write is done. The text is static for the same
      // reason, and its Content-Length of 12 counts "server busy" and the line feed.
      auto held = std::make_shared<tcp::socket>(std::move(socket));
      net::async_write(*held, net::buffer(busy), [held](beast::error_code, std::size_t) {
        beast::error_code ignored;
        held->shutdown(tcp::socket::shutdown_both, ignored);
        held->close(ignored);
      });
    } else {
      beast::error_code ignored;
      socket.set_option(tcp::no_delay(true), ignored);
      auto session = std::make_shared<HttpSession>(std::move(socket), shared_);
      shared_->Opened(session);
      session->Run();
    }
    Accept();
  });
}

void HttpShared::Opened(const std::shared_ptr<HttpSession>& session) {
  ++open;
  std::lock_guard lock(mutex);
  sessions.emplace(session.get(), session);
}

// Called from the destructor, when a weak pointer no longer locks, hence the raw pointer as key.
void HttpShared::Closed(HttpSession* session) {
  --open;
  std::lock_guard lock(mutex);
  sessions.erase(session);
}

void HttpServer::BeginShutdown() {
  if (shared_->shuttingDown.exchange(true)) return;
  net::dispatch(acceptor_.get_executor(), [this] {
    beast::error_code ignored;
    acceptor_.close(ignored);
  });
  // Declared outside the lock: releasing the last pointer runs ~HttpSession, which calls Closed
  // and locks the same mutex.
  std::vector<std::shared_ptr<HttpSession>> live;
  {
    std::lock_guard lock(shared_->mutex);
    for (const auto& [key, weak] : shared_->sessions)
      if (auto session = weak.lock()) live.push_back(std::move(session));
  }
  for (auto& session : live) session->Shutdown();
}

tcp::endpoint ParseListenAddress(const std::string& text) {
  // The last colon, since an IPv6 host contains colons itself; such a host may come in brackets,
  // which are stripped below.
  const std::size_t colon = text.rfind(':');
  if (colon == std::string::npos || colon + 1 == text.size()) throw std::invalid_argument("--listen: expected HOST:PORT");
  std::string host = text.substr(0, colon);
  if (host.size() >= 2 && host.front() == '[' && host.back() == ']') host = host.substr(1, host.size() - 2);
  const std::string portText = text.substr(colon + 1);
  unsigned port = 0;
  const auto [end, error] = std::from_chars(portText.data(), portText.data() + portText.size(), port);
  // from_chars stops at the first non-digit, so the end test refuses 80x; 70000 parses but is over
  // the limit.
  if (error != std::errc() || end != portText.data() + portText.size() || port > 65535)
    throw std::invalid_argument("--listen: bad port '" + portText + "'");
  beast::error_code ec;
  // Only numeric addresses pass; no name is looked up. ":8080" has no host and listens on all IPv4
  // interfaces.
  const auto address = net::ip::make_address(host.empty() ? "0.0.0.0" : host, ec);
  if (ec) throw std::invalid_argument("--listen: '" + host + "' is not an IP address");
  return {address, static_cast<unsigned short>(port)};
}

}  // namespace trundelo::server
