// A road panel of the bonus road that sinks away under the runner: touched by the runner it dips,
// rebounds, waits a moment and then drops out of reach. It starts again only after being
// switched off and on.
#pragma once

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/MethodRegistry.h"
#include "platform/Ref.h"

class BonusRoadDown : public platform::ComponentT<BonusRoadDown> {
 public:
  const char* TypeName() const override { return "BonusRoadDown"; }
  static void RegisterMethods(platform::MethodTable& t);

  platform::Ref<platform::GameObject> parentTran{"parentTran"};  // the panel object that moves
  platform::Vec2 timeFall{0.1f, 0.5f};  // range of the wait between the rebound and the drop, s
  float timeDownStart = 0.2f;   // length of the dip, s
  float timeDownEnd = 0.4f;     // length of the rebound, s
  float timeDownTrap = 2.0f;    // length of the drop, s
  float speedDownStart = 16.0f; // dip speed, units/s
  float speedDownEnd = 8.0f;    // rebound speed, units/s
  float speedDownTrap = 70.0f;  // drop speed, units/s
  int percentPlay = 100;        // chance in percent that a touch sets the panel off

  bool statusRun = false;      // the panel has been set off
  float runStart = 0.0f;       // seconds of the dip so far
  float runEnd = 0.0f;         // seconds of the rebound so far
  float runTrap = 0.0f;        // seconds of the drop so far
  bool startRunStart = false;  // dipping
  bool startRunEnd = false;    // rebounding
  bool startRunTrap = false;   // dropping away

  // True while the panel is dropping away: the runner's ground probe finds no ground on it.
  bool GetStatusTrap() const { return startRunTrap; }
  // Starts the drop (called by name after the wait).
  void StartTrap();

  void OnEnable() override;
  void Update() override;
  void OnCollisionEnter(const platform::Collision& collision) override;
  void OnTriggerEnter(platform::Collider& other) override;

 private:
  void Touched(const platform::GameObject* other);
  void MovePanel(float dy);
};
