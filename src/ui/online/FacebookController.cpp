// The social-network controller: login, profile, the score exchange and the friends board.
#include "ui/online/FacebookController.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <utility>

#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/GraphReplies.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/Text.h"
#include "state/Modules.h"
#include "state/ModulesHelpers.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/SocialRewards.h"
#include "world/rivals/LoadListEnemy.h"

using platform::GameObject;

namespace {

constexpr int kPictureSize = 128;
constexpr std::size_t kMaxLoggedReply = 200;

// Looked up on each use, so that callbacks holding no controller can reach the network too.
platform::SocialNetwork& Network() { return platform::FindSocialNetwork(); }

// The text of a score: a JSON whole number or a text of decimal digits, up to nine digits (so
// that reading it never wraps); nothing otherwise.
std::optional<std::string> ScoreText(const nlohmann::json& score) {
  std::string text;
  if (score.is_number_unsigned() || score.is_number_integer()) text = score.dump();
  else if (score.is_string()) text = score.get<std::string>();
  else return std::nullopt;
  // Nine digits reach 999999999 at most, which fits an int. A negative number has passed the type
  // test above, but its minus sign fails the digit check below.
  if (text.empty() || text.size() > 9) return std::nullopt;
  for (const char c : text)
    if (c < '0' || c > '9') return std::nullopt;
  return text;
}

// Both a text and a non-negative whole number are accepted as an id; an empty result makes
// DeserializeScores drop the whole entry.
std::optional<std::string> IdText(const nlohmann::json& user) {
  const auto id = user.find("id");
  if (id == user.end()) return std::nullopt;
  std::string text;
  if (id->is_string()) text = id->get<std::string>();
  else if (id->is_number_unsigned()) text = id->dump();
  else return std::nullopt;
  // An id goes into a request path: digits and letters only.
  if (text.empty() || text.size() > 64) return std::nullopt;
  for (const char c : text)
    if (!std::isalnum(static_cast<unsigned char>(c))) return std::nullopt;
  return text;
}

// Without a space, find gives npos and substr returns the whole name.
std::string FirstWord(const std::string& name) { return name.substr(0, name.find(' ')); }

std::string RoundedScore(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));  // halves to even
  // Written as a negated comparison so that NaN, for which every ordering test is false, also ends
  // as "0", together with negative values.
  if (!(rounded > 0.0)) return "0";
  // Converting a double beyond the range of int is undefined, so the limit is applied before the
  // cast below.
  if (rounded >= static_cast<double>(std::numeric_limits<int>::max()))
    return std::to_string(std::numeric_limits<int>::max());
  return std::to_string(static_cast<int>(rounded));
}

std::string Clipped(const std::string& text) { return text.substr(0, kMaxLoggedReply); }

// A row without the child, or a child without a text, is passed over, so a board template may
// leave a column out.
void SetRowText(GameObject& row, const char* child, const std::string& text) {
  if (GameObject* part = row.FindDescendant(child))
    if (auto* label = part->GetComponent<platform::Text>()) label->SetText(text);
}

void FireTrigger(GameObject& dialog, const char* trigger) {
  if (auto* animator = dialog.GetComponent<platform::Animator>()) animator->SetTrigger(trigger);
}

}  // namespace

void FacebookController::RegisterMethods(platform::MethodTable& table) {
  table.Add("FBlogin", &FacebookController::FBlogin);
  table.Add("GetScores", &FacebookController::GetScores);
  table.Add("ShareWithFriends", &FacebookController::ShareWithFriends);
  table.Add("InviteFriends", &FacebookController::InviteFriends);
}

void FacebookController::Awake() {
  GameObject::DontDestroyOnLoad(gameObject());
  // Makes this the controller that Social() refers to. It outlives scene changes through the line
  // above, so the entry has to be withdrawn in OnDestroy and in the destructor.
  InstallSocial(this);
}

void FacebookController::Start() {
  platform::SocialNetwork& network = Network();
  // Runs at once when the network is ready, or later as the callback of its initialisation. By
  // then the controller may be gone: the activation still happens, while the profile is fetched
  // only if the controller lives.
  const auto ready = [ref = platform::Ref<FacebookController>(this)] {
    Network().ActivateApp();
    if (FacebookController* self = ref.Get()) self->DealWithFBMenus(Network().IsLoggedIn());
  };
  if (network.IsInitialised()) ready();
  else network.Initialise(ready);
  Modules::facebookController = gameObject();
}

