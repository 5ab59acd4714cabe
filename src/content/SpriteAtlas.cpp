// Reading and checking the UI atlas manifest, and the game's one atlas.
#include "content/SpriteAtlas.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/ContentFileReader.h"
#include "platform/BoundedFile.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/PictureFile.h"

namespace content {

namespace {

using nlohmann::json;

// Where a byte offset of the text lies, as "line L, column C" (both from 1).
std::string LineAndColumn(std::string_view text, std::size_t byte) {
  byte = std::min(byte, text.size());
  std::size_t line = 1, column = 1;
  for (std::size_t i = 0; i + 1 < byte; ++i) {
    if (text[i] == '\n') {
      ++line;
      column = 1;
    } else {
      ++column;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// Checks pieces of the manifest and appends each fault to the caller's list. It holds only
// references, so the file name and the list must outlive it.
class ManifestReader {
 public:
  ManifestReader(const std::string& file, std::vector<ContentProblem>& problems) : file_(file), problems_(problems) {}

  void Problem(const std::string& path, std::string reason) { problems_.push_back({file_, path, std::move(reason)}); }

  // Four numbers at `path`, or a problem.
  bool Four(const json& value, const std::string& path, std::array<float, 4>& out) {
    if (!value.is_array() || value.size() != 4) {
      Problem(path, "must be a list of four numbers");
      return false;
    }
    // Stops at the first bad number and adds its index to the path, as in "/rect/2" for a bad
    // width. The numbers before it are already in `out` by then, so callers must drop `out` on
    // false.
    for (std::size_t i = 0; i < 4; ++i) {
      const std::optional<float> number = platform::JsonContentFloat(value[i]);
      if (!number) {
        Problem(path + "/" + std::to_string(i), "must be a number, finite and of sane size");
        return false;
      }
      out[i] = *number;
    }
    return true;
  }

  // Writes `out` only on success; on failure the caller's value stays as it was.
  bool PositiveWhole(const json& manifest, const char* key, int& out) {
    const auto it = manifest.find(key);
    if (it == manifest.end()) {
      Problem(std::string("/") + key, "missing field");
      return false;
    }
    const std::optional<int> pixels = platform::JsonInt(*it);
    if (!pixels || *pixels <= 0 || *pixels > platform::kMaxPictureSide) {
      Problem(std::string("/") + key,
              "must be a whole number of pixels above 0, at most " + std::to_string(platform::kMaxPictureSide));
      return false;
    }
    out = *pixels;
    return true;
  }

  // The sprite at `path`, checked against the texture's size; nullptr after a problem.
  std::shared_ptr<platform::Sprite> Sprite(const std::string& name, const json& entry, const std::string& path,
                                           const std::string& texture, int width, int height) {
    // Problem returns nothing, so the comma lets one statement record the fault and return
    // nullptr.
    if (name.empty()) return Problem(path, "a sprite needs a name"), nullptr;
    if (!entry.is_object()) return Problem(path, "must be an object with a rect"), nullptr;
    const auto rectField = entry.find("rect");
    if (rectField == entry.end()) return Problem(path + "/rect", "missing field"), nullptr;
    std::array<float, 4> r{};
    if (!Four(*rectField, path + "/rect", r)) return nullptr;
    const float x = r[0], y = r[1], w = r[2], h = r[3];
    if (w <= 0.0f || h <= 0.0f) return Problem(path + "/rect", "width and height must be above 0"), nullptr;
    // Touching the far edge is allowed: on a texture 256 wide, x 200 with width 56 passes and
    // width 57 is refused.
    if (x < 0.0f || y < 0.0f || x + w > static_cast<float>(width) || y + h > static_cast<float>(height)) {
      std::ostringstream reason;
      reason << "[" << x << ", " << y << ", " << w << ", " << h << "] reaches outside the " << width << " x " << height
             << " texture";
      return Problem(path + "/rect", reason.str()), nullptr;
    }
    // Starts as zeros, which is the border of a sprite that gives none.
    std::array<float, 4> b{};
    if (const auto borderField = entry.find("border"); borderField != entry.end()) {
      if (!Four(*borderField, path + "/border", b)) return nullptr;
      if (std::any_of(b.begin(), b.end(), [](float v) { return v < 0.0f; }))
        return Problem(path + "/border", "must not be negative"), nullptr;
      // The order is left, bottom, right, top, so the horizontal pair is 0 and 2 and the vertical
      // pair 1 and 3. With a rect 20 wide, left 12 and right 8 still pass and leave no middle;
      // right 9 is refused.
      if (b[0] + b[2] > w || b[1] + b[3] > h)
        return Problem(path + "/border", "left + right must fit the rect's width and bottom + top its height"),
               nullptr;
    }
    auto sprite = std::make_shared<platform::Sprite>();
    sprite->name = name;
    sprite->texture = texture;
    sprite->rect = {x, y, w, h};
    sprite->border = platform::Vec4(b[0], b[1], b[2], b[3]);
    return sprite;
  }

 private:
  const std::string& file_;
  std::vector<ContentProblem>& problems_;
};

// Compares a sprite with a bare name for the binary search in Find. It must order names just as
// the sort in Parse does.
bool ByName(const platform::SpriteRef& a, std::string_view b) { return a->name < b; }

struct GameAtlas {
  std::mutex mutex;  // the warned-names set may be touched from any thread that builds scenes
  SpriteAtlas atlas;
  bool loaded = false;
  // The transparent comparison allows lookups by string_view, and the set's order is the order
  // Unresolved hands out.
  std::set<std::string, std::less<>> warned;
};

// The object is built on the first call and lives until the process ends. LoadGame and ReplaceGame
// assign into its atlas, so a reference from Game() stays valid but sees the new contents.
GameAtlas& Shared() {
  static GameAtlas shared;
  return shared;
}

}  // namespace

// Works in two stages: a fault in the manifest's own fields ends the read with an empty atlas,
// while a fault in one sprite costs only that sprite.
SpriteAtlasReadResult SpriteAtlas::Parse(std::string_view text, const std::string& file) {
  SpriteAtlasReadResult result;
  ManifestReader reader(file, result.problems);
  json manifest;
  if (platform::JsonTooDeep(text)) {
    reader.Problem("/", "nested deeper than " + std::to_string(platform::kMaxJsonDepth) + " levels");
    return result;
  }
  try {
    manifest = json::parse(text.begin(), text.end());
  } catch (const json::parse_error& error) {
    // This handler must come before the general one, since parse_error derives from
    // json::exception and only it carries a byte offset.
    reader.Problem("/", LineAndColumn(text, error.byte) + ": not valid JSON");
    return result;
  } catch (const json::exception& error) {
    reader.Problem("/", error.what());
    return result;
  }
  if (!manifest.is_object()) {
    reader.Problem("/", "must be an object with texture, width, height and sprites");
    return result;
  }
  const auto textureField = manifest.find("texture");
  // The order of this chain matters: the text is taken only once the field is known to be a
  // string, because get would otherwise throw outside the try above.
  if (textureField == manifest.end()) reader.Problem("/texture", "missing field");
  else if (!textureField->is_string() || textureField->get<std::string>().empty())
    reader.Problem("/texture", "must name the texture file");
  else if (const std::string fault = ContentNameFault(textureField->get<std::string>()); !fault.empty())
    reader.Problem("/texture", "is not a content name: " + fault);
  int width = 0, height = 0;
  // A single & runs both checks, so a manifest with two bad sizes reports both in one read; &&
  // would skip the height after a bad width.
  const bool sized = reader.PositiveWhole(manifest, "width", width) & reader.PositiveWhole(manifest, "height", height);
  const auto spritesField = manifest.find("sprites");
  if (spritesField == manifest.end()) reader.Problem("/sprites", "missing field");
  else if (!spritesField->is_object()) reader.Problem("/sprites", "must be an object of sprites by name");
  // Past this point both iterators are known to point at fields of the right type, so they can be
  // dereferenced.
  if (!result.problems.empty() || !sized) return result;

  SpriteAtlas& atlas = result.atlas;
  atlas.texture_ = textureField->get<std::string>();
  result.width = width;
  result.height = height;
  for (auto it = spritesField->begin(); it != spritesField->end(); ++it) {
    // Names are JSON-pointer escaped in the path, so that a '/' in a name stays readable.
    std::string escaped;
    // Escaping goes character by character, so the '~' it adds is not escaped again: "a/b~c"
    // becomes "a~1b~0c".
    for (char c : it.key()) escaped += c == '~' ? "~0" : c == '/' ? "~1" : std::string(1, c);
    if (auto sprite = reader.Sprite(it.key(), it.value(), "/sprites/" + escaped, atlas.texture_, width, height))
      atlas.sprites_.push_back(std::move(sprite));
  }
  // Find searches by halves and relies on this order. Names cannot repeat, being the keys of one
  // JSON object.
  std::sort(atlas.sprites_.begin(), atlas.sprites_.end(),
            [](const platform::SpriteRef& a, const platform::SpriteRef& b) { return a->name < b->name; });
  return result;
}

SpriteAtlasReadResult SpriteAtlas::Read(const std::filesystem::path& manifest) {
  std::string text;
  const platform::BoundedReadResult read = platform::ReadBoundedFile(manifest, platform::kContentFileLimit, text);
  if (!read.ok()) {
    SpriteAtlasReadResult result;
    result.problems.push_back({manifest.string(), "/", ReadFault(read)});
    return result;
  }
  return Parse(text, manifest.string());
}

std::vector<ContentProblem> SpriteAtlas::Validate(const std::filesystem::path& contentFolder) {
  SpriteAtlasReadResult result = Read(contentFolder / kManifest);
  // Read names the file by its full path; here it becomes the path inside the content folder.
  for (ContentProblem& problem : result.problems) problem.file = kManifest;
  // The picture is checked only after a clean manifest, since the check needs its texture name and
  // size.
  if (!result.problems.empty()) return result.problems;
  // The texture the sprites cut must be a picture of the size the manifest gives.
  platform::PictureSize size;
  std::string error;
  const std::string texture = result.atlas.texture();
  if (!platform::ReadPictureSize(contentFolder / texture, size, error)) {
    result.problems.push_back({kManifest, "/texture", "the texture cannot be read: " + error});
  } else if (size.width != result.width || size.height != result.height) {
    result.problems.push_back({kManifest, "/texture",
                               "the texture is " + std::to_string(size.width) + " x " + std::to_string(size.height) +
                                   " pixels, the manifest says " + std::to_string(result.width) + " x " +
                                   std::to_string(result.height)});
  }
  return result.problems;
}

platform::SpriteRef SpriteAtlas::Find(std::string_view name) const {
  const auto it = std::lower_bound(sprites_.begin(), sprites_.end(), name, ByName);
  // The search yields the first name not below the wanted one, which may be another sprite: among
  // "back" and "play", "menu" lands on "play". Hence the test for equality.
  return it != sprites_.end() && (*it)->name == name ? *it : nullptr;
}

const SpriteAtlas& SpriteAtlas::Game() { return Shared().atlas; }

const SpriteAtlas& SpriteAtlas::LoadGame(const std::filesystem::path& contentFolder) {
  GameAtlas& shared = Shared();
  // Held through the whole read, so a second caller waits and then finds the atlas loaded.
  std::lock_guard lock(shared.mutex);
  if (shared.loaded) return shared.atlas;
  // Set before reading, so a failed load also counts and is not tried again.
  shared.loaded = true;
  SpriteAtlasReadResult result = Read(contentFolder / kManifest);
  // The match is on the reason's exact text: a sole problem with these words gives one warning,
  // and other problems are logged as errors one by one.
  if (result.problems.size() == 1 && result.problems.front().reason == "the file cannot be opened") {
    platform::Log().warn("ui atlas: {} is missing; screens draw flat colours", (contentFolder / kManifest).string());
  } else {
    for (const auto& problem : result.problems) platform::Log().error("ui atlas: {}", problem.ToString());
  }
  // Assigned even after problems, which keeps the sprites that passed.
  shared.atlas = std::move(result.atlas);
  shared.warned.clear();
  if (!shared.atlas.empty())
    platform::Log().info("ui atlas: {} sprites on {}", shared.atlas.size(), shared.atlas.texture());
  return shared.atlas;
}

void SpriteAtlas::ReplaceGame(SpriteAtlas atlas) {
  GameAtlas& shared = Shared();
  std::lock_guard lock(shared.mutex);
  shared.atlas = std::move(atlas);
  // An empty atlas clears the flag, so the next LoadGame reads from disk again; a filled one makes
  // LoadGame return it untouched.
  shared.loaded = !shared.atlas.empty();
  shared.warned.clear();
}

platform::SpriteRef SpriteAtlas::Resolve(std::string_view name) {
  GameAtlas& shared = Shared();
  // Names asked for while the atlas is empty are not recorded, so they do not show up in
  // Unresolved.
  if (name.empty() || shared.atlas.empty()) return nullptr;
  platform::SpriteRef sprite = shared.atlas.Find(name);
  if (!sprite) {
    std::lock_guard lock(shared.mutex);
    // insert reports true only for a name not yet in the set, which limits the log to one warning
    // per name until the set is cleared.
    if (shared.warned.insert(std::string(name)).second)
      platform::Log().warn("ui atlas: no sprite '{}'; drawn as a flat colour", name);
  }
  return sprite;
}

std::vector<std::string> SpriteAtlas::Unresolved() {
  GameAtlas& shared = Shared();
  std::lock_guard lock(shared.mutex);
  // Copies the names while the lock is held, so the caller's list is unaffected by later misses.
  return {shared.warned.begin(), shared.warned.end()};
}

}  // namespace content
