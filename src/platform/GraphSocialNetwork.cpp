// The desktop social network: the Graph API over HTTPS through the WebClient, the device-login
// flow, and the dialogs opened in the browser, which return to a listener on loopback.
#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <iterator>
#include <mutex>
#include <random>
#include <thread>

#include "platform/DeviceServices.h"
#include "platform/GraphReplies.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/SocialNetwork.h"

namespace platform {

namespace {

constexpr std::size_t kMaxEntries = 10'000;  // entries kept from all the pages of one query
constexpr std::string_view kReturnPath = "/return";

std::string Joined(const std::vector<std::string>& parts, char separator) {
  std::string joined;
  for (const std::string& part : parts) {
    if (!joined.empty()) joined += separator;
    joined += part;
  }
  return joined;
}

// A token is sent in a header: it must be one printable word.
bool UsableToken(std::string_view token) {
  // The accepted range is '!' to '~'. Spaces, control characters and line breaks fall outside it,
  // so a token cannot end the header line it is sent in.
  return !token.empty() && token.size() <= 4096 &&
         std::all_of(token.begin(), token.end(), [](char c) { return c > ' ' && c < 127; });
}

std::string WithoutSlashes(std::string text) {
  while (!text.empty() && text.back() == '/') text.pop_back();
  return text;
}

}  // namespace

// Stored settings override the defaults one by one. An empty or missing entry leaves the default
// in place, and so does a null store.
GraphSettings GraphSettings::FromStore(const SettingsStore* store) {
  GraphSettings settings;
  if (store == nullptr) return settings;
  const auto take = [&](std::string_view key, std::string& value) {
    std::string stored = store->GetString(key);
    if (!stored.empty()) value = std::move(stored);
  };
  take(kSocialGraphBaseKey, settings.graphBase);
  take(kSocialDialogBaseKey, settings.dialogBase);
  take(kSocialPictureBaseKey, settings.pictureBase);
  take(kSocialApiVersionKey, settings.apiVersion);
  take(kSocialAppIdKey, settings.appId);
  take(kSocialClientTokenKey, settings.clientToken);
  return settings;
}

// One request in flight with the code that takes its reply. OnPhase runs the handler once the
// request is done and then drops the entry.
struct GraphSocialNetwork::Pending {
  std::shared_ptr<WebRequest> request;
  std::function<void(const WebRequest&)> handler;
};

// The state of one device login, which exists from LogIn until its handler is answered. The flow
// runs LogIn, OnDeviceCode, then PollLogin and OnLoginStatus in turns until the login is granted,
// and last FetchUserId. nextPoll and expiresAt are moments on the clock of Now(), in seconds;
// interval is a length of time.
struct GraphSocialNetwork::DeviceLogin {
  LoginHandler done;
  std::string scope;
  DeviceLoginPrompt prompt;
  std::string code;
  bool prompting = false;  // the code came and is shown
  bool inFlight = false;   // a request of the flow is out
  double interval = 5.0;
  double nextPoll = 0.0;
  double expiresAt = 0.0;
};

// Serves the browser's return from a dialog on a loopback port of its own thread; the returns
// wait in a queue for the main thread.
struct GraphSocialNetwork::DialogListener {
  httplib::Server server;
  std::thread thread;
  int port = 0;
  // Guards returns and state, which the server's threads and the main thread both use. port needs
  // no lock, because it is set before the listening thread starts.
  std::mutex mutex;
  std::vector<DialogReturn> returns;
  std::string state;  // the current dialog's nonce: a return without it is not ours

