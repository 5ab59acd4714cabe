// The bent world's drift: each value moves at a drawn rate until it meets a limit, then a new
// rate is drawn, so the bend wanders, faster at higher game speed.
#include "world/track/CurvedController.h"

#include "state/Modules.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Random.h"
#include "platform/WorldBending.h"

platform::WorldBending* CurvedController::Bending() {
  return platform::Engine::Get().FindSystem<platform::WorldBending>();
}

// With the setting off the object goes off, and with it all bending, until the settings dialog
// switches it on again.
void CurvedController::Start() {
  if (Modules::curvedWorld == 0) gameObject()->SetActive(false);
}

void CurvedController::OnEnable() {
  if (platform::WorldBending* bending = Bending()) bending->enabled = true;
}

void CurvedController::OnDisable() {
  if (platform::WorldBending* bending = Bending()) bending->enabled = false;
}

// The bend holds its shape outside play (pause freezes the steps; menu and game over skip them).
void CurvedController::FixedUpdate() {
  platform::WorldBending* bending = Bending();
  if (!bending || Modules::statusGame != StatusGame::play) return;
  Step({mesRunXBend, valueXBend, speedXBend, minXBend, maxXBend}, bending->bendX);
  Step({mesRunYBend, valueYBend, speedYBend, minYBend, maxYBend}, bending->bendY);
  Step({mesRunXBias, valueXBias, speedXBias, minXBias, maxXBias}, bending->biasX);
  Step({mesRunYBias, valueYBias, speedYBias, minYBias, maxYBias}, bending->biasY);
}

// A step that draws a new rate leaves the value where it is.
void CurvedController::Step(Drift drift, float& value) {
  if (!drift.running) {
    drift.rate = platform::Random::Range(drift.range.x, drift.range.y) * Modules::speedGame;
    drift.running = true;
    return;
  }
  value += drift.rate;
  if (value > drift.max) {
    value = drift.max;
    drift.running = false;
  } else if (value < drift.min) {
    value = drift.min;
    drift.running = false;
  }
}
