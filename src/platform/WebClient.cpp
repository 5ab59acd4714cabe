// Web requests on libcurl's multi interface, advanced from the game's frame loop without waiting.
#include "platform/WebClient.h"

#include "platform/Log.h"

#include <curl/curl.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <stdexcept>
#include <string_view>
#include <thread>

namespace platform {
namespace {

// Runs HTTP transfers on one libcurl multi handle and reports each result through a WebRequest
// shared with the game. Start configures an easy handle and registers it in transfers_, and
// network progress happens in Poll, which first runs Complete to fill the request and then Release
// to drop the transfer. Write collects the reply body meanwhile and enforces the size limit. An
// easy handle has to leave the multi handle before it is cleaned up, so Release and the destructor
// both remove it first.
void InitCurlOnce() {
  static std::once_flag once;
  // Later clients find the work done, and clients constructed on two threads at once wait for the
  // one call to finish.
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

void AppendEscaped(CURL* easy, std::string& out, const std::string& text) {
  // curl_easy_escape takes a length of 0 as a request to measure the string itself.
  if (text.empty()) return;
  // curl_easy_escape takes an int, so a longer text would have its length mangled by the cast
  // below.
  if (text.size() > static_cast<std::size_t>(INT_MAX))
    throw std::length_error("form field too long");
  // Reserved bytes become percent codes, so "a b&c" turns into "a%20b%26c" and cannot be mistaken
  // for a field separator.
  char* escaped = curl_easy_escape(easy, text.data(), static_cast<int>(text.size()));
  if (escaped == nullptr) throw std::bad_alloc();
  out += escaped;
  curl_free(escaped);
}

// name=value&name2=value2, in the order the fields were added.
void EncodeForm(CURL* easy, const std::vector<std::pair<std::string, std::string>>& fields, std::string& body) {
  body.clear();
  bool first = true;
  for (const auto& [name, value] : fields) {
    if (!first) body += '&';
    first = false;
    AppendEscaped(easy, body, name);
    body += '=';
    AppendEscaped(easy, body, value);
  }
}

// Options every transfer shares, taken from the client's settings when the transfer starts.
void ApplySettings(CURL* easy, const WebClientSettings& settings) {
  // Signals would disturb the game; the threaded resolver needs none.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  // curl_easy_setopt is variadic and reads a long for numeric options, hence the casts here and
  // the L suffixes below.
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS,
                   static_cast<long>(settings.connectTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(settings.totalTimeout.count()));
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(settings.maxRedirects));
  // Other schemes are refused, both for the first address and for any redirect target.
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  // curl copies string options, so settings_ may be replaced while the transfer runs.
  if (!settings.caBundle.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, settings.caBundle.c_str());
  // Refuses a reply announced as too large before any of it arrives; Write caps the rest.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE,
                   static_cast<curl_off_t>(settings.maxReplyBytes));
  curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(easy, CURLOPT_USERAGENT, settings.userAgent.c_str());
}

// stb_image keeps just its latest failure reason, so call this directly after the call that
// failed.
std::string UndecodablePicture() {
  const char* reason = stbi_failure_reason();
  return std::string("picture does not decode: ") + (reason != nullptr ? reason : "unknown reason");
}

}  // namespace

// Returns the form itself so calls can be chained. A repeated name is kept as a further field, not
// replaced.
WebForm& WebForm::Add(std::string name, std::string value) {
  fields_.emplace_back(std::move(name), std::move(value));
  return *this;
}

// One transfer, owned by the worker from the moment it is queued. The game's thread only fills
// in what was asked (into strings kept from the transfer before, so that a request costs it no
// allocation once they are long enough); the worker makes curl's handle, escapes the form and
// sets every option, and hands the transfer back with its reply to be used again.
struct WebClient::Transfer {
  std::uint64_t id = 0;
  WebReplyKind kind = WebReplyKind::text;
  std::string url;
  bool hasForm = false;
  std::vector<std::pair<std::string, std::string>> fields;
  std::string authorization;
  WebClientSettings settings;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;  // curl reads it in place until the transfer ends
  std::string body;
  // Both limits are copied at the start, so SetSettings does not change them for a running
  // transfer.
  std::size_t maxBytes = 0;
  std::size_t maxPicturePixels = 0;
  // Tells Complete that Write aborted for size, since curl itself just reports a write error.
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer() { ReleaseCurl(); }

  void ReleaseCurl() {
    curl_easy_cleanup(easy);
    easy = nullptr;
    curl_slist_free_all(headers);
    headers = nullptr;
  }

