// The UI sprite atlas: one texture and a manifest naming the regions of it (with nine-slice
// borders) that the game's screens show. Read once while loading; screens find sprites by name.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/TrackContent.h"
#include "platform/Sprite.h"

namespace content {

struct SpriteAtlasReadResult;

class SpriteAtlas {
 public:
  // The manifest of the game's atlas inside the content folder.
  static constexpr const char* kManifest = "ui/atlas.json";

  // Reads a manifest: {"texture": T, "width": W, "height": H, "sprites": {"Name": {"rect": [x, y,
  // w, h], "border": [left, bottom, right, top]}}} with rects from the texture's top-left corner,
  // y down, and an optional border. A faulty sprite is left out and reported with its place in
  // the file; the others are kept. `file` names the manifest in the problems.
  static SpriteAtlasReadResult Parse(std::string_view text, const std::string& file);
  static SpriteAtlasReadResult Read(const std::filesystem::path& manifest);
  // Every fault of the game's atlas in `contentFolder` (the manifest, then its texture: a readable
  // picture of the manifest's size), against kManifest.
  static std::vector<ContentProblem> Validate(const std::filesystem::path& contentFolder);

  // The shared sprite of that name (texture: the manifest's texture); nullptr when there is none.
  platform::SpriteRef Find(std::string_view name) const;
  const std::string& texture() const { return texture_; }
  bool empty() const { return sprites_.empty(); }
  std::size_t size() const { return sprites_.size(); }

  // The game's atlas: empty until LoadGame has read it.
  static const SpriteAtlas& Game();
  // Reads the game's atlas from the content folder once per process; later calls keep it. A
  // missing or broken manifest logs its problems and leaves the atlas empty (screens then draw
  // flat colours). Returns the game's atlas.
  static const SpriteAtlas& LoadGame(const std::filesystem::path& contentFolder);
  // Puts `atlas` in place of the game's atlas (tests; an empty atlas undoes a load).
  static void ReplaceGame(SpriteAtlas atlas);

  // The game atlas's sprite of that name. An empty name, or an empty atlas, gives nullptr
  // quietly; a name the loaded atlas lacks gives nullptr and one warning per name.
  static platform::SpriteRef Resolve(std::string_view name);
  // The names Resolve was asked for that the loaded atlas lacks, in name order.
  static std::vector<std::string> Unresolved();

 private:
  std::string texture_;
  std::vector<platform::SpriteRef> sprites_;  // sorted by name
};

struct SpriteAtlasReadResult {
  SpriteAtlas atlas;
  std::vector<ContentProblem> problems;
  int width = 0, height = 0;  // the texture's size the manifest gives
};

}  // namespace content
