// Makes the world look bent like the surface of a small planet, and lets the bend wander between
// its limits while the runner plays. The bending itself is the renderer's; this drives its four
// values and switches it off with the player's setting.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {
struct WorldBending;
}

class CurvedController : public platform::ComponentT<CurvedController> {
 public:
  const char* TypeName() const override { return "CurvedController"; }

  // Limits of the four values (content sets them).
  float maxXBend = 0.0f, minXBend = 0.0f;
  float maxYBend = 0.0f, minYBend = 0.0f;
  float maxXBias = 0.0f, minXBias = 0.0f;
  float maxYBias = 0.0f, minYBias = 0.0f;
  // Ranges (min, max) from which each drift rate per physics step is drawn, before the game speed.
  platform::Vec2 speedXBend{-0.01f, 0.01f};
  platform::Vec2 speedYBend{-0.01f, 0.01f};
  platform::Vec2 speedXBias{-0.01f, 0.01f};
  platform::Vec2 speedYBias{-0.01f, 0.01f};
  bool mesRunXBend = false, mesRunYBend = false, mesRunXBias = false, mesRunYBias = false;
  float valueXBend = 0.0f, valueYBend = 0.0f, valueXBias = 0.0f, valueYBias = 0.0f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void FixedUpdate() override;

 private:
  // One of the four values: its drift state, limits and rate range.
  struct Drift {
    bool& running;
    float& rate;
    platform::Vec2 range;
    float min;
    float max;
  };
  static void Step(Drift drift, float& value);
  // The renderer's bending values; nullptr in a run without a renderer's bending.
  static platform::WorldBending* Bending();
};
