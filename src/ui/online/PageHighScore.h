// The new-best page: the best score counts up while the player's character runs into view; a tap
// (or the back key) moves on to the mystery-box page when boxes were collected, else to the
// results page.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class PageHighScore : public platform::ComponentT<PageHighScore> {
 public:
  const char* TypeName() const override { return "PageHighScore"; }
  static void RegisterMethods(platform::MethodTable& table);

  platform::Ref<platform::Text> textHighScore{"textHighScore"}, textTitleHighScore{"textTitleHighScore"},
      textTapToContinue{"textTapToContinue"};
  platform::Vec3 pointBeginHero{0.0f}, pointShowHero{0.0f}, angleBeginHero{0.0f};  // world; Euler degrees
  float speedMove = 3.0f;  // world units per second
  platform::Ref<platform::GameObject> myHero{"myHero"};

  // Prepares the page each time it is shown.
  void CallStart();
  void TapToContinue();
  void MovePageOver();

  void Update() override;
  void OnDisable() override { CancelInvoke(); }
};