void FacebookController::Update() {
  // Coming back to the foreground counts as a new activation.
  const bool focused = platform::Input::hasFocus();
  // Only the change from unfocused to focused counts; without hadFocus_ every update in the
  // foreground would report an activation.
  if (focused && !hadFocus_) {
    platform::SocialNetwork& network = Network();
    if (network.IsInitialised()) network.ActivateApp();
    else network.Initialise([] { Network().ActivateApp(); });
  }
  hadFocus_ = focused;
}

// Repeats OnDestroy's step for a controller that is deleted without it. The comparison protects a
// different controller installed since, and makes the second run harmless.
FacebookController::~FacebookController() {
  if (&Social() == this) InstallSocial(nullptr);
}

void FacebookController::OnDestroy() {
  if (&Social() == this) InstallSocial(nullptr);
}

bool FacebookController::IsLoggedIn() const { return Network().IsLoggedIn(); }

bool FacebookController::CanLogIn() const { return Network().CanLogIn(); }

// ---- Profile and login ----

void FacebookController::DealWithFBMenus(bool isLoggedIn) {
  if (!isLoggedIn) return;
  platform::SocialNetwork& network = Network();
  Modules::fbID = network.UserId();
  // This request and the picture's are independent and may finish in either order. Their callbacks
  // write to Modules and capture no controller, so they work even after it has gone.
  network.Get("me?fields=first_name", [](const platform::GraphReply& reply) {
    if (!reply.Ok()) {
      platform::Log().warn("social network: {}", reply.error);
      return;
    }
    if (const auto name = platform::ReadTopLevelText(reply.text, "first_name")) Modules::fbName = *name;
  });
  network.GetPicture("me/picture?type=square&height=128&width=128",
                     [](const platform::WebPicture* picture, const std::string& error) {
                       if (picture == nullptr) {
                         // No picture and no error text is passed over quietly; only a stated
                         // error is logged.
                         if (!error.empty()) platform::Log().warn("social network: {}", error);
                         return;
                       }
                       platform::SpriteRef sprite = AvatarSprite(*picture);
                       // Leaves before either value is set, so the avatar and its link change
                       // together or stay as they were.
                       if (!sprite) return;
                       Modules::fbMyAvatar = sprite;
                       Modules::fbLinkAvatar = Network().PublicPictureBase() + Network().UserId() +
                                               "/picture?g&width=128&height=128";
                       platform::Log().info("social network: the player's picture is {}", Modules::fbLinkAvatar);
                     });
}

void FacebookController::FBlogin() {
  Network().LogIn({"user_friends", "public_profile", "email"},
                  [ref = platform::Ref<FacebookController>(this)](const platform::LoginResult& result) {
                    if (FacebookController* self = ref.Get()) self->OnLogin(result);
                  });
  // Asked after LogIn returns: if the login was completed inside that call, OnLogin has already
  // run and a box opened now would have nothing left to close it.
  if (!Network().IsLoggedIn()) OpenLoginBox();
}

void FacebookController::OnLogin(const platform::LoginResult& result) {
  // Comes before the outcome is examined, so a failed or cancelled login closes the box as well.
  CloseLoginBox();
  switch (result.outcome) {
    case platform::LoginOutcome::failed:
      platform::Log().warn("social network: {}", result.error);
      return;
    case platform::LoginOutcome::cancelled:
      platform::Log().info("FB is not logged in");
      return;
    case platform::LoginOutcome::loggedIn:
      break;
  }
  platform::Log().info("FB is logged in");
  // Posting permission is a separate request after the login; the empty callback means nothing
  // here waits for its outcome.
  Network().LogInForPublish({"publish_actions"}, {});
  // When the bonus is paid, a results page already on the screen still shows the old coins, so its
  // label is rewritten from totalCoin. If the page or one of its parts is absent, just this
  // refresh is skipped.
  if (Modules::PayFirstLoginBonus()) {
    if (GameObject* results = Modules::containAchievement.Get(); results != nullptr && results->activeInHierarchy())
      if (GameObject* camera = results->FindDescendant("MainCamera"))
        if (auto* page = camera->GetComponent<PageAchievement>())
          if (platform::Text* coins = page->textCoin.Get()) coins->SetText(std::to_string(Modules::totalCoin));
  }
  DealWithFBMenus(Network().IsLoggedIn());
}

