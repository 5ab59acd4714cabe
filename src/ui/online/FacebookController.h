// The social-network controller: the login (with the first-login bonus), the player's first name
// and picture, the score exchange (own-score check, post, friends' scores) and the friends board
// built from every score reply, which the results page shows and the rival list reads. It serves
// the rival list and the results page as their SocialScores while it exists.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/SocialNetwork.h"
#include "world/rivals/SocialScores.h"

// One entry of a score list reply.
struct FacebookScoreEntry {
  std::string score;  // the score's text form, decimal digits
  std::string userId;
  std::string userName;
};

class FacebookController : public platform::ComponentT<FacebookController>, public SocialScores {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;

  const char* TypeName() const override { return "FacebookController"; }
  static void RegisterMethods(platform::MethodTable& table);

  ObjectRef panelListFriend{"panelListFriend"};  // the friends board template
  ObjectRef panelGetInfo{"panelGetInfo"};        // the board built last
  ObjectRef loginBox{"loginBox"};                // the login code screen (MessageLoginFB)
  int oldScore = 0;
  bool postNewScore = true;
  std::vector<FacebookScoreEntry> scoresList;

  FacebookController() { checkScore = true; fillRivals = true; }
  FacebookController(const FacebookController&) = default;
  // The rival list and the results page must never reach a controller that is gone.
  ~FacebookController() override;

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void FBlogin();
  void PostScore(bool check);
  void GetScores();
  void ShareWithFriends();
  void InviteFriends();
  void DealWithFBMenus(bool isLoggedIn);

  static std::string GetPictureURL(const std::string& id, std::optional<int> width, std::optional<int> height,
                                   std::optional<std::string> type);
  // The "data" list's entries that have a user id, a name and a whole-number score (up to nine
  // digits); others are skipped. Not JSON, or without a "data" list: none.
  static std::vector<FacebookScoreEntry> DeserializeScores(const std::string& reply);

  // SocialScores
  bool IsLoggedIn() const override;
  bool CanLogIn() const override;
  void LogIn() override { FBlogin(); }
  void RequestOwnScore() override { PostScore(true); }
  void RequestFriendScores() override { GetScores(); }
  platform::GameObject* FriendsBoard() override { return panelGetInfo.Get(); }
  void RemoveFriendsBoard() override;

  // The reply handlers (public for the tests' doubles).
  void OnLogin(const platform::LoginResult& result);
  void BuildBoard(const platform::GraphReply& reply);

 private:
  void OpenLoginBox();
  void CloseLoginBox();
  void RequestRowPicture(platform::GameObject& row, const std::string& userId);
  bool hadFocus_ = true;
};
