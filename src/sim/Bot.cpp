#include "sim/Bot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "state/Modules.h"
#include "session/ModulesLifecycle.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/frontend/MessageSaveMe.h"
#include "ui/frontend/RunDialogs.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/PhysicsComponents.h"
#include "platform/Time.h"
#include "world/runner/HeroController.h"
#include "sim/Simulator.h"
#include "world/track/BarrierInformation.h"
#include "world/track/ItemInformation.h"
#include "world/track/TerrainController.h"

namespace sim {

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr float kLaneWidth = 5.0f;
constexpr float kJumpClear = 2.6f;      // an obstacle lower than this above the feet is jumped
constexpr float kRollClear = 1.4f;      // an obstacle whose underside is higher than this is rolled under
constexpr float kReactSeconds = 0.9f;  // how far ahead (in time) an obstacle calls for action
constexpr float kActSeconds = 0.45f;    // jumps and rolls wait until the obstacle is this close
constexpr float kPlanSeconds = 3.0f;    // how far ahead (in time) a lane is judged open before moving into it
constexpr float kRoofJoin = 0.5f;      // a ramp ending this close to a roof's near end leads onto it
constexpr double kMenuWait = 1.0;
constexpr double kOverWait = 2.5;
constexpr double kPageWait = 1.2;
constexpr double kLessonWait = 1.2;  // a prompt is read before its move  // a page that ends a run takes taps after a second


// Looked up afresh on each call; null when there is no main camera or it carries no
// TerrainController.
TerrainController* Track() {
  platform::Camera* camera = platform::Camera::Main();
  return camera != nullptr ? camera->gameObject()->GetComponent<TerrainController>() : nullptr;
}

// World units the track slides toward the runner per second.
float TrackSpeed(const TerrainController& track) {
  // The floor of 1 keeps the look-ahead distances above zero even when a stumble has stopped the
  // world.
  return std::max(1.0f, track.numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse);
}

// Turns x into a lane index from 0 to 2: 7.4 / 5 = 1.48 rounds to 1 and gives lane 2, while -12 is
// limited to -1 and gives lane 0.
int LaneOf(float x) { return std::clamp(static_cast<int>(std::lround(x / kLaneWidth)), -1, 1) + 1; }

}  // namespace

Bot::Bot(BotOptions options) : options_(options) {
  obstacles_.reserve(256);
  barriers_.reserve(256);
  items_.reserve(256);
  runSeconds_.reserve(64);
}

void Bot::Think(Simulator& simulator) {
  // A run starts with its start animation, from the menu's tap or the results page's PLAY.
  const bool starting = Modules::statusGame == StatusGame::start;
  if (starting && !wasStarting_) ++runsStarted_;
  wasStarting_ = starting;
  if (simulator.clock() < waitUntil_) return;
  switch (Modules::statusGame) {
    case StatusGame::menu: InMenu(simulator); return;
    case StatusGame::over: AfterCrash(simulator); return;
    case StatusGame::play: break;
    default: return;
  }
  overSince_ = -1.0;
  if (runStart_ < 0.0) runStart_ = simulator.clock();
  HeroController* hero = HeroController::Running();
  TerrainController* track = Track();
  if (hero == nullptr || track == nullptr) return;
  const float heroY = hero->transform().position().y;
  // After a stumble the world stands still until the runner jumps or changes lanes.
  if (Modules::speedAddMoreUse < 1.0f && hero->doneJumpHero && hero->doneMoveLeftRight) {
    simulator.Swipe("up");
    return;
  }
  if (Modules::InTutorial()) {
    FollowTutorial(simulator, *hero);
    return;
  }
  const float speed = TrackSpeed(*track);
  Scan(speed * (kReactSeconds + 0.6f) + 6.0f, speed * kPlanSeconds + 6.0f, heroY);
  ChooseMove(simulator, std::clamp(hero->numberLaneNew, -1, 1) + 1);
}

