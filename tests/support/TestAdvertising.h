// A scriptable advertising network for tests: it counts loads and shows per placement, keeps
// each placement's listener, and reports only what the test fires, when it fires it.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/Advertising.h"

namespace testing_support {

class TestAdvertising : public platform::Advertising {
 public:
  std::array<int, platform::kAdSlotCount> loads{}, shows{};
  std::array<bool, platform::kAdSlotCount> loaded{}, onScreen{};
  bool showSucceeds = true;
  bool fullScreen = false;

  void Load(platform::AdSlot slot, const std::string&, platform::AdListener listener) override {
    ++loads[Index(slot)];
    listeners_[Index(slot)] = std::move(listener);
  }
  bool IsLoaded(platform::AdSlot slot) const override { return loaded[Index(slot)]; }
  bool Show(platform::AdSlot slot) override {
    ++shows[Index(slot)];
    if (!loaded[Index(slot)] || !showSucceeds) return false;
    loaded[Index(slot)] = false;
    fullScreen = platform::IsFullScreen(slot);
    onScreen[Index(slot)] = !fullScreen;
    return true;
  }
  void Hide(platform::AdSlot slot) override { onScreen[Index(slot)] = false; }
  void Destroy(platform::AdSlot slot) override { loaded[Index(slot)] = onScreen[Index(slot)] = false; }
  bool OnScreen(platform::AdSlot slot) const override { return onScreen[Index(slot)]; }
  bool FullScreenShowing() const override { return fullScreen; }
  void OnPhase(platform::EnginePhase, float) override {}

  // The network reports `event` for `slot` now (a loaded advert becomes showable).
  void Fire(platform::AdSlot slot, platform::AdEvent event) {
    if (event == platform::AdEvent::loaded) loaded[Index(slot)] = true;
    if (event == platform::AdEvent::closed) fullScreen = false;
    if (const platform::AdListener listener = listeners_[Index(slot)]) listener(event, "");
  }
  int Loads(platform::AdSlot slot) const { return loads[Index(slot)]; }
  int Shows(platform::AdSlot slot) const { return shows[Index(slot)]; }

 private:
  static std::size_t Index(platform::AdSlot slot) { return static_cast<std::size_t>(slot); }
  std::array<platform::AdListener, platform::kAdSlotCount> listeners_{};
};

}  // namespace testing_support
