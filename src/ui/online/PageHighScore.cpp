// The new-best page.
#include "ui/online/PageHighScore.h"

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/PageCharacter.h"
#include "ui/progression/PageOpenMysteryBox.h"
#include "world/cosmetic/Effects.h"
#include "world/runner/HeroController.h"

using platform::GameObject;
using platform::Vec3;

// The table ties a text name to each method, so the strings must stay as they are if a method is
// renamed.
void PageHighScore::RegisterMethods(platform::MethodTable& table) {
  table.Add("CallStart", &PageHighScore::CallStart);
  table.Add("TapToContinue", &PageHighScore::TapToContinue);
  table.Add("MovePageOver", &PageHighScore::MovePageOver);
}

void PageHighScore::CallStart() {
  platform::Log().debug("PageHighScore.CallStart");
  const auto& texts = localisation::AllLanguages::Get();
  pages::SetLabel(textTitleHighScore, localisation::Text(texts.otherNewHighScore, Modules::indexLanguage));
  pages::SetLabel(textTapToContinue, localisation::Text(texts.otherTapContinue, Modules::indexLanguage));
  if (platform::Text* score = textHighScore.Get()) {
    // The page can be shown again, so the figure left from the last time is cleared before the
    // count starts.
    score->SetText("0");
    if (auto* countUp = score->gameObject()->GetComponent<EffectUpScore>()) countUp->StartEffect(Modules::totalScore);
  }
  // Update later moves the character from pointBeginHero to pointShowHero. A kept copy is put back
  // at the start as well, so the run-in repeats on each showing. Without a character the animation
  // is skipped and Update has nothing to move.
  if (HeroController* hero = pages::ShowCharacter(myHero, *gameObject(), pointBeginHero, angleBeginHero, 1.0f))
    hero->CallAniMenu(hero->aniRunNormal, 1.0f, true);
}

void PageHighScore::Update() {
  if (pages::BackKeyDown()) {
    TapToContinue();
    // The page has just been left, so the character is not moved any more.
    return;
  }
  GameObject* hero = myHero.Get();
  if (hero == nullptr) return;
  const Vec3 now = hero->transform().position();
  const Vec3 toGo = pointShowHero - now;
  const float distance = glm::length(toGo);
  const float step = speedMove * platform::Time::DeltaTime();
  // A frame covers at most `step`: 3 units per second over 0.02 s is 0.06 units. When no more than
  // that remains, the exact target is set, which prevents overshooting. A distance of 0 also takes
  // this branch, so the division never sees zero.
  hero->transform().SetPosition(distance <= step ? pointShowHero : now + toGo * (step / distance));
}

void PageHighScore::TapToContinue() {
  Modules::PlayButtonSound();
  MovePageOver();
}

void PageHighScore::MovePageOver() {
  GameObject& self = *Modules::containHighScore;
  if (Modules::totalMysteryBox >= 1) {
    PageOpenMysteryBox::LeadOnTo("ShowAchievement");
    // The next container is made active before CallStart runs on its page, and the same order is
    // kept for the results page below.
    pages::SwitchContainer(self, *Modules::containOpenBox);
    pages::PageOn<PageOpenMysteryBox>(*Modules::containOpenBox, "PageOpenMysteryBox").CallStart();
    return;
  }
  pages::SwitchContainer(self, *Modules::containAchievement);
  pages::PageOn<PageAchievement>(*Modules::containAchievement, "PageAchievement").CallStart();
}
