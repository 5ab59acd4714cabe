// The mystery-box page: opens the boxes collected in the run one by one. Each tap on a closed box
// opens it and grants one random reward (coins, keys, hoverboards, head starts or score boosters
// by fixed odds); a tap on an open box shows the next one, or, with none left, moves on to the
// page named by Modules::nextPageOpenBox.
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class PageOpenMysteryBox : public platform::ComponentT<PageOpenMysteryBox> {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  using TextRef = platform::Ref<platform::Text>;

  const char* TypeName() const override { return "PageOpenMysteryBox"; }
  static void RegisterMethods(platform::MethodTable& table);

  std::vector<ObjectRef> listItemBonus;  // one reward template (ItemBonusInformation) per reward kind
  ObjectRef containItemBonus{"containItemBonus"};  // where the reward shows up; has an animator
  ObjectRef mysteryBox{"mysteryBox"}, effectExplosion{"effectExplosion"}, effectAura{"effectAura"};  // templates
  TextRef textKey{"textKey"}, textCoin{"textCoin"}, textBox{"textBox"}, textStatus{"textStatus"},
      textTitleItem{"textTitleItem"}, textNoteItem{"textNoteItem"};
  float timeCreateItem = 0.5f;  // seconds from the tap to the reward
  platform::Vec3 pointBox{0.0f};  // where the box, its aura and the explosion stand (world)

  bool openDone = false;  // the current box is open
  bool allowTap = false;  // taps are accepted
  ObjectRef boxCopy{"boxCopy"}, auraCopy{"auraCopy"}, itemCopy{"itemCopy"};
  // The last reward, for the simulator's trace: kind (-1 before the first) and amount granted.
  int lastKind = -1;
  int lastAmount = 0;

  // The page the last box leads on to (Modules::nextPageOpenBox): "ShowAchievement" (the results
  // page) or "ShopItems" (the shop); another name only closes the box page.
  static void LeadOnTo(const std::string& page);
  // Prepares the page for the next box.
  void CallStart();
  // A tap anywhere on the page; the back key does the same.
  void TapScene();
  void CreateItemBonus();
  void AllowClickTap() { allowTap = true; }

  // The reward kind of a draw r from 0 to 99: 40 % coins, 20 % keys, 15 % hoverboards, 15 % head
  // starts, 10 % score boosters.
  static int KindOfDraw(int r);
  // A coin amount: at least 100, then to the nearest multiple of 100 (halves to even).
  static int CoinAmount(int amount);
  // Grants `amount` of `kind` within its cap and saves that stock at once; returns what was
  // granted (the amount, or what the cap left room for).
  static int Grant(int kind, int amount);

  void Update() override;
  void OnDisable() override { CancelInvoke(); }

 private:
  void LeavePage();
};
