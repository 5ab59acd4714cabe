// What one pickup on the track is, how it starts each time its segment is laid (shown, or an
// alternative in its place), its spin, its reveal as it comes close and its hiding behind the runner.
#pragma once

#include <string>

#include "state/TypeItems.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class ItemInformation : public platform::ComponentT<ItemInformation> {
 public:
  // Alternatives may name further alternatives; a chain deeper than this (a loop in the
  // content) stops there instead of recursing without end.
  static constexpr int kMaxAlternativeDepth = 16;

  const char* TypeName() const override { return "ItemInformation"; }

  TypeItems typeItem = TypeItems::coin;  // what the pickup is
  int percentShow = 100;                 // chance in percent that the pickup itself shows
  platform::Ref<platform::GameObject> objectOther{"objectOther"};  // shown instead when it does not
  platform::Ref<platform::GameObject> pointFllow{"pointFllow"};    // a gate's camera point
  platform::Ref<platform::GameObject> meshShow{"meshShow"};        // the visible, spinning model
  float speedRotate = 50.0f;   // spin in degrees per second about the vertical axis
  bool heightItem = false;     // a raised pickup of the rides
  std::string valueText;       // a challenge letter: the letter
  int indexText = -1;          // a challenge letter: its position in the word
  bool checkShowItems = false; // the children are hidden and wait to be revealed
  bool startNow = false;       // started and active

  // Starts the pickup: it shows itself (coins and raised pickups hidden until they come close,
  // mission items and challenge letters with their model chosen now) or switches off and starts
  // its alternative in its place.
  void CallStart();
  // Not started any more, the model's spin undone. The caller switches the object off.
  void ResetItem();

  // Coins and raised pickups stay hidden after their start and are revealed as they come close.
  bool RevealedLater() const { return typeItem == TypeItems::coin || heightItem; }

  // Room for the pooled appearance effects the reveal parents to the pickup.
  void Awake() override;
  // Spin, hiding behind the runner, reveal.
  void FixedUpdate() override;

 private:
  bool MayStartNow() const;
  bool StartsInState() const;
  void ShowSelf();
  bool ShowChallengeLetter();
  bool ShowMissionItem();
  void ReplaceModel(const platform::Ref<platform::GameObject>& model);
  void ShowAlternative();
  void SwitchOff();
  void SetChildrenActive(bool active);
  void Spin();
  void Reveal();
};
