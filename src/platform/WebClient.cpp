// Web requests on libcurl's multi interface, advanced from the game's frame loop without waiting.
#include "platform/WebClient.h"

#include "platform/Log.h"

#include <curl/curl.h>
#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <mutex>
#include <stdexcept>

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
std::string EncodeForm(CURL* easy, const WebForm& form) {
  std::string body;
  bool first = true;
  for (const auto& [name, value] : form.Fields()) {
    // The separator goes before every field but the first: a=1 and b="x y" give "a=1&b=x%20y".
    if (!first) body += '&';
    first = false;
    AppendEscaped(easy, body, name);
    body += '=';
    AppendEscaped(easy, body, value);
  }
  return body;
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

// Owns the multi handle. The handle is null if curl could not create it, which Start checks before
// making a transfer.
struct WebClient::Multi {
  CURLM* handle = nullptr;
  Multi() : handle(curl_multi_init()) {}
  ~Multi() { curl_multi_cleanup(handle); }
  Multi(const Multi&) = delete;
  Multi& operator=(const Multi&) = delete;
};

// One running transfer. The client owns it, so the request lives on when the game drops its handle.
struct WebClient::Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::string postBody;  // curl reads it in place until the transfer ends
  std::string body;      // handed to the request when the transfer completes
  // Both limits are copied at the start, so SetSettings does not change them for a running
  // transfer.
  std::size_t maxBytes = 0;
  std::size_t maxPicturePixels = 0;
  // Tells Complete that Write aborted for size, since curl itself just reports a write error.
  bool tooLarge = false;
  char errorText[CURL_ERROR_SIZE] = {};

  // curl holds pointers to this object and its errorText, so it must stay at one address. Deleting
  // the copies also rules out moves.
  Transfer() = default;
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle goes first because it still refers to the header list. Both calls accept null,
  // which covers a transfer that never got a handle.
  ~Transfer() {
    curl_easy_cleanup(easy);
    curl_slist_free_all(headers);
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

WebClient::WebClient() : WebClient(WebClientSettings{}) {}

WebClient::WebClient(WebClientSettings settings) : settings_(std::move(settings)) {
  InitCurlOnce();
  // Created in the body, not the initializer list, because curl's global setup has to come first.
  multi_ = std::make_unique<Multi>();
}

// Handles the game still holds outlive the client, so each unfinished request is marked done with
// an error and code waiting on it can move on. Easy handles leave the multi handle before either
// is freed.
WebClient::~WebClient() {
  for (auto& transfer : transfers_) {
    WebRequest& request = *transfer->request;
    request.error_ = "abandoned: the web client shut down";
    request.done_ = true;
    curl_multi_remove_handle(multi_->handle, transfer->easy);
  }
  transfers_.clear();
  multi_.reset();
}

std::shared_ptr<WebRequest> WebClient::Get(std::string url, WebReplyKind kind) {
  return Start(std::move(url), kind, nullptr);
}

std::shared_ptr<WebRequest> WebClient::PostForm(std::string url, const WebForm& form,
                                                WebReplyKind kind) {
  return Start(std::move(url), kind, &form);
}

// Never returns null: a transfer that cannot start gives a request that is already done and
// carries an error. Nothing is sent until Poll runs.
std::shared_ptr<WebRequest> WebClient::Start(std::string url, WebReplyKind kind,
                                             const WebForm* form) {
  // The constructor is private and open to WebClient as a friend, which std::make_shared is not.
  std::shared_ptr<WebRequest> request(new WebRequest(std::move(url), kind));
  auto transfer = std::make_unique<Transfer>();
  transfer->request = request;
  transfer->maxBytes = settings_.maxReplyBytes;
  transfer->maxPicturePixels = settings_.maxPicturePixels;
  transfer->easy = multi_->handle != nullptr ? curl_easy_init() : nullptr;
  CURL* easy = transfer->easy;
  if (easy == nullptr) {
    request->error_ = "cannot start a web transfer";
    request->done_ = true;
    return request;
  }

  curl_easy_setopt(easy, CURLOPT_URL, request->url_.c_str());
  // Lets Poll get from a finished easy handle back to its Transfer.
  curl_easy_setopt(easy, CURLOPT_PRIVATE, static_cast<void*>(transfer.get()));
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->errorText);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(transfer.get()));
  ApplySettings(easy, settings_);

  if (form != nullptr) {
    // Encoding can throw. The easy handle has not joined the multi handle yet, so unwinding just
    // frees the transfer.
    transfer->postBody = EncodeForm(easy, *form);
    // No "Expect: 100-continue" round trip before the body.
    transfer->headers = curl_slist_append(nullptr, "Expect:");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->headers);
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE,
                     static_cast<curl_off_t>(transfer->postBody.size()));
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->postBody.c_str());
  }

  if (curl_multi_add_handle(multi_->handle, easy) != CURLM_OK) {
    request->error_ = "cannot start a web transfer";
    request->done_ = true;
    return request;
  }
  // Entries in transfers_ have joined the multi handle, which Release and the destructor rely on.
  transfers_.push_back(std::move(transfer));
  return request;
}

