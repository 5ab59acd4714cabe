// Web requests for the game: started from game code, run by a worker thread (curl's set-up and
// the form's escaping, the transfers, the gzip inflation, the decoding of pictures) and handed
// to the game once per frame by Poll, which only moves finished replies. Nothing here ever
// blocks or costs the calling thread a frame.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/Routine.h"

namespace platform {

// What the reply is meant to be: plain text, or a picture decoded once the transfer completes.
enum class WebReplyKind { text, picture };

// A decoded picture, 4 bytes per pixel (red, green, blue, alpha), rows top to bottom.
struct WebPicture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

// Form fields sent as application/x-www-form-urlencoded, in the order they were added.
class WebForm {
 public:
  WebForm& Add(std::string name, std::string value);
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

// The game's handle on one request. Read it from the thread that polls the WebClient.
class WebRequest {
 public:
  const std::string& Url() const { return url_; }
  WebReplyKind Kind() const { return kind_; }

  // Cheap enough to test every frame.
  bool IsDone() const { return done_; }
  // Done and failed: no connection, a timeout, an oversized reply, HTTP status >= 400 or a
  // picture that does not decode.
  bool HasError() const { return !error_.empty(); }
  // Why the request failed; empty while running and after success.
  const std::string& Error() const { return error_; }
  // The reply body. Kept for HTTP error replies; empty when no complete reply arrived.
  const std::string& Text() const { return text_; }
  // The HTTP status of the last reply (after redirects); 0 when none arrived.
  int StatusCode() const { return statusCode_; }
  // The decoded picture of a picture reply; null until it decoded successfully.
  const WebPicture* Picture() const { return picture_.get(); }

 private:
  friend class WebClient;
  WebRequest(std::string url, WebReplyKind kind) : url_(std::move(url)), kind_(kind) {}

  std::string url_;
  WebReplyKind kind_;
  bool done_ = false;
  int statusCode_ = 0;
  std::string error_;
  std::string text_;
  std::unique_ptr<WebPicture> picture_;
};

struct WebClientSettings {
  std::chrono::milliseconds connectTimeout{30'000};
  // Upper bound for a whole transfer, so a server that stops answering cannot keep a request
  // open forever. Slow replies well inside it still succeed.
  std::chrono::milliseconds totalTimeout{60'000};
  std::size_t maxReplyBytes = 16 * 1024 * 1024;
  // Pictures with more pixels are refused before decoding.
  std::size_t maxPicturePixels = 4096 * 4096;
  int maxRedirects = 5;
  // PEM file of the certificate authorities HTTPS servers are checked against; empty uses the
  // system store. Peer and host name are always verified.
  std::string caBundle;
  std::string userAgent = "Trundelo";
};

// Runs any number of transfers at once on libcurl's multi interface. Requests are never
// cancelled: a request whose handle the game dropped still runs to its end, then is released.
class WebClient : public EngineSystem {
 public:
  WebClient();
  explicit WebClient(WebClientSettings settings);
  // Abandons transfers still running; their handles report an error.
  ~WebClient();
  WebClient(const WebClient&) = delete;
  WebClient& operator=(const WebClient&) = delete;

  // `authorization`, when not empty, is sent as the Authorization header (a credential that must
  // never be part of an address, which may be logged).
  std::shared_ptr<WebRequest> Get(std::string url, WebReplyKind kind = WebReplyKind::text,
                                  std::string_view authorization = {});
  std::shared_ptr<WebRequest> PostForm(std::string url, const WebForm& form,
                                       WebReplyKind kind = WebReplyKind::text, std::string_view authorization = {});

  // Once per frame: marks done the requests whose replies the worker has finished (received,
  // inflated and, for pictures, decoded). Waits for nothing and decodes nothing; allocates
  // nothing on frames where no transfer completes.
  void Poll();
  // Whether the worker holds finished replies the next Poll will hand over (any thread).
  bool HasFinishedReplies() const;
  // As an engine system it polls before the frame's updates.
  void OnPhase(EnginePhase phase, float) override {
    if (phase == EnginePhase::beforeUpdate) Poll();
  }

  // Transfers started and not yet completed (including those whose handles were dropped).
  std::size_t PendingCount() const;
  // Replies handed to their requests so far (each one's handling is an event, not steady play).
  std::uint64_t RepliesDelivered() const { return delivered_; }

  const WebClientSettings& Settings() const { return settings_; }
  // Applies to requests started from now on.
  void SetSettings(WebClientSettings settings) { settings_ = std::move(settings); }

 private:
  struct Transfer;
  struct Reply;
  struct Worker;

  std::shared_ptr<WebRequest> Start(std::string url, WebReplyKind kind, const WebForm* form,
                                    std::string_view authorization);
  // A transfer handed back by the worker, or a new one.
  std::unique_ptr<Transfer> SpareTransfer();
  static void LogFailure(const WebRequest& request);

  WebClientSettings settings_;
  std::unique_ptr<Worker> worker_;
  std::uint64_t nextId_ = 1;
  // The requests whose transfers run, by transfer id (main thread only).
  std::vector<std::pair<std::uint64_t, std::shared_ptr<WebRequest>>> pending_;
  std::uint64_t delivered_ = 0;
  std::vector<Reply> taken_;  // replies moved out of the worker, reused every frame
  std::vector<std::unique_ptr<Transfer>> spare_;  // finished transfers, to be filled again
};

// Waits in a routine until the request is done; a request already done does not wait. The
// routine keeps the request in a named local across the wait (the awaiter only points to it,
// see WaitUntil for why awaiters own nothing):
//   auto request = web.Get(url);
//   co_await WaitForRequest{request};
class WaitForRequest {
 public:
  explicit WaitForRequest(const std::shared_ptr<WebRequest>& request) : request_(request.get()) {}
  explicit WaitForRequest(std::shared_ptr<WebRequest>&&) = delete;  // would dangle

  bool await_ready() const noexcept { return !request_ || request_->IsDone(); }
  void await_suspend(Routine::Handle h) const {
    detail::SetWait(h.promise(), RoutineWait::Kind::condition, 0.0,
                    [r = request_] { return r->IsDone(); });
  }
  void await_resume() const noexcept {}

 private:
  const WebRequest* request_;
};

}  // namespace platform