void FacebookController::OpenLoginBox() {
  GameObject* box = loginBox.Get();
  // A box that is already open is left alone, so a second press does not restart its opening
  // animation.
  if (box == nullptr || box->activeSelf()) return;
  box->SetActive(true);
  FireTrigger(*box, "TriOpen");
}

void FacebookController::CloseLoginBox() {
  GameObject* box = loginBox.Get();
  if (box == nullptr || !box->activeSelf()) return;
  // Fires the trigger without deactivating the box; OpenLoginBox does nothing until the box has
  // also been made inactive.
  FireTrigger(*box, "TriClose");
}

// ---- Score exchange ----

void FacebookController::PostScore(bool check) {
  // The exchange takes two passes. PostScore(true) fetches the player's stored score, BuildBoard
  // compares it with totalScore and calls PostScore(false), and that posts. With 500 stored and a
  // total of 800.5, "800" is sent; with a total of 400, the stored 500 is sent again.
  platform::SocialNetwork& network = Network();
  const auto onScores = [ref = platform::Ref<FacebookController>(this)](const platform::GraphReply& reply) {
    if (FacebookController* self = ref.Get()) self->BuildBoard(reply);
  };
  // BuildBoard and GetScores read this member to tell the player's own score from the friends'
  // list, so it is set before the request goes out.
  checkScore = check;
  if (check) {
    network.Get(network.UserId() + "/scores", onScores, true);
    return;
  }
  platform::WebForm form;
  form.Add("score", postNewScore ? RoundedScore(Modules::totalScore) : std::to_string(oldScore));
  network.Post("me/scores", form, [ref = platform::Ref<FacebookController>(this)](const platform::GraphReply& reply) {
    platform::Log().info("Post score {}", Clipped(reply.Ok() ? reply.text : reply.error));
    // Set after a failed post too: it says that the exchange is over, not that the score was
    // accepted.
    if (FacebookController* self = ref.Get()) self->postDone = true;
  });
}

void FacebookController::GetScores() {
  platform::SocialNetwork& network = Network();
  const auto onScores = [ref = platform::Ref<FacebookController>(this)](const platform::GraphReply& reply) {
    if (FacebookController* self = ref.Get()) self->BuildBoard(reply);
  };
  if (checkScore) network.Get(network.UserId() + "/scores", onScores, true);
  else network.Get("app/scores?fields=score,user.limit(30)", onScores, true);
}

std::vector<FacebookScoreEntry> FacebookController::DeserializeScores(const std::string& reply) {
  std::vector<FacebookScoreEntry> entries;
  // Oversized text is refused before it is parsed. Any reply of the wrong shape gives an empty
  // list, not an exception, so BuildBoard need not tell the cases apart.
  if (reply.size() > platform::kMaxGraphReplyBytes) return entries;
  nlohmann::json parsed;
  std::string error;
  if (!platform::ParseJsonText(reply, parsed, error) || !parsed.is_object()) return entries;
  const auto data = parsed.find("data");
  if (data == parsed.end() || !data->is_array()) return entries;
  // A faulty element is dropped alone; the others keep the order of the reply, which becomes the
  // ranking on the board.
  for (const nlohmann::json& element : *data) {
    if (!element.is_object()) continue;
    const auto score = element.find("score");
    const auto user = element.find("user");
    if (score == element.end() || user == element.end() || !user->is_object()) continue;
    const auto name = user->find("name");
    const auto scoreText = ScoreText(*score);
    const auto id = IdText(*user);
    // The order of the tests matters: the name is compared with end() before it is dereferenced.
    if (!scoreText || !id || name == user->end() || !name->is_string()) continue;
    std::string shown = name->get<std::string>();
    if (shown.size() > 256) shown.resize(256);
    entries.push_back({*scoreText, *id, std::move(shown)});
  }
  return entries;
}

std::string FacebookController::GetPictureURL(const std::string& id, std::optional<int> width,
                                              std::optional<int> height, std::optional<std::string> type) {
  std::string query;
  if (width) query += "&width=" + std::to_string(*width);
  if (height) query += "&height=" + std::to_string(*height);
  if (type) query += "&type=" + *type;
  const std::string path = "/" + id + "/picture";
  // The leading "g" lets each option begin with '&', whichever comes first: id 42 with 128 by 128
  // gives "/42/picture?g&width=128&height=128".
  return query.empty() ? path : path + "?g" + query;
}

void FacebookController::RemoveFriendsBoard() {
  if (GameObject* board = panelGetInfo.Get()) GameObject::Destroy(board);
  panelGetInfo = nullptr;
}