  // On the worker: curl's handle with every option of the request. False when curl has none.
  bool Prepare() {
    body.clear();
    tooLarge = false;
    errorText[0] = '\0';
    easy = curl_easy_init();
    if (easy == nullptr) return false;
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(this));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(this));
    ApplySettings(easy, settings);
    if (!authorization.empty()) {
      const std::string header = "Authorization: " + authorization;
      headers = curl_slist_append(headers, header.c_str());
    }
    if (hasForm) {
      EncodeForm(easy, fields, postBody);
      // No "Expect: 100-continue" round trip before the body.
      headers = curl_slist_append(headers, "Expect:");
      curl_easy_setopt(easy, CURLOPT_POST, 1L);
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(postBody.size()));
      curl_easy_setopt(easy, CURLOPT_POSTFIELDS, postBody.c_str());
    }
    if (headers != nullptr) curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
    return true;
  }

  // curl calls this for each piece of the body, after undoing any content encoding it handles, so
  // the limit counts unpacked bytes.
  static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t bytes = size * count;
    // body never exceeds maxBytes, so the subtraction cannot wrap. With a limit of 100 and 90
    // bytes held, a piece of 10 fits and one of 11 aborts.
    if (bytes > transfer.maxBytes - transfer.body.size()) {
      transfer.tooLarge = true;
      return 0;  // anything short of `bytes` aborts the transfer
    }
    transfer.body.append(data, bytes);
    return bytes;
  }
};

// A finished transfer as the worker hands it to Poll: everything the request will show.
struct WebClient::Reply {
  std::uint64_t id = 0;
  int statusCode = 0;
  std::string error;
  std::string text;
  std::unique_ptr<WebPicture> picture;
  std::unique_ptr<Transfer> transfer;  // back to the game's thread, to be used again
};

namespace {

// The decoded picture of `reply.text`, or an error (refused above `maxPixels` before decoding).
void DecodePicture(std::string_view bytes, std::size_t maxPixels, std::string& error,
                   std::unique_ptr<WebPicture>& out) {
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
  int width = 0, height = 0, channels = 0;
  if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    error = UndecodablePicture();
    return;
  }
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixels > maxPixels) {
    error = "picture too large: " + std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  stbi_set_flip_vertically_on_load_thread(0);
  std::unique_ptr<stbi_uc, void (*)(void*)> decoded(stbi_load_from_memory(data, length, &width, &height, &channels, 4),
                                                     &stbi_image_free);
  if (decoded == nullptr) {
    error = UndecodablePicture();
    return;
  }
  auto picture = std::make_unique<WebPicture>();
  picture->width = width;
  picture->height = height;
  picture->rgba.assign(decoded.get(), decoded.get() + pixels * 4);
  out = std::move(picture);
}

}  // namespace

// The thread that runs every transfer on libcurl's multi interface: it receives (curl inflates
// gzip as the bytes arrive), decodes pictures, and queues the finished replies for Poll.
struct WebClient::Worker {
  CURLM* multi = curl_multi_init();
  mutable std::mutex mutex;
  std::vector<std::unique_ptr<Transfer>> incoming;  // guarded: queued by Start
  std::vector<Reply> finished;                      // guarded: taken by Poll
  bool stop = false;                                // guarded
  std::vector<std::unique_ptr<Transfer>> running;   // the worker's own
  std::thread thread;

  Worker() {
    if (multi != nullptr) thread = std::thread([this] { Run(); });
  }
  ~Worker() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    if (thread.joinable()) {
      curl_multi_wakeup(multi);
      thread.join();
    }
    for (auto& transfer : running) curl_multi_remove_handle(multi, transfer->easy);
    running.clear();
    incoming.clear();
    curl_multi_cleanup(multi);
  }
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Queue(std::unique_ptr<Transfer> transfer) {
    {
      std::lock_guard lock(mutex);
      incoming.push_back(std::move(transfer));
    }
    curl_multi_wakeup(multi);
  }

  void Run() {
    std::vector<std::unique_ptr<Transfer>> arrived;
    for (;;) {
      {
        std::lock_guard lock(mutex);
        if (stop) return;
        arrived.swap(incoming);
      }
      for (auto& transfer : arrived) {
        if (transfer->Prepare() && curl_multi_add_handle(multi, transfer->easy) == CURLM_OK) {
          running.push_back(std::move(transfer));
        } else {
          Reply reply;
          reply.id = transfer->id;
          reply.error = "cannot start a web transfer";
          transfer->ReleaseCurl();
          reply.transfer = std::move(transfer);
          Finish(std::move(reply));
        }
      }
      arrived.clear();
      int active = 0;
      curl_multi_perform(multi, &active);
      int queued = 0;
      while (CURLMsg* message = curl_multi_info_read(multi, &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        // The message is invalid once its handle leaves the multi handle: read it first.
        const CURLcode result = message->data.result;
        void* owner = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &owner);
        Complete(*static_cast<Transfer*>(owner), result);
      }
      // Sleeps until a socket is ready, a transfer is queued (wakeup) or a timer of curl is due.
      curl_multi_poll(multi, nullptr, 0, 100, nullptr);
    }
  }

  void Complete(Transfer& transfer, CURLcode code) {
    Reply reply;
    reply.id = transfer.id;
    long status = 0;
    curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
    reply.statusCode = static_cast<int>(status);
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
      reply.error = "reply larger than " + std::to_string(transfer.maxBytes) + " bytes";
    } else if (code != CURLE_OK) {
      reply.error = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
    } else {
      reply.text = std::move(transfer.body);
      if (status >= 400) reply.error = "HTTP status " + std::to_string(status);
      else if (transfer.kind == WebReplyKind::picture)
        DecodePicture(reply.text, transfer.maxPicturePixels, reply.error, reply.picture);
    }
    curl_multi_remove_handle(multi, transfer.easy);
    transfer.ReleaseCurl();
    const auto found = std::find_if(running.begin(), running.end(),
                                    [&](const auto& owned) { return owned.get() == &transfer; });
    if (found != running.end()) {
      std::swap(*found, running.back());
      reply.transfer = std::move(running.back());
      running.pop_back();
    }
    Finish(std::move(reply));
  }

  void Finish(Reply reply) {
    std::lock_guard lock(mutex);
    finished.push_back(std::move(reply));
  }
};