// The tutorial's lessons in order, as its prompts ask: swipe left, right, up, down, a double tap
// for the hoverboard, then the head-start button while one is in stock.
void Bot::FollowTutorial(Simulator& simulator, const HeroController& hero) {
  if (!hero.doneMoveLeftRight || !hero.doneJumpHero) return;
  waitUntil_ = simulator.clock() + kLessonWait;
  switch (Modules::stepGuide) {
    case 0: simulator.Swipe("left"); return;
    case 1: simulator.Swipe("right"); return;
    case 2: simulator.Swipe("up"); return;
    case 3: simulator.Swipe("down"); return;
    case 4:
      simulator.Tap(platform::Vec2(240.0f, 400.0f));
      simulator.Tap(platform::Vec2(240.0f, 400.0f));
      return;
    default:
      if (GameObject* buttons = Modules::containButtonBuy.Get(); buttons != nullptr && !buttons->children().empty())
        simulator.TapOn(*buttons->children().front());
      return;
  }
}

// The obstacles and pickups of the shown segments ahead of the runner, by lane.
void Bot::Scan(float lookAhead, float planAhead, float heroY) {
  lookAhead_ = lookAhead;
  obstacles_.clear();
  lanes_ = {};
  TerrainController* track = Track();
  if (track == nullptr) return;
  for (const auto& ref : track->listShowTerrain) {
    TerrainInformation* segment = ref.Get();
    if (segment == nullptr || !segment->gameObject()->activeInHierarchy()) continue;
    barriers_.clear();
    segment->gameObject()->GetComponentsInChildren(barriers_);
    for (const BarrierInformation* barrier : barriers_) {
      const auto* collider = barrier->gameObject()->GetComponent<platform::Collider>();
      if (collider != nullptr && (!collider->enabled() || collider->isTrigger)) continue;
      const Vec3 p = barrier->transform().position();
      const Vec3 s = barrier->transform().lossyScale();
      const float nearZ = p.z - s.z * 0.5f, farZ = p.z + s.z * 0.5f;
      if (farZ < -1.0f || nearZ > planAhead) continue;
      const bool below = p.y + s.y * 0.5f < heroY - 0.5f;  // below the feet: ground-like, unless coming down
      for (int lane = 0; lane < 3; ++lane) {
        const float laneX = static_cast<float>(lane - 1) * kLaneWidth;
        if (std::abs(p.x - laneX) > s.x * 0.5f + 0.6f) continue;
        if (below) {
          if (nearZ < lookAhead) lanes_[lane].below = true;
          continue;
        }
        obstacles_.push_back({nearZ, farZ, p.y - s.y * 0.5f - heroY, p.y + s.y * 0.5f - heroY, lane,
                              barrier->typeBarrier == TypeBarrier::neverFall,
                              barrier->typeBarrier == TypeBarrier::slowSpeed});
      }
    }
    items_.clear();
    segment->gameObject()->GetComponentsInChildren(items_);
    for (const ItemInformation* item : items_) {
      const Vec3 p = item->transform().position();
      if (p.z > 0.0f && p.z < lookAhead && std::abs(p.y - heroY) < 3.0f) ++lanes_[LaneOf(p.x)].pickups;
    }
  }
  MarkRoofs();
  for (const Obstacle& obstacle : obstacles_) {
    LaneView& view = lanes_[obstacle.lane];
    if (obstacle.farZ > 0.0f && (view.first == nullptr || obstacle.nearZ < view.first->nearZ)) view.first = &obstacle;
  }
}

// A train whose near end a ramp in the same lane runs up to, no higher than the ramp's top, is a
// roof the runner runs onto: a way through, like the ramp itself.
void Bot::MarkRoofs() {
  for (Obstacle& roof : obstacles_) {
    if (roof.ramp) continue;
    for (const Obstacle& ramp : obstacles_)
      if (ramp.ramp && ramp.lane == roof.lane && std::abs(ramp.farZ - roof.nearZ) < kRoofJoin &&
          roof.top <= ramp.top + kRoofJoin)
        roof.ramp = true;
  }
}

bool Bot::LaneClear(int lane, float within) const {
  within = std::min(within, lookAhead_);
  for (const Obstacle& obstacle : obstacles_)
    if (obstacle.lane == lane && !obstacle.ramp && obstacle.farZ > -1.5f && obstacle.nearZ < within) return false;
  return true;
}

