// The generator of the raised coin stream of the rides, with the pickup effect pools. This slice
// holds its settings and the clearing of the stream; laying the stream and the effects come later.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"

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

  // Switches off every stream coin and stream power-up.
  void ResetAllItems();
};
