/*
 * Lets the player spend a stocked head start or score booster during a run and sets off its effect
 * on the running hero. ClickButton ignores clicks outside play and picks the path by codeItem;
 * both paths go on only if wallet::Spend agrees, then save the stock, show it and call the hero.
 * The stock and the tutorial state are shared through Modules. The head start also completes a
 * tutorial step, after which RemoveGuide follows a second later.
 */
#include "progression/ButtonItemBuy.h"

#include <string>

#include "core/Modules.h"
#include "core/ModulesSave.h"
#include "core/Wallet.h"
#include "frontend/PageMainGame.h"
#include "localisation/AllLanguages.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MethodRegistry.h"
#include "platform/Physics2D.h"
#include "platform/Text.h"
#include "runner/HeroController.h"

using platform::GameObject;

namespace {

constexpr int kTutorialHeadStartStep = 5;
constexpr platform::Vec2 kFallOffPush{1.0f, -7000.0f};

platform::Text* ChildText(GameObject& object, const char* name) {
  GameObject* child = object.FindChild(name);
  return child != nullptr ? child->GetComponent<platform::Text>() : nullptr;
}


}  // namespace

// The names are part of the contract: ClickHeadStart asks for "RemoveGuide" by its string, so
// renaming a method means keeping or changing both.
void ButtonItemBuy::RegisterMethods(platform::MethodTable& table) {
  table.Add("ClickButton", &ButtonItemBuy::ClickButton);
  table.Add("AddForeDown", &ButtonItemBuy::AddForeDown);
  table.Add("RemoveGuide", &ButtonItemBuy::RemoveGuide);
}

void ButtonItemBuy::ClickButton() {
  if (Modules::statusGame != StatusGame::play) return;
  if (codeItem == "headStart")
    ClickHeadStart();
  else if (codeItem == "scoreBooster")
    ClickScoreBooster();
}

void ButtonItemBuy::ClickHeadStart() {
  if (!Modules::allowUseHoverbike) return;
  if (Modules::gameGuide == "YES") {
    // During the tutorial the button answers at its own step only; at any other step the click is
    // dropped and nothing is spent.
    if (Modules::stepGuide != kTutorialHeadStartStep) return;
    Modules::stepGuide = kTutorialHeadStartStep + 1;
    if (GameObject* guide = Modules::panelGameGuide.Get()) {
      if (platform::Text* text = ChildText(*guide, "TextGuide"))
        text->SetText(localisation::Text(localisation::AllLanguages::Get().playBeginMove, Modules::indexLanguage));
      if (GameObject* icon = guide->FindChild("IconItemBuy"))
        if (auto* image = icon->GetComponent<platform::Image>()) image->SetEnabled(false);
    }
    // Ended and saved before the item is spent below, so the tutorial is over whatever
    // wallet::Spend answers.
    Modules::gameGuide = "NO";
    Modules::SaveGameGuide();
    Invoke("RemoveGuide", 1.0f);
  }
  if (!wallet::Spend(Modules::totalHeadStart, 1)) return;
  Modules::SaveHeadStart();
  ShowStock(Modules::totalHeadStart);
  if (HeroController* hero = HeroController::Running())
    hero->RunFunctionItem(TypeItems::hoverbike, hero->transform().position().x, true);
}

void ButtonItemBuy::ClickScoreBooster() {
  // The tutorial test has to stand first: the short circuit keeps Spend from taking an item while
  // the guide is on.
  if (Modules::gameGuide == "YES" || !wallet::Spend(Modules::totalScoreBooster, 1)) return;
  Modules::SaveScoreBooster();
  ShowStock(Modules::totalScoreBooster);
  if (HeroController* hero = HeroController::Running())
    hero->RunFunctionItem(TypeItems::scoreBooster, hero->transform().position().x, true);
}

// The trigger is set only when the last item is gone: a stock of 1 just changes the number, 0 also
// sets "TriClose".
void ButtonItemBuy::ShowStock(int stock) {
  if (platform::Text* number = ChildText(*gameObject(), "Number")) number->SetText(std::to_string(stock));
  if (stock > 0) return;
  if (auto* animator = gameObject()->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
}

void ButtonItemBuy::AddForeDown() {
  GameObject* container = Modules::containButtonBuy.Get();
  if (container == nullptr) return;
  for (const auto& child : container->children()) {
    const auto* other = child->GetComponent<ButtonItemBuy>();
    // Buttons with this one's codeItem are left alone, not just this object itself.
    if (other == nullptr || other == this || other->codeItem == codeItem) continue;
    if (auto* body = child->GetComponent<platform::Rigidbody2D>()) body->AddForce(kFallOffPush);
  }
}

void ButtonItemBuy::RemoveGuide() {
  if (GameObject* guide = Modules::panelGameGuide.Get()) guide->SetActive(false);
  if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ShowMissionsChallenge();
}
