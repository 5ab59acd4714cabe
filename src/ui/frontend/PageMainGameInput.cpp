// The main page's touch input (swipes and the double tap), the in-run item buttons, and the
// characters it creates: the runner, its board, the pursuer and the police car.
#include <cmath>
#include <string>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/progression/ModulesMissions.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Text.h"
#include "ui/progression/ButtonItemBuy.h"
#include "ui/progression/ButtonStatus.h"
#include "ui/progression/ModulesMissions.h"
#include "ui/progression/SkisController.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "world/track/TerrainController.h"
#include "platform/Camera.h"

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

namespace {

// Longest life of a stored first tap; after it ResetDoubleTap clears the position and the next
// touch counts as a first one.
constexpr float kDoubleTapSeconds = 0.25f;
constexpr float kDoubleTapReferencePixels = 10.0f;
constexpr float kScoreBoosterAboveHeadStart = 120.0f;

// The position of the touch (or the mouse, which is pointer 0), in screen pixels.
Vec2 TouchPosition() {
  if (platform::Input::touchCount() > 0) return platform::Input::GetTouch(0).position;
  return platform::Input::mousePosition();
}

// Screen pixels per reference unit, one factor per axis, so that a threshold keeps its share of
// the screen. If the reference width were 480, a screen 960 pixels wide would give 2, and a swipe
// distance of 50 would need more than 100 pixels.
float ScreenWidthScale() { return static_cast<float>(platform::Screen::width()) / Modules::KTCScenes.x; }
float ScreenHeightScale() { return static_cast<float>(platform::Screen::height()) / Modules::KTCScenes.y; }


}  // namespace

// ---- Touches ----

void PageMainGame::InputButtonDown() {
  const Vec2 p = TouchPosition();
  // Without an earlier tap oldTap is (-1000, -1000), too far from a touch on the screen to pass
  // for a pair.
  if (glm::distance(oldTap, p) <= ScreenWidthScale() * kDoubleTapReferencePixels) {
    if (HeroController* hero = HeroController::Running()) hero->UseSkis();
    // The pair is used up here, so a quick third touch starts a new pair instead of calling
    // UseSkis again.
    ResetDoubleTap();
  } else {
    oldTap = p;
    Invoke("ResetDoubleTap", kDoubleTapSeconds);
  }
  // Done for both taps of a pair, so the second one can still turn into a swipe.
  startPos = p;
  firstSwipe = true;
}

// Tries the held touch again on each call until RecogniseSwipe accepts it and clears firstSwipe;
// the rest of that touch is then ignored.
void PageMainGame::InputButtonStay() {
  if (firstSwipe) RecogniseSwipe(TouchPosition());
}

void PageMainGame::InputButtonUp() {
  oldSwipe.clear();
  firstSwipe = false;
}

// One touch gives at most one swipe; ties between the axes count as vertical.
void PageMainGame::RecogniseSwipe(Vec2 p) {
  const float dx = std::abs(p.x - startPos.x);
  const float dy = std::abs(p.y - startPos.y);
  const char* name = nullptr;
  // The longer axis, in raw pixels, picks the direction, and only that axis is held against its
  // threshold. With both scales at 1 and both distances at 50, a move from (100, 100) to (130,
  // 180) gives dx 30 and dy 80, which is "up".
  if (dx <= dy) {
    // A move that is still too short leaves firstSwipe set, so the touch can qualify later as it
    // goes on; a length equal to the threshold is not enough.
    if (dy <= minSwipeDistY * ScreenHeightScale()) return;
    name = p.y - startPos.y > 0.0f ? "up" : "down";
  } else {
    if (dx <= minSwipeDistX * ScreenWidthScale()) return;
    name = p.x - startPos.x > 0.0f ? "right" : "left";
  }
  // True for the first swipe since InputButtonUp last cleared oldSwipe.
  const bool checkMoreMove = oldSwipe.empty();
  if (HeroController* hero = HeroController::Running()) {
    // The view makes the comparisons below test the characters, where a plain const char* would
    // compare addresses.
    const std::string_view swipe = name;
    if (swipe == "up") hero->MoveUp(checkMoreMove);
    else if (swipe == "down") hero->MoveDown(checkMoreMove);
    else if (swipe == "right") hero->MoveRight(checkMoreMove);
    else hero->MoveLeft(checkMoreMove);
  }
  // The swipe is spent even when no runner is there to take it.
  oldSwipe = name;
  firstSwipe = false;
}

// ---- In-run item buttons ----

void PageMainGame::CreateButtonItemBuys() {
  const int headStarts = Modules::totalHeadStart;
  const int boosters = Modules::totalScoreBooster;
  // The booster moves up only to make room: with 2 head starts and 1 booster it sits at 120, with
  // no head starts it takes the bottom place at 0.
  const float boosterY = headStarts > 0 ? kScoreBoosterAboveHeadStart : 0.0f;
  if (headStarts >= 1) CallButtonItemBuy(0.0f, 0.0f, Modules::iconHeadStart, headStarts, "headStart");
  if (boosters >= 1) CallButtonItemBuy(0.0f, boosterY, Modules::iconScoreBooster, boosters, "scoreBooster");
  // The head start stays locked until the runner's ceiling check allows it.
  Modules::SetAllowHoverbike(false);
}

