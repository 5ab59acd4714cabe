// Layer names and the collision matrix: one process-wide table.
#include "platform/Layers.h"

#include <array>

#include "platform/Log.h"

namespace platform {

namespace {

// Holds the layer names and the collision matrix in one table that the static Layers functions
// share. Each layer has a 32-bit row, and SetLayerCollision writes a pair into both rows, so the
// matrix stays symmetric and a query needs to read only one. The version number rises when a row
// changes or the table is reset, letting users of the matrix notice that their cached copy is old.
struct LayerTable {
  std::array<std::string, Layers::kCount> names;
  std::array<std::uint32_t, Layers::kCount> collides;  // row per layer: bit b set = collides with b
  std::uint64_t version = 1;

  LayerTable() { Reset(); }
  void Reset() {
    for (auto& name : names) name.clear();
    names[Layers::kDefault] = "Default";
    names[Layers::kTransparentFX] = "TransparentFX";
    names[Layers::kIgnoreRaycast] = "Ignore Raycast";
    names[Layers::kWater] = "Water";
    names[Layers::kUI] = "UI";
    collides.fill(Layers::kAllLayers);
    // Counts on instead of restarting, so a version remembered from before the reset cannot match.
    ++version;
  }
};

LayerTable& Table() {
  // Built at the first call, so other static initialisers can use layers whatever their order.
  static LayerTable table;
  return table;
}

bool Valid(int layer) { return layer >= 0 && layer < Layers::kCount; }

// LayerToName returns a reference, so the empty answer needs an object that outlives the call.
const std::string kNoName;

}  // namespace

void Layers::Define(int index, std::string_view name) {
  if (!Valid(index)) {
    Log().error("layer {} does not exist (0..{}); '{}' not defined", index, kCount - 1, name);
    return;
  }
  Table().names[static_cast<std::size_t>(index)].assign(name);
}

int Layers::NameToLayer(std::string_view name) {
  // Unnamed layers hold an empty string, so an empty name would otherwise match the first of them.
  if (name.empty()) return -1;
  const auto& names = Table().names;
  // If two layers share a name, the lower index wins.
  for (int i = 0; i < kCount; ++i)
    if (names[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

const std::string& Layers::LayerToName(int layer) {
  return Valid(layer) ? Table().names[static_cast<std::size_t>(layer)] : kNoName;
}

std::uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
  std::uint32_t mask = 0;
  for (std::string_view name : names) {
    int layer = NameToLayer(name);
    if (layer < 0) {
      Log().warn("layer '{}' is not defined; left out of the mask", name);
      continue;
    }
    mask |= MaskOf(layer);
  }
  return mask;
}

void Layers::SetLayerCollision(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) {
    Log().error("layer collision {} / {}: layers are 0..{}", a, b, kCount - 1);
    return;
  }
  LayerTable& table = Table();
  auto& rowA = table.collides[static_cast<std::size_t>(a)];
  auto& rowB = table.collides[static_cast<std::size_t>(b)];
  const std::uint32_t before = rowA;
  if (collide) {
    // MaskOf gives the single bit of a layer. Parting layers 0 and 5 clears bit 5 in row 0
    // (0xFFFFFFDF) and bit 0 in row 5 (0xFFFFFFFE).
    rowA |= MaskOf(b);
    rowB |= MaskOf(a);
  } else {
    rowA &= ~MaskOf(b);
    rowB &= ~MaskOf(a);
  }
  // Setting a pair to the state it already has leaves the version alone and so causes no needless
  // refresh.
  if (rowA != before) ++table.version;  // rows change together
}

bool Layers::LayersCollide(int a, int b) {
  if (!Valid(a) || !Valid(b)) return false;
  return (Table().collides[static_cast<std::size_t>(a)] & MaskOf(b)) != 0;
}

std::uint32_t Layers::CollisionMask(int layer) {
  return Valid(layer) ? Table().collides[static_cast<std::size_t>(layer)] : 0u;
}

std::uint64_t Layers::matrixVersion() { return Table().version; }

void Layers::ResetToDefaults() { Table().Reset(); }

}  // namespace platform
