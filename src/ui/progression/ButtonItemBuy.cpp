/*
 * Handles a press on an in-run item button. codeItem picks the item; one unit is taken from its
 * stock, the new stock is saved and shown, and the running hero is told to use the item. The
 * refusals come before the save, so a refused press stores nothing. Apart from presses, Update
 * keeps the lock of a head-start button in step with allowUseHoverbike.
 */
#include "ui/progression/ButtonItemBuy.h"

#include <string>

#include "state/Modules.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "ui/frontend/TutorialGuide.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/Animator.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MethodRegistry.h"
#include "platform/Physics2D.h"
#include "platform/Text.h"
#include "world/runner/HeroController.h"

using platform::GameObject;

namespace {

constexpr platform::Vec2 kFallOffPush{1.0f, -7000.0f};

// Returns nullptr both for a missing child and for a child without a Text, so callers need a
// single test.
platform::Text* ChildText(GameObject& object, const char* name) {
  GameObject* child = object.FindChild(name);
  return child != nullptr ? child->GetComponent<platform::Text>() : nullptr;
}


}  // namespace

void ButtonItemBuy::RegisterMethods(platform::MethodTable& table) {
  table.Add("ClickButton", &ButtonItemBuy::ClickButton);
  table.Add("AddForeDown", &ButtonItemBuy::AddForeDown);
}

void ButtonItemBuy::ClickButton() {
  // Presses count only while the run is in play. A codeItem that matches neither name below does
  // nothing.
  if (Modules::statusGame != StatusGame::play) return;
  if (codeItem == "headStart")
    ClickHeadStart();
  else if (codeItem == "scoreBooster")
    ClickScoreBooster();
}

void ButtonItemBuy::ClickHeadStart() {
  if (!Modules::allowUseHoverbike) return;
  // The guide is asked only in the tutorial and only once the lock test has passed. Spend comes
  // after it, so a refusal costs no head start.
  if (Modules::InTutorial() && !TutorialGuide::Current().OnHeadStart()) return;
  if (!wallet::Spend(Modules::totalHeadStart, 1)) return;
  Modules::SaveHeadStart();
  ShowStock(Modules::totalHeadStart);
  if (HeroController* hero = HeroController::Running())
    hero->RunFunctionItem(TypeItems::hoverbike, hero->transform().position().x, true);
}

void ButtonItemBuy::ClickScoreBooster() {
  // The || stops at the tutorial test, so Spend is not even called there and no booster is taken.
  if (Modules::InTutorial() || !wallet::Spend(Modules::totalScoreBooster, 1)) return;
  Modules::SaveScoreBooster();
  ShowStock(Modules::totalScoreBooster);
  if (HeroController* hero = HeroController::Running())
    hero->RunFunctionItem(TypeItems::scoreBooster, hero->transform().position().x, true);
}

void ButtonItemBuy::Update() {
  if (codeItem != "headStart") return;
  const bool locked = !Modules::allowUseHoverbike;
  // The lock is touched only when its state changes. lockShown_ starts as false, so the scene's
  // lock has to start hidden: a button that is unlocked from the beginning gets no first ShowLock
  // call.
  if (locked != lockShown_) ShowLock(locked);
}

void ButtonItemBuy::ShowLock(bool locked) {
  // Recorded before the early return, so a button without "IconLock" does not search for it again
  // every frame.
  lockShown_ = locked;
  GameObject* lock = gameObject()->FindChild("IconLock");
  if (lock == nullptr) return;
  if (auto* image = lock->GetComponent<platform::Image>()) image->SetEnabled(locked);
  for (const auto& part : lock->children()) part->SetActive(locked);
}

void ButtonItemBuy::ShowStock(int stock) {
  if (platform::Text* number = ChildText(*gameObject(), "Number")) number->SetText(std::to_string(stock));
  // A press that lowers the stock from 2 to 1 leaves the button open; the next one, from 1 to 0,
  // closes it.
  if (stock > 0) return;
  if (auto* animator = gameObject()->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
}

void ButtonItemBuy::AddForeDown() {
  GameObject* container = Modules::containButtonBuy.Get();
  if (container == nullptr) return;
  for (const auto& child : container->children()) {
    const auto* other = child->GetComponent<ButtonItemBuy>();
    // Children that are not item buttons are passed over, and so is each button with this
    // codeItem: a head-start button pushes only those with another code.
    if (other == nullptr || other == this || other->codeItem == codeItem) continue;
    if (auto* body = child->GetComponent<platform::Rigidbody2D>()) body->AddForce(kFallOffPush);
  }
}