// How far ahead the lane stays open: the near end of its first obstacle that can be neither
// jumped nor rolled under nor run onto (a wall, a standing train), within the planning range.
float Bot::OpenAhead(int lane) const {
  float open = std::numeric_limits<float>::infinity();
  for (const Obstacle& obstacle : obstacles_) {
    if (obstacle.lane != lane || obstacle.ramp || obstacle.slowOnly || obstacle.farZ <= -1.5f) continue;
    if (obstacle.top < kJumpClear || obstacle.bottom > kRollClear) continue;
    open = std::min(open, obstacle.nearZ);
  }
  return open;
}

// Trains that wall off the lanes further on are passed over their roofs: when a ramp lies ahead in
// another lane and this lane is walled before the ramp's lane is, the runner heads for the ramp,
// a lane at a time while the lane it moves into is clear.
bool Bot::HeadForRamp(Simulator& simulator, const HeroController& hero, int lane, float speed) {
  const Obstacle* ramp = nullptr;
  for (const Obstacle& obstacle : obstacles_)
    if (obstacle.ramp && obstacle.nearZ > 0.0f && (ramp == nullptr || obstacle.nearZ < ramp->nearZ)) ramp = &obstacle;
  if (ramp == nullptr || ramp->lane == lane || OpenAhead(lane) >= OpenAhead(ramp->lane)) return false;
  const int next = ramp->lane < lane ? lane - 1 : lane + 1;
  if (!hero.doneMoveLeftRight || !LaneClear(next, speed * kReactSeconds)) return false;
  simulator.Swipe(next < lane ? "left" : "right");
  return true;
}

void Bot::ChooseMove(Simulator& simulator, int lane) {
  TerrainController* track = Track();
  HeroController* hero = HeroController::Running();
  if (track == nullptr || hero == nullptr) return;
  const float speed = TrackSpeed(*track);
  if (HeadForRamp(simulator, *hero, lane, speed)) return;
  const Obstacle* ahead = lanes_[lane].first;
  const bool danger = ahead != nullptr && !ahead->ramp && !ahead->slowOnly && ahead->nearZ < speed * kReactSeconds + 4.0f;
  if (!danger) {
    // Drift toward the lane with the most pickups when it is clear; mid-air, never over something
    // lying lower than the feet (the runner comes down onto it).
    const bool midAir = !hero->doneJumpHero || hero->checkFalling;
    int best = lane;
    for (int other : {lane - 1, lane + 1}) {
      if (other < 0 || other > 2 || (midAir && lanes_[other].below)) continue;
      if (lanes_[other].pickups > lanes_[best].pickups + 1 && LaneClear(other, speed * 1.0f)) best = other;
    }
    if (best != lane && hero->doneMoveLeftRight) simulator.Swipe(best < lane ? "left" : "right");
    return;
  }
  const float actAt = speed * kActSeconds + 2.0f;
  // Low obstacles are jumped and overhead bars rolled under, once they are close enough.
  if (ahead->top < kJumpClear) {
    if (ahead->nearZ < actAt && hero->doneJumpHero) simulator.Swipe("up");
    return;
  }
  if (ahead->bottom > kRollClear) {
    if (ahead->nearZ < actAt && !hero->isDown) simulator.Swipe("down");
    return;
  }
  // A wall or a train: another lane, the nearer side first.
  for (int other : {lane - 1, lane + 1}) {
    if (other < 0 || other > 2 || !LaneClear(other, ahead->farZ + 2.0f)) continue;
    if (hero->doneMoveLeftRight) simulator.Swipe(other < lane ? "left" : "right");
    return;
  }
  // Cornered: the hoverboard absorbs the hit, or a jump onto what lies ahead.
  if (Modules::totalSkis > 0 && !Modules::useSkis && hero->CheckAniAllowSkis()) {
    simulator.Tap(platform::Vec2(240.0f, 400.0f));
    simulator.Tap(platform::Vec2(240.0f, 400.0f));
    return;
  }
  if (ahead->nearZ < actAt && hero->doneJumpHero) simulator.Swipe("up");
}

