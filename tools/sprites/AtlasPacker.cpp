// Maximal-rectangles packing: free space is a list of (overlapping) largest empty rectangles;
// each item goes where it leaves the shortest leftover side, then free space is split around it.
#include "sprites/AtlasPacker.h"

#include <algorithm>
#include <limits>
#include <numeric>

namespace sprites {
namespace {

bool Overlaps(const PixelRect& a, const PixelRect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool Contains(const PixelRect& outer, const PixelRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
         inner.y + inner.height <= outer.y + outer.height;
}

// The parts of `free` left around `used` (up to four, overlapping).
void Split(const PixelRect& free, const PixelRect& used, std::vector<PixelRect>& out) {
  if (!Overlaps(free, used)) {
    out.push_back(free);
    return;
  }
  if (used.x > free.x) out.push_back({free.x, free.y, used.x - free.x, free.height});
  if (used.x + used.width < free.x + free.width)
    out.push_back({used.x + used.width, free.y, free.x + free.width - used.x - used.width, free.height});
  if (used.y > free.y) out.push_back({free.x, free.y, free.width, used.y - free.y});
  if (used.y + used.height < free.y + free.height)
    out.push_back({free.x, used.y + used.height, free.width, free.y + free.height - used.y - used.height});
}

void Prune(std::vector<PixelRect>& free) {
  std::vector<PixelRect> kept;
  for (std::size_t i = 0; i < free.size(); ++i) {
    bool inside = false;
    for (std::size_t j = 0; j < free.size() && !inside; ++j) {
      if (i == j || !Contains(free[j], free[i])) continue;
      // Of two equal rectangles keep the first.
      inside = !Contains(free[i], free[j]) || j < i;
    }
    if (!inside) kept.push_back(free[i]);
  }
  free = std::move(kept);
}

}  // namespace

std::optional<std::vector<PixelRect>> PackRects(const std::vector<Size>& sizes, int atlasWidth, int atlasHeight, int padding) {
  // Cells are the items grown by the padding on their right and bottom, in a bin shrunk by the
  // padding and moved right and down by it: every item then has `padding` free pixels all round.
  std::vector<PixelRect> free{{0, 0, atlasWidth - padding, atlasHeight - padding}};
  std::vector<std::size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::stable_sort(order.begin(), order.end(), [&sizes](std::size_t a, std::size_t b) {
    const int longA = std::max(sizes[a].width, sizes[a].height);
    const int longB = std::max(sizes[b].width, sizes[b].height);
    if (longA != longB) return longA > longB;
    return sizes[a].width * sizes[a].height > sizes[b].width * sizes[b].height;
  });
  std::vector<PixelRect> placed(sizes.size());
  for (std::size_t index : order) {
    const int w = sizes[index].width + padding;
    const int h = sizes[index].height + padding;
    if (sizes[index].width <= 0 || sizes[index].height <= 0) return std::nullopt;
    PixelRect best{};
    int bestShort = std::numeric_limits<int>::max();
    int bestLong = std::numeric_limits<int>::max();
    for (const PixelRect& f : free) {
      if (f.width < w || f.height < h) continue;
      const int shortSide = std::min(f.width - w, f.height - h);
      const int longSide = std::max(f.width - w, f.height - h);
      if (shortSide < bestShort || (shortSide == bestShort && longSide < bestLong)) {
        best = {f.x, f.y, w, h};
        bestShort = shortSide;
        bestLong = longSide;
      }
    }
    if (bestShort == std::numeric_limits<int>::max()) return std::nullopt;
    std::vector<PixelRect> next;
    for (const PixelRect& f : free) Split(f, best, next);
    free = std::move(next);
    Prune(free);
    placed[index] = {best.x + padding, best.y + padding, sizes[index].width, sizes[index].height};
  }
  return placed;
}

}  // namespace sprites