void WebClient::Poll() {
  if (transfers_.empty()) return;
  int running = 0;
  curl_multi_perform(multi_->handle, &running);
  int queued = 0;
  // Several transfers may end in the same frame, so the queue is drained.
  while (CURLMsg* message = curl_multi_info_read(multi_->handle, &queued)) {
    if (message->msg != CURLMSG_DONE) continue;
    // The message is invalid once its handle leaves the multi handle: read it first.
    const CURLcode result = message->data.result;
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    Complete(*static_cast<Transfer*>(transfer), result);
    // Destroys the transfer, so the pointer must not be used after this.
    Release(*static_cast<Transfer*>(transfer));
  }
}

std::size_t WebClient::PendingCount() const { return transfers_.size(); }

void WebClient::Complete(Transfer& transfer, int curlCode) {
  WebRequest& request = *transfer.request;
  long status = 0;
  curl_easy_getinfo(transfer.easy, CURLINFO_RESPONSE_CODE, &status);
  request.statusCode_ = static_cast<int>(status);
  const auto code = static_cast<CURLcode>(curlCode);
  // An announced size over the limit arrives as curl's own code, an unannounced one through
  // tooLarge. This test precedes the general one so both give the same message.
  if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
    request.error_ = "reply larger than " + std::to_string(transfer.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    request.error_ = transfer.errorText[0] != '\0' ? transfer.errorText : curl_easy_strerror(code);
  } else {
    // Moved before the status check so a 404 keeps its page in Text(). A picture reply keeps its
    // encoded bytes there too.
    request.text_ = std::move(transfer.body);
    if (status >= 400) {
      request.error_ = "HTTP status " + std::to_string(status);
    } else if (request.kind_ == WebReplyKind::picture) {
      DecodePicture(transfer);
    }
  }
  // Set after the result fields, on success and failure alike.
  request.done_ = true;
  if (!request.error_.empty()) LogFailure(request);
}

// Logs the address without its query, which may carry player data.
void WebClient::LogFailure(const WebRequest& request) {
  std::string_view url = request.Url();
  // Without a '?' find returns npos and the whole address is kept.
  url = url.substr(0, url.find('?'));
  Log().warn("web request to {} failed: {}", url, request.Error());
}

void WebClient::DecodePicture(Transfer& transfer) {
  WebRequest& request = *transfer.request;
  const std::string& bytes = request.text_;
  const auto* data = reinterpret_cast<const stbi_uc*>(bytes.data());
  const int length = static_cast<int>(std::min<std::size_t>(bytes.size(), INT_MAX));
  int width = 0;
  int height = 0;
  int channels = 0;
  // Reads the dimensions from the header alone, so an oversized picture is refused before memory
  // is spent on its pixels.
  if (stbi_info_from_memory(data, length, &width, &height, &channels) == 0) {
    request.error_ = UndecodablePicture();
    return;
  }
  // Widened before multiplying, since 65536 x 65536 does not fit an int. At the default limit
  // 4096x4096 passes and 4097x4096 is refused.
  const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  if (pixels > transfer.maxPicturePixels) {
    request.error_ = "picture too large: " + std::to_string(width) + "x" + std::to_string(height);
    return;
  }
  // The 4 forces RGBA output whatever the source holds; channels receives the source's own count.
  std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
      stbi_load_from_memory(data, length, &width, &height, &channels, 4), &stbi_image_free);
  if (decoded == nullptr) {
    request.error_ = UndecodablePicture();
    return;
  }
  auto picture = std::make_unique<WebPicture>();
  picture->width = width;
  picture->height = height;
  // Four bytes per pixel, so a 2x3 picture copies 24 bytes.
  picture->rgba.assign(decoded.get(), decoded.get() + pixels * 4);
  request.picture_ = std::move(picture);
}

void WebClient::Release(Transfer& transfer) {
  curl_multi_remove_handle(multi_->handle, transfer.easy);
  auto found = std::find_if(transfers_.begin(), transfers_.end(),
                            [&](const auto& owned) { return owned.get() == &transfer; });
  if (found == transfers_.end()) return;
  // Swapping with the last entry avoids shifting the rest. Order does not matter, and the Transfer
  // objects stay where they are because only their owning pointers swap.
  std::swap(*found, transfers_.back());
  transfers_.pop_back();  // frees the easy handle and, if the game dropped it, the request
}

}  // namespace platform
