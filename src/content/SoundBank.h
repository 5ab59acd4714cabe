// The game's sounds as recipes: every clip the game names (the music loop, the bonus-road loop and
// every effect) rendered by the synthesiser into 16-bit mono clips at start-up. The same recipes
// always give the same samples.
#pragma once

#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Synth.h"

namespace content {

struct SoundRecipe {
  const char* name;         // the clip's name, as the game's fields and content name it
  const char* description;  // what it sounds like and how it is made
  bool loops;               // made to repeat without a seam
  platform::synth::Buffer (*render)();
};

class SoundBank {
 public:
  static constexpr int kSampleRate = 22050;

  // Renders every recipe.
  SoundBank();

  // The game's bank, rendered once per process on first use.
  static const SoundBank& Game();
  static std::span<const SoundRecipe> Recipes();

  // The clip of that name; nullptr when the bank has none.
  platform::AudioClipPtr Find(std::string_view name) const;
  const std::vector<platform::AudioClipPtr>& clips() const { return clips_; }

 private:
  std::vector<platform::AudioClipPtr> clips_;  // in recipe order
};

}  // namespace content
