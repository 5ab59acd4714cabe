// Layers: 32 named groups of game objects, used for collision filtering, query masks and
// (later) the renderer's culling masks, and the matrix of which layers collide with which.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace platform {

class Layers {
 public:
  static constexpr int kCount = 32;
  // Built-in layers.
  static constexpr int kDefault = 0;
  static constexpr int kTransparentFX = 1;
  static constexpr int kIgnoreRaycast = 2;
  static constexpr int kWater = 4;
  static constexpr int kUI = 5;

  static constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;
  // What queries look at unless told otherwise: every layer but "Ignore Raycast".
  static constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << kIgnoreRaycast);

  // Names layer `index` (0..31); an empty name frees it. Logs and ignores a bad index.
  static void Define(int index, std::string_view name);
  // The layer with that name, or -1.
  static int NameToLayer(std::string_view name);
  // The name of a layer ("" when unnamed or out of range).
  static const std::string& LayerToName(int layer);
  // The mask of the named layers; unknown names are logged and left out.
  static std::uint32_t Mask(std::initializer_list<std::string_view> names);
  // The mask of one layer (0 when out of range).
  static std::uint32_t MaskOf(int layer) {
    return layer >= 0 && layer < kCount ? 1u << layer : 0u;
  }

  // The collision matrix (symmetric; every pair collides until told otherwise).
  static void SetLayerCollision(int a, int b, bool collide);
  static bool LayersCollide(int a, int b);
  // The layers that collide with `layer`, as a mask.
  static std::uint32_t CollisionMask(int layer);
  // Changes whenever the matrix changes, so that users of it can refresh cached filtering.
  static std::uint64_t matrixVersion();

  // Back to the built-in names and a matrix where everything collides (tests, a new session).
  static void ResetToDefaults();
};

}  // namespace platform
