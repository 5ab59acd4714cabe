// What the game asks of a social-network SDK: initialise, log in with permissions (on a desktop
// by the device-login flow: the player confirms a short code on another device), graph queries
// and posts, pictures, and the share-link, feed and invitation dialogs. Every reply reaches its
// handler on the main thread, before the frame's updates; nothing blocks.
//
// GraphSocialNetwork speaks the Graph API over HTTPS through the WebClient and opens the dialogs
// in the browser through the DeviceServices; NullSocialNetwork is the twin for headless runs
// (never logged in, every request answered with an error on the next frame).
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Engine.h"
#include "platform/WebClient.h"

namespace platform {

class DeviceServices;
class SettingsStore;

// A graph query's reply: the body as received (for a query of all pages, one object whose "data"
// list holds every page's entries), or why it failed.
struct GraphReply {
  std::string text;
  std::string error;  // empty on success
  int errorCode = 0;  // the Graph API's error code, 0 when none came
  bool Ok() const { return error.empty(); }
};

enum class LoginOutcome { loggedIn, cancelled, failed };

struct LoginResult {
  LoginOutcome outcome = LoginOutcome::failed;
  std::string error;  // for failed
};

// What the player must see while a device login waits: the code to enter and where.
struct DeviceLoginPrompt {
  std::string userCode;
  std::string verificationUri;
};

struct ShareLinkContent {
  std::string link;
  std::string title;
  std::string description;
  std::string picture;
};

struct FeedContent {
  std::string linkName;
  std::string caption;
  std::string description;
};

struct AppRequestContent {
  std::string message;
  std::string title;
  int maxRecipients = 0;  // 0: no limit
  std::string data;
};

// A dialog's completion. `raw` is the dialog's reply as a JSON object (for an invitation,
// {"request": id, "to": "id1,id2"}); a dialog that could not be shown has `error` set.
struct DialogResult {
  std::string raw;
  std::string error;
  bool cancelled = false;
};

using GraphHandler = std::function<void(const GraphReply&)>;
using PictureHandler = std::function<void(const WebPicture* picture, const std::string& error)>;
using LoginHandler = std::function<void(const LoginResult&)>;
using DialogHandler = std::function<void(const DialogResult&)>;

class SocialNetwork : public EngineSystem {
 public:
  virtual bool IsInitialised() const = 0;
  // Calls `done` (on a later frame) once the SDK is ready.
  virtual void Initialise(std::function<void()> done) = 0;
  virtual void ActivateApp() = 0;

  virtual bool IsLoggedIn() const = 0;
  // Whether a login can succeed at all (an application id is configured).
  virtual bool CanLogIn() const = 0;
  // The id of the current access token's user; empty when not logged in.
  virtual const std::string& UserId() const = 0;
  virtual void LogIn(const std::vector<std::string>& readPermissions, LoginHandler done) = 0;
  virtual void LogInForPublish(const std::vector<std::string>& publishPermissions, LoginHandler done) = 0;
  // The code and address to show while a login waits for the player; nullptr otherwise.
  virtual const DeviceLoginPrompt* LoginPrompt() const = 0;
  // Gives up a waiting login; its handler hears `cancelled`.
  virtual void CancelLogIn() = 0;
  virtual void LogOut() = 0;

  // `path` is relative to the graph's versioned base ("/me?fields=first_name"). With `allPages`
  // the "paging.next" links are followed (a bounded number of pages).
  virtual void Get(std::string_view path, GraphHandler done, bool allPages = false) = 0;
  virtual void Post(std::string_view path, const WebForm& form, GraphHandler done) = 0;
  virtual void GetPicture(std::string_view path, PictureHandler done) = 0;

  virtual void ShareLink(const ShareLinkContent& content, DialogHandler done) = 0;
  virtual void ShareFeed(const FeedContent& content, DialogHandler done) = 0;
  virtual void AppRequest(const AppRequestContent& content, DialogHandler done) = 0;

  // The public picture base address ("https://graph.facebook.com/"), followed by a user id and
  // "/picture..." for an address anyone can fetch.
  virtual const std::string& PublicPictureBase() const = 0;
};

// Settings-store entries (strings) of the desktop implementation; empty or absent ones keep the
// built-in value. The access token is a secret: it is kept under kSocialTokenKey, never logged,
// never shown, and sent only to the graph base address (in a header, never in an address).
inline constexpr std::string_view kSocialGraphBaseKey = "SocialGraphBase";
inline constexpr std::string_view kSocialDialogBaseKey = "SocialDialogBase";
inline constexpr std::string_view kSocialPictureBaseKey = "SocialPictureBase";
inline constexpr std::string_view kSocialApiVersionKey = "SocialApiVersion";
inline constexpr std::string_view kSocialAppIdKey = "SocialAppId";
inline constexpr std::string_view kSocialClientTokenKey = "SocialClientToken";
inline constexpr std::string_view kSocialTokenKey = "SocialAccessToken";
inline constexpr std::string_view kSocialUserIdKey = "SocialUserId";

struct GraphSettings {
  std::string graphBase = "https://graph.facebook.com/";
  std::string dialogBase = "https://www.facebook.com/";
  std::string pictureBase = "https://graph.facebook.com/";
  std::string apiVersion = "v19.0";
  std::string appId;
  std::string clientToken;
  std::size_t maxPages = 10;  // pages followed by a query of all pages
  double minPollSeconds = 1.0;  // the device login never polls faster than this
  double maxPollSeconds = 60.0;
  // The settings as built, with the store's entries over them.
  static GraphSettings FromStore(const SettingsStore* store);
};

class GraphSocialNetwork final : public SocialNetwork {
 public:
  using Clock = std::function<double()>;  // seconds, steady
  // `store` keeps the token between runs (may be null: the token lives for this run only).
  GraphSocialNetwork(GraphSettings settings, WebClient& web, DeviceServices& device, SettingsStore* store,
                     Clock clock = {});
  ~GraphSocialNetwork() override;