void Bot::InMenu(Simulator& simulator) {
  runStart_ = -1.0;
  GameObject* main = Modules::containMainGame.Get();
  if (main == nullptr || !main->activeInHierarchy()) return;
  PageMainGame* page = PageMainGame::OnMainCamera();
  if (page == nullptr || !page->containUIMenu || !page->containUIMenu->activeInHierarchy()) return;
  if (!page->CheckNoMessageShow()) {
    // The rate prompt: its close button, where it is drawn.
    if (GameObject* rate = page->rateBox.Get(); rate != nullptr && rate->activeInHierarchy())
      if (GameObject* close = rate->FindDescendant("ButtonClose")) simulator.TapOn(*close);
    waitUntil_ = simulator.clock() + kMenuWait;
    return;
  }
  simulator.Tap(platform::Vec2(240.0f, 400.0f));
  waitUntil_ = simulator.clock() + kMenuWait;
}

void Bot::AfterCrash(Simulator& simulator) {
  if (overSince_ < 0.0) {
    overSince_ = simulator.clock();
    if (runStart_ >= 0.0) {
      runSeconds_.push_back(simulator.clock() - runStart_);
      const HeroController* hero = HeroController::Running();
      const int lane = hero != nullptr ? std::clamp(hero->numberLaneNew, -1, 1) + 1 : 1;
      const Obstacle* last = lanes_[lane].first;
      platform::Log().info("bot: the run ended after {:.1f} s in lane {}; the obstacle it last saw there: {}",
                           runSeconds_.back(), lane - 1,
                           last ? fmt::format("{:.1f} ahead, from {:.1f} to {:.1f} above the feet{}{}", last->nearZ,
                                              last->bottom, last->top, last->ramp ? ", a ramp" : "",
                                              last->slowOnly ? ", slowing" : "")
                                : std::string("none"));
    }
    runStart_ = -1.0;
  }
  GameObject* saveMe = Modules::mesSaveMeBox.Get();
  if (saveMe != nullptr && saveMe->activeInHierarchy()) {
    auto* offer = saveMe->GetComponent<MessageSaveMe>();
    if (offer != nullptr && offer->mesShow) {
      // The revive button, or a tap on the shade above the offer's panel to decline.
      GameObject* revive = saveMe->FindDescendant("ButtonSaveMe");
      if (options_.acceptRevives && Modules::totalKey >= Modules::RevivePrice() && revive != nullptr) {
        ++revivesAccepted_;
        simulator.TapOn(*revive);
      } else {
        simulator.Tap(platform::Vec2(240.0f, 100.0f));
      }
      waitUntil_ = simulator.clock() + 0.5;
      overSince_ = -1.0;
      return;
    }
  }
  if (GameObject* gift = Modules::bonusFirstBox.Get(); gift != nullptr && gift->activeInHierarchy()) {
    if (GameObject* close = gift->FindDescendant("ButtonClose")) simulator.TapOn(*close);
    waitUntil_ = simulator.clock() + 0.5;
    return;
  }
  if (!options_.restartRuns || simulator.clock() - overSince_ < kOverWait) return;
  EndPages(simulator);
}

// The pages that end a run, as a player goes through them: a tap on the new-best page, a tap a
// box on the mystery-box page, then Play on the results page.
void Bot::EndPages(Simulator& simulator) {
  const auto shown = [](const platform::Ref<GameObject>& container) {
    const GameObject* page = container.Get();
    return page != nullptr && page->activeInHierarchy();
  };
  waitUntil_ = simulator.clock() + kPageWait;
  if (shown(Modules::containHighScore) || shown(Modules::containOpenBox)) {
    simulator.Tap(platform::Vec2(240.0f, 400.0f));
    return;
  }
  if (shown(Modules::containAchievement)) {
    if (GameObject* play = Modules::containAchievement->FindDescendant("ButtonPlay"); play && simulator.TapOn(*play)) {
      overSince_ = -1.0;
      waitUntil_ = simulator.clock() + kMenuWait;
    }
  }
}

}  // namespace sim
