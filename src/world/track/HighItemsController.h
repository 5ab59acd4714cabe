// The generator of the raised coin stream of the rides (trampoline, jetpack, cable ride), with
// the occasional power-ups beside it, and the pools of pickup effects. One, on the persistent
// object published as Modules::poolOthers. Everything it lays comes from its pools: stream
// objects are attached to a track segment while shown and come back to the pool when cleared.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace platform {
class ParticleSystem;
}

class HighItemsController : public platform::ComponentT<HighItemsController> {
 public:
  using ObjectList = std::vector<platform::Ref<platform::GameObject>>;

  const char* TypeName() const override { return "HighItemsController"; }

  float heighItems = 27.0f;   // height of the ride stream
  float farMaxItems = 50.0f;  // z at which stream pickups appear
  platform::Vec2 rangeChange{15.0f, 30.0f};  // bounds of the coins laid in one lane
  int percentItems = 5;       // chance in percent of power-ups beside the stream per lane stretch
  ObjectList listCoins;       // pool of stream coins
  ObjectList listItems;       // pool of stream power-ups
  ObjectList listParCoins;    // pool of coin-appearance effects
  ObjectList listParEatCoins; // pool of coin collect effects
  ObjectList listParEatItems; // pool of other collect effects
  bool lockAllItem = true;    // the stream is cleared and idle
  int oldIndexCoins = 0;      // pool index of the stream coin laid last
  int runCoinLane = 0;        // coins laid in the current lane stretch
  int totalCoinLane = 15;     // length of the current lane stretch
  int indexLane = 0;          // lane of the stream: -1, 0, 1
  int oldLane = 0;            // previous lane
  float distance = 5.0f;      // z spacing of stream coins

  static constexpr float kLaneWidth = 5.0f;
  // The stream's pools: coins (a stream shows at most farMaxItems / distance of them, with room)
  // and two power-ups of each of the five kinds beside it. All of them may be laid onto one
  // segment (each is reparented onto the last shown one), so a pooled segment has room for them
  // in its child list: laying the stream then never grows it.
  static constexpr int kStreamCoins = 40;
  static constexpr int kStreamItemsPerKind = 2;
  static constexpr int kStreamItemKinds = 5;
  static constexpr int kStreamPickups = kStreamCoins + kStreamItemKinds * kStreamItemsPerKind;

  // The generator on Modules::poolOthers, or nullptr when there is none: effects are then not
  // shown, nothing else depends on it.
  static HighItemsController* Find();

  // Switches off every stream coin and stream power-up (ending a magnet pull on a stream coin)
  // and puts them back into the pool.
  void ResetAllItems();

  // A collect effect at `point` with its sound, from the first effect of its pool that is not
  // playing; nothing when all are playing.
  void PlayEffectEatCoins(platform::Vec3 point);
  void PlayEffectEatItems(platform::Vec3 point);
  // An appearance effect attached to `parent` at its origin; nothing when all are playing.
  void PlayEffectCoin(platform::GameObject& parent);

  // Fills the scratch list and readies the stream coins' magnet pulls (load time).
  void Start() override;
  // Lays the ride stream during a ride in play; clears it once when the ride is over.
  void FixedUpdate() override;

 private:
  static bool InRide();
  static bool IsFree(const platform::GameObject* object);
  void LayFirstCoin(platform::GameObject* last);
  void LayNextCoin();
  void LayItemsBeside();
  void ChangeLane();
  void BeginLaneStretch();
  void Lay(platform::GameObject& object, float x);
  platform::GameObject* LastShownSegment() const;
  void Retire(platform::GameObject& object);
  void PlayEffectAt(ObjectList& pool, platform::Vec3 point, bool coin);
  static platform::GameObject* FirstIdle(ObjectList& pool, platform::ParticleSystem*& particles);

  std::vector<platform::GameObject*> candidates_;  // power-ups free to lay, reserved at Start
};