// The template must carry a ButtonItemBuy, since codeItem is stored there; the icon, the number
// and the animator are optional and skipped when absent.
void PageMainGame::CallButtonItemBuy(float pointX, float pointY, const platform::SpriteRef& iconButton,
                                     int totalTime, const std::string& codeItem) {
  GameObject* button = GameObject::Instantiate(*panelShowBuyItems, Modules::containButtonBuy.Get());
  button->transform().localPosition = Vec3(pointX, pointY, 0.0f);
  button->transform().localRotation = platform::Quat(1.0f, 0.0f, 0.0f, 0.0f);
  auto* item = button->GetComponent<ButtonItemBuy>();
  if (item == nullptr) throw platform::ContentError("the item button template carries no ButtonItemBuy");
  item->codeItem = codeItem;
  if (GameObject* icon = button->FindChild("Icon"))
    if (auto* image = icon->GetComponent<platform::Image>()) image->sprite = iconButton;
  if (GameObject* number = button->FindChild("Number"))
    if (auto* text = number->GetComponent<platform::Text>()) text->SetText(std::to_string(totalTime));
  if (auto* animator = button->GetComponent<platform::Animator>()) animator->SetTrigger("TriOpen");
}

void PageMainGame::ReCreateButtonItemBuys() {
  // A destroyed button remains a child until the frame ends, so the children can be walked here,
  // and old and new buttons share the container for the rest of this frame.
  if (GameObject* container = Modules::containButtonBuy.Get())
    for (const auto& child : container->children()) GameObject::Destroy(child.get());
  // This also locks the head start again.
  CreateButtonItemBuys();
}

void PageMainGame::EnablePauseButton() {
  if (GameObject* pause = buttonPause.Get())
    if (auto* status = pause->GetComponent<ButtonStatus>()) status->Enable();
}

// ---- Missions, challenge and the tutorial at the start of a run ----

void PageMainGame::ShowMissionsChallenge() {
  // An empty list leaves its panel as it is; nothing is hidden here. The values are refreshed
  // before the panel is switched on.
  if (!Modules::dataMissionsUse.empty()) {
    Modules::UpdateValueMissions();
    if (GameObject* missions = Modules::panelMissions.Get()) missions->SetActive(true);
  }
  if (!Modules::dataChallengeUse.empty()) {
    Modules::UpdateValueChallenge();
    if (GameObject* challenge = Modules::panelChallenge.Get()) challenge->SetActive(true);
    Invoke("AudoHideChallenge", 2.0f);
  }
}

// ---- Characters ----

void PageMainGame::AttachBoard(HeroController* hero) {
  if (hero == nullptr) return;
  // The first entry whose idSkis equals codeSkisUse wins. Without a match mySkis keeps what it
  // held, and that board is the one worn below.
  for (const auto& entry : Modules::listSkisUse) {
    GameObject* templ = entry.Get();
    const auto* board = templ != nullptr ? templ->GetComponent<SkisController>() : nullptr;
    if (board == nullptr || board->idSkis != Modules::codeSkisUse) continue;
    hero->mySkis = templ;
    break;
  }
  // The runner that will play gets its power-ups' models now, so that taking one never makes one.
  hero->KeepPowerUpModels();
  if (GameObject* board = hero->mySkis.Get())
    hero->worn.Wear(*hero->gameObject(), hero->codeBody, *board, WornModels::Kind::skis);
}

void PageMainGame::PlacePoliceCar(float heroHeight) {
  // A hide still pending from earlier would otherwise fire on the car placed now.
  CancelInvoke("HideCarPolice");
  GameObject* templ = policeCar.Get();
  if (templ == nullptr) return;
  // Stays null when there is no camera, terrain or shown segment; the car is then placed without a
  // parent.
  GameObject* firstSegment = nullptr;
  if (platform::Camera* camera = platform::Camera::Main())
    if (auto* terrain = camera->gameObject()->GetComponent<TerrainController>())
      if (!terrain->listShowTerrain.empty())
        if (TerrainInformation* segment = terrain->listShowTerrain.front().Get()) firstSegment = segment->gameObject();
  GameObject* car = ResetOrInstantiate(carPolice, carTemplate_, *templ, firstSegment, false);
  // The stored point is relative to the runner's height: y 0.5 with heroHeight 2 puts the car at
  // 2.5.
  car->transform().SetPosition(Vec3(pointPoliceCar.x, pointPoliceCar.y + heroHeight, pointPoliceCar.z));
  car->SetActive(true);
  carPolice = car;
}

void PageMainGame::CreatePursuer(float heroHeight) {
  GameObject* templ = enemyLeft.Get();
  if (templ == nullptr) {
    // With no template there is nothing to reset, so a pursuer left from before is removed.
    if (GameObject* old = createEnemyLeft.Get()) GameObject::Destroy(old);
    return;
  }
  GameObject* pursuer =
      ResetOrInstantiate(createEnemyLeft, pursuerTemplate_, *templ, Modules::containMainGame.Get(), false);
  pursuer->transform().SetPosition(
      Vec3(pointStartEnemyLeft.x, pointStartEnemyLeft.y + heroHeight, pointStartEnemyLeft.z));
  pursuer->transform().SetRotation(platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  createEnemyLeft = pursuer;
  // The pursuer idles until StartPursuerWalk switches it to its run animation.
  if (auto* enemy = pursuer->GetComponent<EnemyController>()) enemy->CallAniMenu(enemy->aniIdleStart, 1.0f);
}

void PageMainGame::StartPursuerWalk() {
  GameObject* pursuer = createEnemyLeft.Get();
  auto* enemy = pursuer != nullptr ? pursuer->GetComponent<EnemyController>() : nullptr;
  if (enemy == nullptr) return;
  enemy->CallAniMenu(enemy->aniRun, 1.0f);
  // Only the target is stored here, the pursuer is not moved: x and z come from its
  // EnemyController, y is its present height.
  pointEnemyLeftTarget = Vec3(enemy->pointX, pursuer->transform().position().y, enemy->pointZNear);
}
