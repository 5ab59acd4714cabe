// The game's sounds as recipes: every clip the game names (the music loop, the bonus-road loop and
// every effect) rendered by the synthesiser into 16-bit mono clips at start-up. The same recipes
// always give the same samples. A sound designer's file of the same name in the content's sound
// folder (<name>.ogg or <name>.wav) replaces a recipe; a file that cannot be read is logged and
// the recipe plays instead.
#pragma once

#include <filesystem>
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

  // The file kinds that replace a recipe, in the order they are looked for.
  static constexpr const char* kReplacementExtensions[] = {".ogg", ".wav"};

  // Renders every recipe, or reads its replacement from `replacements` (a folder) when there is one.
  explicit SoundBank(const std::filesystem::path& replacements = {});

  // The game's bank, made once per process with the replacements in the content's "sounds"
  // folder: on first use, or on a worker thread from PrepareGame on, Game() then waiting for it.
  static const SoundBank& Game();
  // Starts making the game's bank on a worker thread (the game's start-up does, so that the
  // synthesis runs while the window opens). The bank depends only on the recipes and files.
  static void PrepareGame();
  static std::span<const SoundRecipe> Recipes();

  // The clip of that name; nullptr when the bank has none.
  platform::AudioClipPtr Find(std::string_view name) const;
  const std::vector<platform::AudioClipPtr>& clips() const { return clips_; }
  // Whether the clip of that name came from a file.
  bool Replaced(std::string_view name) const;

 private:
  std::vector<platform::AudioClipPtr> clips_;  // in recipe order
  std::vector<bool> replaced_;                 // ... and whether each came from a file
};

}  // namespace content