  bool Start() {
    server.Get(std::string(kReturnPath), [this](const httplib::Request& request, httplib::Response& response) {
      std::string query;
      std::string returned;
      // The parameters arrive decoded, so they are encoded again for ReadDialogReturn to split: a
      // value "a&b" would otherwise turn into two entries. The state is taken out here and so does
      // not reach the game's JSON.
      for (const auto& [name, value] : request.params) {
        if (name == "state") {
          returned = value;
          continue;
        }
        if (!query.empty()) query += '&';
        query += EncodeQueryValue(name) + "=" + EncodeQueryValue(value);
      }
      {
        std::lock_guard lock(mutex);
        // An empty state means that no dialog is waiting. Without this test, a request with no
        // state parameter would match the empty text and count as a return.
        if (state.empty() || returned != state) {
          response.status = 403;
          return;
        }
        state.clear();  // one return per dialog
        returns.push_back(ReadDialogReturn(query));
      }
      response.set_content("<html><body><p>Done. You can go back to the game.</p></body></html>", "text/html");
    });
    // The system picks a free port, and binding before the thread starts means the port is known
    // when Start returns. The route has to be registered before listening begins.
    port = server.bind_to_any_port("127.0.0.1");
    if (port <= 0) return false;
    thread = std::thread([this] { server.listen_after_bind(); });
    return true;
  }
  ~DialogListener() {
    // A stop before the listening loop began would be missed by it: wait for the loop (briefly).
    for (int i = 0; i < 2000 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    server.stop();
    if (thread.joinable()) thread.join();
  }
};

// Both base addresses are brought to exactly one slash at the end, whatever the settings hold.
// GraphAddress and OpenDialog append to them directly and rely on it.
GraphSocialNetwork::GraphSocialNetwork(GraphSettings settings, WebClient& web, DeviceServices& device,
                                       SettingsStore* store, Clock clock)
    : settings_(std::move(settings)), web_(web), device_(device), store_(store), clock_(std::move(clock)) {
  settings_.graphBase = WithoutSlashes(settings_.graphBase) + "/";
  settings_.dialogBase = WithoutSlashes(settings_.dialogBase) + "/";
}

// Defaulted here, where the nested structs are complete, because a unique_ptr needs the full type
// to delete what it owns.
GraphSocialNetwork::~GraphSocialNetwork() = default;

// A clock passed to the constructor replaces the real one, which lets a caller control polling and
// expiry. The steady clock is used otherwise, so a change of the system's time does not shift
// them.
double GraphSocialNetwork::Now() const {
  if (clock_) return clock_();
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Leading slashes are dropped, so "/me" and "me" give the same address: graphBase, the version,
// "/" and "me".
std::string GraphSocialNetwork::GraphAddress(std::string_view path) const {
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  return settings_.graphBase + settings_.apiVersion + "/" + std::string(path);
}

// Identifies the application where no player's token exists yet: in the device login's requests
// and the activation event.
std::string GraphSocialNetwork::AppToken() const { return settings_.appId + "|" + settings_.clientToken; }

std::string GraphSocialNetwork::Authorization() const { return token_.empty() ? std::string() : "Bearer " + token_; }

void GraphSocialNetwork::Initialise(std::function<void()> done) {
  // A stored session is restored when both parts are there. A token without its user id is
  // ignored, and the player has to log in again.
  if (store_ != nullptr) {
    std::string token = store_->GetString(kSocialTokenKey);
    std::string user = store_->GetString(kSocialUserIdKey);
    if (UsableToken(token) && !user.empty()) {
      token_ = std::move(token);
      userId_ = std::move(user);
    }
  }
  if (settings_.appId.empty()) Log().warn("social network: no application id is set ({}); login is off", kSocialAppIdKey);
  initialised_ = true;
  // The callback is kept for the next beforeUpdate phase, so it does not run inside this call.
  initialiseDone_ = std::move(done);
}

void GraphSocialNetwork::ActivateApp() {
  if (settings_.appId.empty() || !initialised_) return;
  WebForm form;
  form.Add("event", "CUSTOM_APP_EVENTS")
      .Add("custom_events", "[{\"_eventName\":\"fb_mobile_activate_app\"}]")
      .Add("advertiser_tracking_enabled", "0")
      .Add("application_tracking_enabled", "0")
      .Add("access_token", AppToken());
  // Nobody waits for this event's outcome; a failure is just written to the log.
  Track(web_.PostForm(GraphAddress(settings_.appId + "/activities"), form), [](const WebRequest& request) {
    if (request.HasError()) Log().info("social network: the app activation event was not taken: {}", request.Error());
  });
}

// Hands a request to the frame loop. The handler runs from OnPhase, on the thread that drives the
// phases, so handlers may change this object's state without a lock.
void GraphSocialNetwork::Track(std::shared_ptr<WebRequest> request, std::function<void(const WebRequest&)> handler) {
  pending_.push_back(std::make_unique<Pending>(Pending{std::move(request), std::move(handler)}));
}

// ---- Login ----

void GraphSocialNetwork::LogIn(const std::vector<std::string>& readPermissions, LoginHandler done) {
  if (IsLoggedIn()) {
    // The answer is queued instead of given at once, so the handler does not run before LogIn has
    // returned.
    later_.push_back([done] {
      if (done) done({LoginOutcome::loggedIn, {}});
    });
    return;
  }
  if (settings_.appId.empty()) {
    later_.push_back([done] {
      if (done) done({LoginOutcome::failed, "no application id is set for the social network"});
    });
    return;
  }
  // The running login keeps the scope it was started with; the permissions passed by the later
  // caller are not added to it. The handler set before is replaced without being called.
  if (login_) {
    login_->done = std::move(done);  // the login that waits goes on, for the newest caller
    return;
  }
  login_ = std::make_unique<DeviceLogin>();
  login_->done = std::move(done);
  login_->scope = Joined(readPermissions, ',');
  // Marked before the request goes out, to keep PollLogin away until the device code has arrived.
  login_->inFlight = true;
  WebForm form;
  form.Add("access_token", AppToken()).Add("scope", login_->scope);
  Track(web_.PostForm(GraphAddress("device/login"), form), [this](const WebRequest& request) { OnDeviceCode(request); });
}

void GraphSocialNetwork::OnDeviceCode(const WebRequest& request) {
  // The login may have been cancelled while the request was out; there is nobody left to answer
  // then.
  if (!login_) return;
  login_->inFlight = false;
  const auto code = ReadDeviceCode(request.Text());
  if (!code) {
    // The most specific reason wins: the Graph's own message, then the request's error, then a
    // general text for a reply that arrived but lacks what is needed.
    const auto error = ReadGraphError(request.Text());
    FinishLogin(LoginOutcome::failed, error ? error->message
                                            : request.HasError() ? request.Error() : "the device login reply is not usable");
    return;
  }
  login_->code = code->code;
  login_->prompt = {code->userCode, code->verificationUri};
  login_->prompting = true;
  // The server's interval is kept within the limits of the settings, so a reply that asks for 0
  // seconds is polled at minPollSeconds.
  login_->interval = std::clamp(static_cast<double>(code->interval), settings_.minPollSeconds, settings_.maxPollSeconds);
  login_->nextPoll = Now() + login_->interval;
  login_->expiresAt = Now() + code->expiresIn;
  Log().info("social network: waiting for the player to confirm the login at {}", code->verificationUri);
}

void GraphSocialNetwork::PollLogin() {
  // Polls run one at a time and only while the prompt is shown. Both flags are needed: before the
  // code arrives there is nothing to send, and with a poll out a second would overlap it.
  if (!login_ || !login_->prompting || login_->inFlight) return;
  const double now = Now();
  // Expiry is tested before the poll time, so a code that has run out is not sent again.
  if (now >= login_->expiresAt) {
    FinishLogin(LoginOutcome::failed, "the login code expired");
    return;
  }
  if (now < login_->nextPoll) return;
  login_->inFlight = true;
  WebForm form;
  form.Add("access_token", AppToken()).Add("code", login_->code);
  Track(web_.PostForm(GraphAddress("device/login_status"), form),
        [this](const WebRequest& request) { OnLoginStatus(request); });
}

void GraphSocialNetwork::OnLoginStatus(const WebRequest& request) {
  // As in OnDeviceCode, a cancelled login leaves nothing to update.
  if (!login_) return;
  login_->inFlight = false;
  const LoginStatusReply status = ReadLoginStatus(request.Text());
  switch (status.status) {
    case LoginStatus::granted:
      if (!UsableToken(status.accessToken)) {
        FinishLogin(LoginOutcome::failed, "the access token given is not usable");
        return;
      }
      // The token has to be in place before FetchUserId, whose request takes its header from
      // token_.
      token_ = status.accessToken;
      // Hides the prompt and stops PollLogin while the user id is fetched. login_ itself stays, so
      // a LogIn made meanwhile can still find it.
      login_->prompting = false;
      login_->inFlight = true;
      FetchUserId(std::move(login_->done));
      return;
    case LoginStatus::slowDown:
      // Five seconds are added for each such reply, up to the limit: an interval of 5 becomes 10,
      // then 15. The longer interval stays for the rest of this login.
      login_->interval = std::min(login_->interval + 5.0, settings_.maxPollSeconds);
      break;
    case LoginStatus::pending:
    case LoginStatus::broken:  // a lost or garbled poll: ask again until the code expires
      break;
    case LoginStatus::expired:
      FinishLogin(LoginOutcome::failed, "the login code expired");
      return;
    case LoginStatus::denied:
      FinishLogin(LoginOutcome::failed, status.message);
      return;
  }
  // Counted from the reply and not from the sending, so a slow answer does not shorten the pause
  // before the next poll.
  login_->nextPoll = Now() + login_->interval;
}

// The last step of a login: a token counts as a session once its user id is known. The handler was
// moved out of login_ and travels with the request.
void GraphSocialNetwork::FetchUserId(LoginHandler done) {
  Track(web_.Get(GraphAddress("me?fields=id"), WebReplyKind::text, Authorization()),
        [this, done = std::move(done)](const WebRequest& request) mutable {
          const auto id = ReadTopLevelText(request.Text(), "id");
          if (!id || id->empty() || id->size() > 64) {
            // Without an id the token is dropped, so that no half session remains. The handler
            // goes back into login_, because FinishLogin takes it from there.
            token_.clear();
            if (login_) login_->done = std::move(done);
            FinishLogin(LoginOutcome::failed, "the social network did not say who logged in");
            return;
          }
          userId_ = *id;
          KeepSession();
          // The session is stored and the login removed before the handler runs, so the handler
          // finds the finished state and may log out or start something new.
          login_.reset();
          if (done) done({LoginOutcome::loggedIn, {}});
        });
}

void GraphSocialNetwork::FinishLogin(LoginOutcome outcome, std::string error) {
  if (!login_) return;
  // The handler is moved out and login_ reset before the call. A handler that calls LogIn again
  // then starts a fresh login instead of joining the one that has just failed.
  LoginHandler done = std::move(login_->done);
  login_.reset();
  if (done) done({outcome, std::move(error)});
}

void GraphSocialNetwork::KeepSession() {
  if (store_ == nullptr) return;
  // Token and user id are handed over in one call, since Initialise accepts them only as a pair.
  const std::pair<std::string_view, std::string_view> entries[] = {{kSocialTokenKey, token_},
                                                                   {kSocialUserIdKey, userId_}};
  store_->SetStrings(entries);
}

void GraphSocialNetwork::LogInForPublish(const std::vector<std::string>& publishPermissions, LoginHandler done) {
  // Without a session this is an ordinary login that asks for the publish permissions as its
  // scope.
  if (!IsLoggedIn()) {
    LogIn(publishPermissions, std::move(done));
    return;
  }
  // Already logged in: the grant is read from the token's permissions.
  Get("me/permissions", [done = std::move(done)](const GraphReply& reply) {
    if (done) done({reply.Ok() ? LoginOutcome::loggedIn : LoginOutcome::failed, reply.error});
  });
}

const DeviceLoginPrompt* GraphSocialNetwork::LoginPrompt() const {
  // The pointer leads into login_ and is valid until that login ends; callers should ask again
  // instead of keeping it. It is null before the code arrives and again once the login is granted.
  return login_ && login_->prompting ? &login_->prompt : nullptr;
}

// Unlike the failures queued by LogIn, the handler is called from inside this call.
void GraphSocialNetwork::CancelLogIn() {
  if (!login_) return;
  LoginHandler done = std::move(login_->done);
  login_.reset();  // a poll still out finds no login and is dropped
  if (done) done({LoginOutcome::cancelled, {}});
}

void GraphSocialNetwork::LogOut() {
  token_.clear();
  userId_.clear();
  // The stored copies go as well, or the next Initialise would bring the session back.
  if (store_ != nullptr) {
    store_->DeleteKey(kSocialTokenKey);
    store_->DeleteKey(kSocialUserIdKey);
  }
}

// ---- Graph queries ----

bool GraphSocialNetwork::EndsSession(const GraphReply& reply) {
  // Only the code for an invalid token ends the session; other errors leave the player logged in.
  // Without a session there is nothing to end, and a late reply with the same code logs no second
  // warning.
  if (reply.errorCode != kGraphTokenInvalid || !IsLoggedIn()) return false;
  Log().warn("social network: the login has expired or was revoked; logged out");
  LogOut();
  return true;
}

void GraphSocialNetwork::FinishGraph(const WebRequest& request, const GraphHandler& done) {
  GraphReply reply;
  reply.text = request.Text();
  // The Graph's error is looked for before the request's own, because it carries the code that
  // EndsSession needs. The raw text is passed on in either case.
  if (const auto error = ReadGraphError(reply.text)) {
    reply.error = error->message;
    reply.errorCode = error->code;
  } else if (request.HasError()) {
    reply.error = request.Error();
  }
  // Done before the handler runs, so a handler that asks whether the player is logged in gets the
  // new answer.
  EndsSession(reply);
  if (done) done(reply);
}

void GraphSocialNetwork::Get(std::string_view path, GraphHandler done, bool allPages) {
  if (!IsLoggedIn()) {
    later_.push_back([done] {
      if (done) done({{}, "not logged in", 0});
    });
    return;
  }
  auto request = web_.Get(GraphAddress(path), WebReplyKind::text, Authorization());
  if (!allPages) {
    Track(std::move(request), [this, done = std::move(done)](const WebRequest& r) { FinishGraph(r, done); });
    return;
  }
  // Shared by the handlers of the successive page requests, which outlive this call.
  auto entries = std::make_shared<std::vector<std::string>>();
  Track(std::move(request), [this, entries, done = std::move(done)](const WebRequest& r) {
    // A first reply that is no list, such as an error or a single object, is passed on as an
    // ordinary query's reply.
    if (!ReadGraphPage(r.Text()).valid) {
      FinishGraph(r, done);
      return;
    }
    NextPage(entries, r.Text(), done, 1);
  });
}

// Adds one page to the entries and then either requests the next page or answers with the joined
// list. fetched counts the pages read so far, this one included, so with maxPages at 3 the last
// request is made when fetched is 2.
void GraphSocialNetwork::NextPage(std::shared_ptr<std::vector<std::string>> entries, std::string text,
                                  GraphHandler done, std::size_t fetched) {
  GraphPage page = ReadGraphPage(text);
  for (std::string& entry : page.entries) {
    // A page can go past the limit part way: with 9,990 entries kept and 25 more arriving, the
    // first 10 are taken.
    if (entries->size() >= kMaxEntries) break;
    entries->push_back(std::move(entry));
  }
  // The next link carries the token only when it points back to the graph itself.
  const bool follow = page.valid && !page.next.empty() && fetched < settings_.maxPages &&
                      entries->size() < kMaxEntries && LinkIsUnder(page.next, settings_.graphBase) && IsLoggedIn();
  if (!follow) {
    if (!page.next.empty() && !LinkIsUnder(page.next, settings_.graphBase))
      Log().warn("social network: a page link outside the graph's address is not followed");
    // Reaching a limit is not an error: the caller gets the entries gathered so far, with no sign
    // that more exist.
    if (done) done({JoinGraphPages(*entries), {}, 0});
    return;
  }
  // The next link is a complete address with its own query, so it does not go through
  // GraphAddress.
  Track(web_.Get(page.next, WebReplyKind::text, Authorization()),
        [this, entries, done = std::move(done), fetched](const WebRequest& r) {
          if (!ReadGraphPage(r.Text()).valid) {
            // A page that fails ends the list (and a dead token ends the session).
            GraphReply failed;
            if (const auto error = ReadGraphError(r.Text())) failed.errorCode = error->code;
            EndsSession(failed);
            if (done) done({JoinGraphPages(*entries), {}, 0});
            return;
          }
          NextPage(entries, r.Text(), done, fetched + 1);
        });
}

void GraphSocialNetwork::Post(std::string_view path, const WebForm& form, GraphHandler done) {
  if (!IsLoggedIn()) {
    later_.push_back([done] {
      if (done) done({{}, "not logged in", 0});
    });
    return;
  }
  Track(web_.PostForm(GraphAddress(path), form, WebReplyKind::text, Authorization()),
        [this, done = std::move(done)](const WebRequest& r) { FinishGraph(r, done); });
}

// Pictures can be asked for without a session; the request then goes out with an empty
// authorization text.
void GraphSocialNetwork::GetPicture(std::string_view path, PictureHandler done) {
  auto request = web_.Get(GraphAddress(path), WebReplyKind::picture, Authorization());
  Track(std::move(request), [this, done = std::move(done)](const WebRequest& r) {
    // A refused picture may come back as a JSON error, so the body is tried as one first. Picture
    // bytes are not a JSON object and pass on to the line that hands out the picture.
    if (const auto error = ReadGraphError(r.Text())) {
      EndsSession({{}, error->message, error->code});
      if (done) done(nullptr, error->message);
      return;
    }
    if (done) done(r.Picture(), r.HasError() ? r.Error() : std::string());
  });
}

// ---- Dialogs ----

std::string GraphSocialNetwork::DialogReturnAddress() const {
  // Empty until the first dialog has started the listener, since the port is not known before.
  if (!listener_) return {};
  return "http://127.0.0.1:" + std::to_string(listener_->port) + std::string(kReturnPath);
}

void GraphSocialNetwork::OpenDialog(std::string_view dialog, std::vector<std::pair<std::string, std::string>> query,
                                    DialogHandler done) {
  // Refers to done and copies it into the queued answer, so done must not be moved away while a
  // failure is still possible. That is why dialogDone_ is set last.
  const auto fail = [this, &done](std::string why) {
    later_.push_back([done, why = std::move(why)] {
      if (done) done({{}, why, false});
    });
  };
  if (settings_.appId.empty()) return fail("no application id is set for the social network");
  // Started by the first dialog and kept for later ones, so they share a port. A listener that
  // fails to start is discarded, and the next dialog tries again.
  if (!listener_) {
    auto listener = std::make_unique<DialogListener>();
    if (!listener->Start()) return fail("the dialog's return cannot be heard on loopback");
    listener_ = std::move(listener);
  }
  std::random_device entropy;  // not the game's generator: a nonce must not be predictable
  std::string state;
  for (int i = 0; i < 4; ++i) state += std::to_string(entropy());
  {
    std::lock_guard lock(listener_->mutex);
    // Set before the browser opens, because the return can come on another thread at once. It
    // replaces the previous dialog's state, so a late return from that one is answered with 403.
    listener_->state = state;
  }
  // The return address is encoded as a whole, so its own "?state=" becomes "%3Fstate%3D" and stays
  // part of redirect_uri instead of being read as the dialog's parameter.
  std::string url = settings_.dialogBase + "dialog/" + std::string(dialog) + "?app_id=" + EncodeQueryValue(settings_.appId) +
                    "&display=page&redirect_uri=" + EncodeQueryValue(DialogReturnAddress() + "?state=" + state);
  for (const auto& [name, value] : query) url += "&" + name + "=" + EncodeQueryValue(value);
  if (!device_.OpenUrl(url)) return fail("the browser could not be opened for the dialog");
  dialogDone_ = std::move(done);  // a dialog left open is replaced by the new one
}

void GraphSocialNetwork::ShareLink(const ShareLinkContent& content, DialogHandler done) {
  std::string quote = content.title;
  // Title "Level 5" and description "Done" give "Level 5: Done"; without a title the separator is
  // left out.
  if (!content.description.empty()) quote += (quote.empty() ? "" : ": ") + content.description;
  OpenDialog("share", {{"href", content.link}, {"quote", quote}}, std::move(done));
}

void GraphSocialNetwork::ShareFeed(const FeedContent& content, DialogHandler done) {
  OpenDialog("feed", {{"name", content.linkName}, {"caption", content.caption}, {"description", content.description}},
             std::move(done));
}

void GraphSocialNetwork::AppRequest(const AppRequestContent& content, DialogHandler done) {
  std::vector<std::pair<std::string, std::string>> query{{"message", content.message}, {"title", content.title}};
  // Zero or less means no limit is sent.
  if (content.maxRecipients > 0) query.emplace_back("max_recipients", std::to_string(content.maxRecipients));
  if (!content.data.empty()) query.emplace_back("data", content.data);
  OpenDialog("apprequests", std::move(query), std::move(done));
}

// ---- The frame ----

void GraphSocialNetwork::OnPhase(EnginePhase phase, float) {
  // Callbacks are delivered in this one phase, so game code gets them at a fixed point of the
  // frame. The order is initialisation, queued answers, finished requests, dialog returns and then
  // the login poll.
  if (phase != EnginePhase::beforeUpdate) return;
  // The exchange empties the member before the call, so the callback runs once, even if it calls
  // Initialise again.
  if (initialiseDone_) std::exchange(initialiseDone_, {})();
  if (!later_.empty()) {
    std::vector<std::function<void()>> due;
    // The queue is swapped out first, because an answer may queue another one, and growing the
    // vector being walked would break the loop. Such new answers wait for the next frame.
    due.swap(later_);
    for (auto& answer : due) answer();
  }
  if (!pending_.empty()) {
    std::vector<std::unique_ptr<Pending>> done;
    // Finished requests are moved to the end and out of pending_ before their handlers run, since
    // a handler may call Track and grow the vector. The stable form keeps their order: of A, B, C
    // with A and C done, A is answered before C.
    const auto finished = std::stable_partition(pending_.begin(), pending_.end(),
                                                [](const auto& entry) { return !entry->request->IsDone(); });
    std::move(finished, pending_.end(), std::back_inserter(done));
    pending_.erase(finished, pending_.end());
    for (auto& entry : done) entry->handler(*entry->request);  // may add new requests
  }
  if (listener_) {
    std::vector<DialogReturn> returns;
    {
      std::lock_guard lock(listener_->mutex);
      // The lock is held just for the swap, so the handlers below run without blocking the
      // server's thread.
      returns.swap(listener_->returns);
    }
    for (DialogReturn& back : returns) {
      // Taken out before the call, so that the handler can open the next dialog and its new
      // handler is not overwritten afterwards.
      DialogHandler done = std::move(dialogDone_);
      dialogDone_ = {};
      if (done) done({std::move(back.json), {}, back.cancelled});
    }
  }
  // Runs last, so it sees the login as this frame's replies and callbacks left it.
  PollLogin();
}

// ---- The null twin ----

void NullSocialNetwork::Initialise(std::function<void()> done) {
  initialised_ = true;
  // Even without a network the callback waits for the next beforeUpdate, so game code meets the
  // same timing as with the real one.
  if (done) later_.push_back(std::move(done));
}

void NullSocialNetwork::LogIn(const std::vector<std::string>&, LoginHandler done) {
  later_.push_back([done] {
    if (done) done({LoginOutcome::failed, "no social network in this run"});
  });
}

void NullSocialNetwork::LogInForPublish(const std::vector<std::string>& permissions, LoginHandler done) {
  LogIn(permissions, std::move(done));
}

void NullSocialNetwork::Get(std::string_view, GraphHandler done, bool) {
  later_.push_back([done] {
    if (done) done({{}, "no social network in this run", 0});
  });
}

// Gives the same queued failure as Get; the path and the form play no part.
void NullSocialNetwork::Post(std::string_view path, const WebForm&, GraphHandler done) { Get(path, std::move(done)); }

void NullSocialNetwork::GetPicture(std::string_view, PictureHandler done) {
  later_.push_back([done] {
    if (done) done(nullptr, "no social network in this run");
  });
}

void NullSocialNetwork::ShareLink(const ShareLinkContent&, DialogHandler done) {
  later_.push_back([done] {
    if (done) done({{}, "no social network in this run", false});
  });
}

void NullSocialNetwork::ShareFeed(const FeedContent&, DialogHandler done) { ShareLink({}, std::move(done)); }

void NullSocialNetwork::AppRequest(const AppRequestContent&, DialogHandler done) { ShareLink({}, std::move(done)); }

void NullSocialNetwork::OnPhase(EnginePhase phase, float) {
  if (phase != EnginePhase::beforeUpdate || later_.empty()) return;
  std::vector<std::function<void()>> due;
  // Swapped out for the same reason as in the real network: an answer may make another call that
  // queues one.
  due.swap(later_);
  for (auto& answer : due) answer();
}

// Returns the engine's network if there is an engine that has one, and otherwise a shared null
// network made on first use, so callers need no null check.
SocialNetwork& FindSocialNetwork() {
  if (Engine* engine = Engine::TryGet())
    if (SocialNetwork* network = engine->FindSystem<SocialNetwork>()) return *network;
  static NullSocialNetwork fallback;
  return fallback;
}

}  // namespace platform