  bool IsInitialised() const override { return initialised_; }
  void Initialise(std::function<void()> done) override;
  void ActivateApp() override;
  bool IsLoggedIn() const override { return !token_.empty(); }
  bool CanLogIn() const override { return !settings_.appId.empty(); }
  const std::string& UserId() const override { return userId_; }
  void LogIn(const std::vector<std::string>& readPermissions, LoginHandler done) override;
  void LogInForPublish(const std::vector<std::string>& publishPermissions, LoginHandler done) override;
  const DeviceLoginPrompt* LoginPrompt() const override;
  void CancelLogIn() override;
  void LogOut() override;
  void Get(std::string_view path, GraphHandler done, bool allPages = false) override;
  void Post(std::string_view path, const WebForm& form, GraphHandler done) override;
  void GetPicture(std::string_view path, PictureHandler done) override;
  void ShareLink(const ShareLinkContent& content, DialogHandler done) override;
  void ShareFeed(const FeedContent& content, DialogHandler done) override;
  void AppRequest(const AppRequestContent& content, DialogHandler done) override;
  const std::string& PublicPictureBase() const override { return settings_.pictureBase; }

  void OnPhase(EnginePhase phase, float deltaTime) override;

  // The address the dialogs return to (a listener on loopback), "" before the first dialog.
  std::string DialogReturnAddress() const;

 private:
  struct Pending;
  struct DeviceLogin;
  struct DialogListener;

  std::string GraphAddress(std::string_view path) const;
  std::string AppToken() const;
  std::string Authorization() const;
  void Track(std::shared_ptr<WebRequest> request, std::function<void(const WebRequest&)> handler);
  void FinishGraph(const WebRequest& request, const GraphHandler& done);
  void NextPage(std::shared_ptr<std::vector<std::string>> pages, std::string text, GraphHandler done,
                std::size_t fetched);
  bool EndsSession(const GraphReply& reply);
  void PollLogin();
  void OnLoginStatus(const WebRequest& request);
  void OnDeviceCode(const WebRequest& request);
  void FinishLogin(LoginOutcome outcome, std::string error);
  void FetchUserId(LoginHandler done);
  void KeepSession();
  void OpenDialog(std::string_view dialog, std::vector<std::pair<std::string, std::string>> query,
                  DialogHandler done);
  double Now() const;

  GraphSettings settings_;
  WebClient& web_;
  DeviceServices& device_;
  SettingsStore* store_;
  Clock clock_;
  bool initialised_ = false;
  std::function<void()> initialiseDone_;
  std::string token_;
  std::string userId_;
  std::unique_ptr<DeviceLogin> login_;
  std::vector<std::unique_ptr<Pending>> pending_;
  std::unique_ptr<DialogListener> listener_;
  DialogHandler dialogDone_;
  std::vector<std::function<void()>> later_;  // answers given on the next frame
};

class NullSocialNetwork final : public SocialNetwork {
 public:
  bool IsInitialised() const override { return initialised_; }
  void Initialise(std::function<void()> done) override;
  void ActivateApp() override {}
  bool IsLoggedIn() const override { return false; }
  bool CanLogIn() const override { return false; }
  const std::string& UserId() const override { return empty_; }
  void LogIn(const std::vector<std::string>&, LoginHandler done) override;
  void LogInForPublish(const std::vector<std::string>&, LoginHandler done) override;
  const DeviceLoginPrompt* LoginPrompt() const override { return nullptr; }
  void CancelLogIn() override {}
  void LogOut() override {}
  void Get(std::string_view, GraphHandler done, bool = false) override;
  void Post(std::string_view, const WebForm&, GraphHandler done) override;
  void GetPicture(std::string_view, PictureHandler done) override;
  void ShareLink(const ShareLinkContent&, DialogHandler done) override;
  void ShareFeed(const FeedContent&, DialogHandler done) override;
  void AppRequest(const AppRequestContent&, DialogHandler done) override;
  const std::string& PublicPictureBase() const override { return empty_; }
  void OnPhase(EnginePhase phase, float deltaTime) override;

 private:
  bool initialised_ = false;
  std::string empty_;
  std::vector<std::function<void()>> later_;  // answers of the next frame
};

// The engine's social network, or a shared never-logged-in one when none was added.
SocialNetwork& FindSocialNetwork();

}  // namespace platform