void FacebookController::BuildBoard(const platform::GraphReply& reply) {
  // Decided once, before fillRivals is cleared below. A score check is left out, because its reply
  // holds the player's own score and not the friends'.
  const bool rivals = fillRivals && Modules::countryEnemy != 1 && !checkScore;
  if (rivals) LoadListEnemy::ClearRivals();
  scoresList = DeserializeScores(reply.text);
  const GameObject* templ = panelListFriend.Get();
  // Thrown before the old board is removed, so a missing template leaves the present board
  // standing.
  if (templ == nullptr) throw platform::ContentError("the social-network controller has no friends board template");
  RemoveFriendsBoard();
  GameObject* board = GameObject::Instantiate(*templ, nullptr);
  panelGetInfo = board;
  GameObject* content = board->FindDescendant("Content");
  GameObject* first = content != nullptr ? content->FindChild("Item") : nullptr;
  if (first == nullptr) throw platform::ContentError("the friends board needs 'Content' holding a row 'Item'");
  for (std::size_t i = 0; i < scoresList.size(); ++i) {
    const FacebookScoreEntry& entry = scoresList[i];
    // The template's own row serves the first entry and is then copied for the others. A copy
    // therefore starts with the first entry's texts, and name, score and index must all be set
    // again. The first row is never shaded, so copies start with the plain colour.
    GameObject* row = i == 0 ? first : GameObject::Instantiate(*first, content);
    // Every second row is shaded by the line colour over its own (its light text stays readable).
    if (i % 2 == 1)
      if (auto* back = row->GetComponent<platform::Image>()) back->SetColor(back->color() * Modules::colorListLine);
    const std::string name = FirstWord(entry.userName);
    SetRowText(*row, "Name", name);
    // ScoreText let through at most nine decimal digits, so the value fits an int.
    const int score = Modules::IntParseFast(entry.score);
    // Only friends level with the player or ahead become rivals: with a total of 800, scores of
    // 800 and 950 are added and 799 is not.
    if (rivals && static_cast<float>(score) >= Modules::totalScore)
      LoadListEnemy::AddRival(name, static_cast<float>(score),
                              Network().PublicPictureBase() + entry.userId + "/picture?g&width=128&height=128");
    SetRowText(*row, "Score", std::to_string(score));
    if (checkScore) oldScore = score;
    SetRowText(*row, "Index", std::to_string(i + 1));
    RequestRowPicture(*row, entry.userId);
  }
  if (checkScore) {
    // Must be settled before the call below, which reads postNewScore to choose between the new
    // total and oldScore. An equal score counts as not new.
    postNewScore = static_cast<float>(oldScore) < Modules::totalScore;
    PostScore(false);
    // A check ends here without setting getDone, since the friends' list has not been fetched yet;
    // PostScore(false) has cleared checkScore, so the next GetScores asks for that list.
    return;
  }
  getDone = true;
  // The wish to fill the rivals is good for one board; later boards leave the list alone until it
  // is set again.
  fillRivals = false;
}

void FacebookController::RequestRowPicture(GameObject& row, const std::string& userId) {
  GameObject* avatar = row.FindDescendant("Avatar");
  if (avatar == nullptr) return;
  // The reply comes after the row has been built, so the callback holds a Ref to the avatar object
  // instead of a pointer.
  Network().GetPicture(GetPictureURL(userId, kPictureSize, kPictureSize, std::nullopt),
                       [ref = platform::Ref<GameObject>(avatar)](const platform::WebPicture* picture,
                                                                 const std::string& error) {
                         if (picture == nullptr) {
                           platform::Log().warn("social network: a friend's picture: {}", error);
                           return;
                         }
                         GameObject* image = ref.Get();  // gone when a newer board replaced it
                         if (image == nullptr) return;
                         // A picture that yields no sprite leaves the row with the image it
                         // already had.
                         if (auto* face = image->GetComponent<platform::Image>())
                           if (platform::SpriteRef sprite = AvatarSprite(*picture)) face->sprite = sprite;
                       });
}

// ---- Bindable operations ----

void FacebookController::ShareWithFriends() { Network().ShareFeed({"Name", "CAP", "DES"}, {}); }

void FacebookController::InviteFriends() {
  platform::AppRequestContent content;
  content.message = "This game is awesome, join me. now.";
  content.title = "Invite your friends to join you";
  // The empty second argument means that nothing here follows up whether an invitation was sent.
  Network().AppRequest(content, {});
}
