// The results and ranking page: the run's score and coins (or the best score and the total coins
// when opened from the menu) counting up, the double-coins offer for a rewarded video, the
// player's character, and four boards: friends (the social network's), country, world and the
// race board (from the score server). Play starts the next run; Home goes back to the menu; the
// shop button opens the shop.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "platform/WebClient.h"

class PageAchievement : public platform::ComponentT<PageAchievement> {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  using TextRef = platform::Ref<platform::Text>;
  using AvatarList = std::vector<platform::SpriteRef>;

  const char* TypeName() const override { return "PageAchievement"; }
  static void RegisterMethods(platform::MethodTable& table);

  // The boards the score server fills, in the order of their fields below.
  enum class Board { country, world, multiplayer };

  TextRef textKey{"textKey"}, textCoin{"textCoin"}, textHighScore{"textHighScore"}, textHighCoin{"textHighCoin"};
  platform::Vec3 pointShowHero{0.0f};  // world
  float scaleShowHero = 1.0f;
  ObjectRef fbAvatar{"fbAvatar"};
  TextRef fbName{"fbName"}, fbScore{"fbScore"}, fbIndex{"fbIndex"};
  ObjectRef doubleCoin{"doubleCoin"};  // an image with a text child and a button
  platform::Vec4 colorBlinkCoinA{1.0f}, colorBlinkCoinB{1.0f}, colorBlinkTextA{1.0f}, colorBlinkTextB{1.0f};
  ObjectRef listTempCountry{"listTempCountry"}, listTempWorld{"listTempWorld"},
      listTempMultiplayer{"listTempMultiplayer"}, listTempFriend{"listTempFriend"};
  ObjectRef parentListFriend{"parentListFriend"}, parentListCountry{"parentListCountry"},
      parentListWorld{"parentListWorld"}, parentListMultiplayer{"parentListMultiplayer"};
  platform::Vec3 pointListFriend{0.0f}, pointListCountry{0.0f}, pointListWorld{0.0f}, pointListMultiplayer{0.0f};
  ObjectRef panelTopCountry{"panelTopCountry"}, panelTopWorld{"panelTopWorld"},
      panelTopMultiplayer{"panelTopMultiplayer"};
  AvatarList listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
  ObjectRef panelFBLogin{"panelFBLogin"};
  ObjectRef buttonLoginFB{"buttonLoginFB"};  // greyed while no login is possible
  ObjectRef panelLoadingA{"panelLoadingA"}, panelLoadingB{"panelLoadingB"}, panelLoadingC{"panelLoadingC"},
      panelLoadingD{"panelLoadingD"};  // friends, world, country, race
  ObjectRef mainCharacter{"mainCharacter"};
  bool statusPost = false;  // this device's row was stored on the score server

  TextRef textPlay{"textPlay"}, textScore{"textScore"}, textDoubleCoin{"textDoubleCoin"}, textNoName{"textNoName"};
  std::array<TextRef, 3> textTopFriend, textTopCountry, textTopWorld, textTopMultiplayer;
  std::array<TextRef, 4> textLoading;
  TextRef textLoginFB{"textLoginFB"}, textNoteBonus{"textNoteBonus"};

  // Prepares the page each time it is shown.
  void CallStart();
  void DoubleCoins();
  void CallReward(bool obj);
  void BlinkDoubleCoin();
  void PostScoreFacebook();
  void GetScoreFacebook();
  void GetBoardScoreFacebook();
  void PostScoreWorld();
  void ButtonLoginFacebook();
  void ButtonTopFacebookClick();
  void ButtonTopCountryClick();
  void ButtonTopWorldClick();
  void ButtonTopMultiplayerClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonShopClick();

  // Builds a board from a list reply (see ParseScoreList): the rows, ranks and avatars.
  void BuildBoard(Board board, const std::string& body);

  void Update() override;
  void OnDisable() override { CancelInvoke(); }

 private:
  struct BoardParts {
    ObjectRef* board;
    ObjectRef* templ;
    ObjectRef* parent;
    platform::Vec3* point;
    AvatarList* avatars;
    ObjectRef* loading;
    int loadingText;
  };
  BoardParts Parts(Board board);
  bool Showing() const;
  void SetTexts();
  void ShowValues();
  void ShowCharacter(bool afterRun);
  void ShowLoading(ObjectRef& panel, bool show);
  void ShowLoginButton(bool usable);
  void SetDoubleCoinLook(bool usable);
  void ShowTab(Board board);
  void DownloadAvatar(Board board, std::size_t slot, platform::GameObject& row, std::string url);
};

// A downloaded avatar as a sprite: the picture's lower-left corner of at most 128 x 128 pixels,
// round-masked (pixels outside the inscribed circle transparent), pivot at its lower-left corner.
platform::SpriteRef AvatarSprite(const platform::WebPicture& picture);
