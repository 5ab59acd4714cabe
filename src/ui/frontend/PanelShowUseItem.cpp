// The countdown, closing and removal of a power-up time panel.
#include "ui/frontend/PanelShowUseItem.h"

#include <cmath>
#include <limits>

#include "state/Modules.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/GameObject.h"
#include "platform/Physics2D.h"
#include "platform/Random.h"
#include "world/runner/HeroController.h"

namespace {

// A duration in seconds rounded to the nearest whole second, halves to the even neighbour;
// saturated to the int range (NaN reads as 0).
int WholeSeconds(float seconds) {
  const double whole = std::nearbyint(static_cast<double>(seconds));
  if (std::isnan(whole)) return 0;
  if (whole >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (whole <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(whole);
}

HeroController& Runner() {
  auto* hero = Modules::mainCharacter->GetComponent<HeroController>();
  if (!hero) throw platform::ContentError("mainCharacter carries no HeroController");
  return *hero;
}

}  // namespace

void PanelShowUseItem::RegisterMethods(platform::MethodTable& t) {
  t.Add("DestroyPanel", &PanelShowUseItem::DestroyPanel);
  t.Add("SetClosePanel", &PanelShowUseItem::SetClosePanel);
  t.Add("RemovePanel", &PanelShowUseItem::RemovePanel);
}

void PanelShowUseItem::Start() {
  DropDown();
  ResetTime(timeUseItem);
  platform::GameObject* bar = gameObject()->FindChild("RunTime");
  imgProgressBar = bar ? bar->GetComponent<platform::Image>() : nullptr;
}

void PanelShowUseItem::Reuse(int slot, TypeItems codeItem, platform::Vec2 timeUse) {
  numberSlot = slot;
  codeItemNow = codeItem;
  timeUseItem = timeUse;
  totalTime = 0;
  runTimeCool = 0;
  handleContent = true;
  closing_ = false;
  removed_ = false;
  returnPending_ = false;
  Restart();
}

void PanelShowUseItem::ResetTime(platform::Vec2 newTime) {
  timeUseItem = newTime;
  const int seconds = WholeSeconds(platform::Random::Range(newTime.x, newTime.y));
  totalTime = Modules::SecondsToTimePerFrame(seconds);
  runTimeCool = 0;
  if (closing_ && !removed_) {
    CancelInvoke("DestroyPanel");
    closing_ = false;
  }
}

void PanelShowUseItem::RemovePanel(bool handleContentInput) {
  handleContent = handleContentInput;
  runTimeCool = totalTime;
}

void PanelShowUseItem::FixedUpdate() {
  if (removed_) return;
  if (Modules::statusGame == StatusGame::over) {
    DestroyAtGameOver();
    return;
  }
  if (runTimeCool >= totalTime) {
    imgProgressBar->SetFillAmount(0.0f);
    SetClosePanel();
    return;
  }
  if (MayCount()) ++runTimeCool;
  // totalTime > runTimeCool >= 0 before the step, so totalTime is at least 1 here.
  imgProgressBar->SetFillAmount(static_cast<float>(totalTime - runTimeCool) / static_cast<float>(totalTime));
}

bool PanelShowUseItem::MayCount() const {
  // The rides' own panels run through the rides; the others wait while a ride carries the
  // runner and outside play (a balloon flight, the bonus road, the start animation).
  if (codeItemNow == TypeItems::jetpack || codeItemNow == TypeItems::hoverbike) return true;
  return Modules::statusGame == StatusGame::play && !Modules::useRocket && !Modules::useJumper && !Modules::useCable;
}

void PanelShowUseItem::SetClosePanel() {
  if (closing_ || removed_) return;
  closing_ = true;
  auto* animator = gameObject()->GetComponent<platform::Animator>();
  if (!animator) throw platform::ContentError("power-up time panel '" + gameObject()->name() + "' has no Animator");
  animator->SetTrigger("TriClose");
  Invoke("DestroyPanel", kCloseSeconds);
}

void PanelShowUseItem::DestroyPanel() {
  if (removed_) return;
  if (handleContent) RunEndAction();
  CloseUpColumn();
  Remove();
}

// Still a child of the panels' container until the frame ends, as a destroyed object would be.
void PanelShowUseItem::Remove() {
  removed_ = true;
  CancelInvoke();
  if (pool.Get() == nullptr) {
    platform::GameObject::Destroy(gameObject());
    return;
  }
  returnPending_ = true;
}

void PanelShowUseItem::LateUpdate() {
  if (returnPending_) ReturnToPool();
}

void PanelShowUseItem::ReturnToPool() {
  platform::GameObject* holder = pool.Get();
  if (holder == nullptr) {
    platform::GameObject::Destroy(gameObject());
    return;
  }
  removed_ = true;
  returnPending_ = false;
  CancelInvoke();
  gameObject()->SetActive(false);
  transform().SetParent(&holder->transform(), false);
}

void PanelShowUseItem::RunEndAction() const {
  switch (codeItemNow) {
    case TypeItems::sneaker: Runner().RemovePowerItem(); break;
    case TypeItems::magnet: Runner().RemoveMagnetItem(true); break;
    case TypeItems::xpoint: Runner().RemoveXPointItem(); break;
    case TypeItems::hoverboard: Runner().RemoveSkisItem(true); break;
    default: break;  // the rides and the other kinds end by themselves
  }
}

void PanelShowUseItem::CloseUpColumn() const {
  for (const auto& child : Modules::containMesItems->children()) {
    if (child->destroyPending()) continue;
    auto* other = child->GetComponent<PanelShowUseItem>();
    if (!other || other == this || other->removed_) continue;
    if ((other->numberSlot & 1) != (numberSlot & 1) || other->numberSlot <= numberSlot) continue;
    other->numberSlot -= 2;
    other->DropDown();
  }
}

void PanelShowUseItem::DropDown() {
  auto* body = gameObject()->GetComponent<platform::Rigidbody2D>();
  if (!body) throw platform::ContentError("power-up time panel '" + gameObject()->name() + "' has no Rigidbody2D");
  body->AddForce(kDropPush);
}

void PanelShowUseItem::DestroyAtGameOver() {
  // No end action and no closing up: the run is over and every panel goes.
  Remove();
}
