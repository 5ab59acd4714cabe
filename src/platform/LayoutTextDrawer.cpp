// The renderer's text drawer on the text layout: fonts from the slot table, one reusable style,
// quads moved from the rect's corner into canvas pixels.
#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/FontLibrary.h"
#include "platform/GlyphAtlas.h"
#include "platform/Text.h"
#include "platform/TextDrawer.h"
#include "platform/TextLayout.h"

namespace platform {
namespace {

int Scaled(int size, float scale) { return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale))); }

class LayoutTextDrawer final : public TextDrawer {
 public:
  explicit LayoutTextDrawer(std::span<const NamedColour> renamed) : atlas_(fonts_), layout_(fonts_, atlas_) {
    layout_.RenameColours(renamed);
  }

  void Layout(const Text& text, const UiRect& rect, float pixelScale, std::vector<GlyphQuad>& out) override {
    // Laid out in screen pixels (sizes and rect times the scale) and brought back to canvas pixels.
    const float s = pixelScale > 0.0f ? pixelScale : 1.0f;
    // One style for every text: refreshing it in place allocates nothing once warmed up.
    SetStyleFromText(text, FontLibrary::FontOfSlot(text.fontSlot), rect.size() * s, style_);
    style_.fontSize = Scaled(text.fontSize, s);
    style_.minSize = Scaled(text.minSize, s);
    style_.maxSize = Scaled(text.maxSize, s);
    style_.outlineWidth = text.outlineWidth * s;
    style_.shadowOffset = text.shadowOffset * s;
    const std::size_t first = out.size();
    layout_.Layout(text.text(), style_, out);
    const Vec2 corner = rect.min();
    for (std::size_t i = first; i < out.size(); ++i) {
      out[i].min = corner + out[i].min / s;
      out[i].max = corner + out[i].max / s;
    }
  }
  int AtlasPageCount() const override { return atlas_.PageCount(); }
  GlyphAtlasView AtlasPage(int page) const override {
    const PixelRect dirty = atlas_.DirtyRect(page);
    return {atlas_.PageSize(), atlas_.PagePixels(page).data(), dirty.x, dirty.y, dirty.width, dirty.height};
  }
  void AtlasUploaded(int page) override { atlas_.ClearDirty(page); }
  void FrameLaidOut() override { fonts_.ReleaseIdleFaces(); }

 private:
  FontLibrary fonts_;
  GlyphAtlas atlas_;
  TextLayout layout_;
  TextStyle style_;
};

}  // namespace

std::unique_ptr<TextDrawer> MakeLayoutTextDrawer(std::span<const NamedColour> renamed) {
  return std::make_unique<LayoutTextDrawer>(renamed);
}

}  // namespace platform
