// The coin puller on the magnet, sneaker and board models attached to the runner: at most ten
// times a second it looks for visible coins around it and hands each one it captures a pull.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/PhysicsComponents.h"
#include "world/track/TypeMagnet.h"

// What a copy of MagnetController takes over: its configuration. Everything the class declares
// beside these is run state, which a copy starts afresh.
struct MagnetControllerSettings {
  float radiusMagnet = 10.0f;  // search radius around this object
  float speedMove = 0.1f;      // pull step handed to each captured coin, per physics step
  float radiusEnd = 0.1f;      // distance at which a pulled coin arrives
  TypeMagnet typeMagnet = TypeMagnet::magnet;
};

class MagnetController : public platform::ComponentT<MagnetController>, public MagnetControllerSettings {
 public:
  static constexpr float kSearchInterval = 0.1f;  // seconds of game time between two searches

  MagnetController() = default;
  MagnetController(const MagnetController& original);  // settings only: a copy searches afresh
  MagnetController& operator=(const MagnetController&) = delete;

  const char* TypeName() const override { return "MagnetController"; }

  float oldTime = 0.0f;        // time of the last search

  // Starts pulling `coinSet` toward `objectFollow` with this magnet's step and arrival distance.
  void SetupCoins(platform::GameObject& coinSet, platform::GameObject& objectFollow);

  void Awake() override;
  void FixedUpdate() override;

 private:
  bool SearchesNow() const;
  void Search();
  static bool IsCandidate(const platform::GameObject& object);
  static bool PassedBelowInLane(const platform::GameObject& coin, const platform::GameObject& hero);

  std::vector<platform::Collider*> found_;  // overlap results, reserved at Awake
};