WebClient::WebClient() : WebClient(WebClientSettings{}) {}

WebClient::WebClient(WebClientSettings settings) : settings_(std::move(settings)) {
  InitCurlOnce();
  worker_ = std::make_unique<Worker>();
}

WebClient::~WebClient() {
  worker_.reset();  // stops the worker; transfers still running end with it
  for (auto& [id, request] : pending_) {
    request->error_ = "abandoned: the web client shut down";
    request->done_ = true;
  }
  pending_.clear();
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url, WebReplyKind kind, std::string_view authorization) {
  return Start(std::move(url), kind, nullptr, authorization);
}

std::shared_ptr<WebRequest> WebClient::PostForm(std::string url, const WebForm& form, WebReplyKind kind,
                                                std::string_view authorization) {
  return Start(std::move(url), kind, &form, authorization);
}

std::shared_ptr<WebRequest> WebClient::Start(std::string url, WebReplyKind kind, const WebForm* form,
                                             std::string_view authorization) {
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), kind));
  if (worker_->multi == nullptr || !worker_->thread.joinable()) {
    request->error_ = "cannot start a web transfer";
    request->done_ = true;
    return request;
  }
  std::unique_ptr<Transfer> transfer = SpareTransfer();
  transfer->id = nextId_++;
  transfer->kind = kind;
  transfer->url = request->url_;
  transfer->hasForm = form != nullptr;
  if (form != nullptr) transfer->fields = form->Fields();
  transfer->authorization = authorization;
  transfer->settings = settings_;
  transfer->maxBytes = settings_.maxReplyBytes;
  transfer->maxPicturePixels = settings_.maxPicturePixels;
  pending_.emplace_back(transfer->id, request);
  worker_->Queue(std::move(transfer));
  return request;
}

std::unique_ptr<WebClient::Transfer> WebClient::SpareTransfer() {
  if (spare_.empty()) return std::make_unique<Transfer>();
  std::unique_ptr<Transfer> transfer = std::move(spare_.back());
  spare_.pop_back();
  return transfer;
}

bool WebClient::HasFinishedReplies() const {
  std::lock_guard lock(worker_->mutex);
  return !worker_->finished.empty();
}

void WebClient::Poll() {
  if (pending_.empty()) return;
  {
    std::lock_guard lock(worker_->mutex);
    if (worker_->finished.empty()) return;
    taken_.swap(worker_->finished);
  }
  for (Reply& reply : taken_) {
    if (reply.transfer) spare_.push_back(std::move(reply.transfer));
    const auto found = std::find_if(pending_.begin(), pending_.end(),
                                    [&](const auto& entry) { return entry.first == reply.id; });
    if (found == pending_.end()) continue;
    WebRequest& request = *found->second;
    request.statusCode_ = reply.statusCode;
    request.error_ = std::move(reply.error);
    request.text_ = std::move(reply.text);
    request.picture_ = std::move(reply.picture);
    request.done_ = true;
    ++delivered_;
    if (!request.error_.empty()) LogFailure(request);
    std::swap(*found, pending_.back());
    pending_.pop_back();  // frees the request if the game dropped it
  }
  taken_.clear();
}

std::size_t WebClient::PendingCount() const { return pending_.size(); }

// Logs the address without its query, which may carry player data.
void WebClient::LogFailure(const WebRequest& request) {
  std::string_view url = request.Url();
  // Without a '?' find returns npos and the whole address is kept.
  url = url.substr(0, url.find('?'));
  Log().warn("web request to {} failed: {}", url, request.Error());
}

}  // namespace platform
