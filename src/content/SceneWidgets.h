// Small builders for the UI of the game's scenes: rectangles, labels with shadows or outlines,
// atlas images, raised buttons bound to methods by name, round glyph buttons, and the standard
// dialog (shade, rounded panel, title strip) whose animator opens on "TriOpen" and closes on
// "TriClose". Coordinates are reference-canvas pixels (480 x 800), y up. Images name their
// sprites in the game's UI atlas; without an atlas they are flat rectangles in their colour.
#pragma once

#include <string>
#include <string_view>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"
#include "platform/TextLayout.h"

namespace platform {
class Animator;
class Button;
}  // namespace platform

namespace content::widgets {

// Colours of the game's look, shared by every screen.
namespace palette {
inline constexpr platform::Vec4 kInk{0.10f, 0.11f, 0.22f, 1.0f};
inline constexpr platform::Vec4 kPaper{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Vec4 kPanel{0.14f, 0.18f, 0.38f, 0.94f};
inline constexpr platform::Vec4 kPanelDeep{0.09f, 0.11f, 0.26f, 0.96f};
inline constexpr platform::Vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr platform::Vec4 kSun{1.0f, 0.78f, 0.16f, 1.0f};
inline constexpr platform::Vec4 kCoral{1.0f, 0.42f, 0.36f, 1.0f};
inline constexpr platform::Vec4 kMint{0.28f, 0.86f, 0.62f, 1.0f};
inline constexpr platform::Vec4 kSky{0.30f, 0.66f, 1.0f, 1.0f};
inline constexpr platform::Vec4 kGrape{0.62f, 0.42f, 1.0f, 1.0f};
inline constexpr platform::Vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
inline constexpr platform::Vec4 kOutline{0.06f, 0.07f, 0.16f, 0.85f};  // text outlines and shadows
// The colour names of the texts' tags, as the game draws them: "green" (#008000 elsewhere) is
// lightened so that it stands out on the navy panels (contrast above 4.5 : 1).
inline constexpr platform::NamedColour kTagColours[] = {{"green", {0.30f, 0.85f, 0.30f, 1.0f}}};
}  // namespace palette

// The pressed look of a button: it shrinks a little while pressed and springs back on release.
class PressScale : public platform::ComponentT<PressScale> {
 public:
  float pressedScale = 0.92f;

  void Update() override;
  const char* TypeName() const override { return "PressScale"; }

 private:
  bool shrunk_ = false;
};

// Shows its image's horizontal fill as a nine-sliced bar that keeps its rounded ends: the image
// itself is not drawn (code still sets its fill and colour) and its child "Fill", anchored at
// the left, gets the filled width (at least its height, hidden at no fill) and the colour.
class SlicedFill : public platform::ComponentT<SlicedFill> {
 public:
  // Brings the child in line with the image now (also done every LateUpdate).
  void Follow();
  void LateUpdate() override { Follow(); }
  const char* TypeName() const override { return "SlicedFill"; }
};

// An element at `position` relative to `anchor` of its parent, `size` pixels.
platform::GameObject* Rect(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 size, platform::Vec2 position = platform::Vec2(0.0f));
// An element stretched over its parent.
platform::GameObject* Fill(platform::GameObject* parent, const std::string& name);
// A decorative image: it does not catch presses (controls set raycastTarget themselves). The
// sprite is the atlas's sprite of that name (sliced when it has a border); none: a flat colour,
// except the soft shapes (Glow, Burst, Vignette, CrackedGlass, Sparkle, Logo), left transparent.
platform::Image* AddImage(platform::GameObject& object, platform::Vec4 colour, const std::string& sprite = {});
// An image element showing a whole sprite (icons, glyphs, flags) in its own proportions;
// transparent while the atlas has no such sprite.
platform::Image* Picture(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                         platform::Vec2 size, platform::Vec2 position, const std::string& sprite,
                         platform::Vec4 colour = palette::kPaper);
platform::Text* AddLabel(platform::GameObject& object, int fontSize, platform::Vec4 colour,
                         platform::UiAnchor alignment = platform::UiAnchor::middleCenter);
// A label element in one call.
platform::Text* Label(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                      platform::Vec2 size, platform::Vec2 position, int fontSize,
                      platform::Vec4 colour = palette::kPaper);
// A horizontal progress bar on `object` (which takes an Image): a BarFill drawn by SlicedFill
// where the atlas has one, else the plain horizontally filled image. Returns the filled image.
platform::Image* AddFillBar(platform::GameObject& object, platform::Vec4 colour);
// A soft drop shadow under the label, moved by `offset` (the text's own shadow: the renderer draws
// it with the glyphs, fading with the label).
void AddShadow(platform::Text& label, platform::Vec2 offset = platform::Vec2(2.0f, -3.0f),
               platform::Vec4 colour = palette::kOutline);
// An outline of `width` pixels around the label's glyphs (stroked by the renderer), with a
// shadow of the outlined glyphs under it.
void AddOutline(platform::Text& label, float width = 2.0f, platform::Vec4 colour = palette::kOutline);
// A button whose click sends `method` (with `arg`) to `target`: a raised rounded face in
// `colour` with a shine, darkening and shrinking while pressed.
platform::Button* ButtonTo(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 size, platform::Vec2 position, platform::GameObject* target,
                           const std::string& method, platform::Vec4 colour = palette::kSky);
// A round button of `diameter`: a Circle in `colour` with a ring and the white glyph `glyph`.
platform::Button* RoundButton(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                              float diameter, platform::Vec2 position, platform::GameObject* target,
                              const std::string& method, const std::string& glyph,
                              platform::Vec4 colour = palette::kSky);
// The standard dialog animator: "Idle", "Open" (on "TriOpen", plays the show sound), "Close" (on
// "TriClose", hides the dialog at its end). Adds DeactiveMessageBox for those events.
platform::Animator* AddDialogAnimator(platform::GameObject& dialog);
// A hidden dialog: a shade over the screen and a rounded panel of `size` in its middle ("Panel")
// with an outline and a title strip in `accent` along its top ("TitleStrip"), where titles sit.
platform::GameObject* Dialog(platform::GameObject* parent, const std::string& name, platform::Vec2 size,
                             platform::Vec4 accent = palette::kSky);
// The close button of a dialog panel: GlyphClose in a coral Circle at the panel's top right.
// Without a target it closes `dialog` itself (its "TriClose").
platform::Button* CloseButton(platform::GameObject* panel, platform::GameObject* dialog,
                              platform::GameObject* target = nullptr, const std::string& method = {});

// A gentle endless pulse of the object's scale by `grow` over `period` seconds (prompts, hands).
void AddPulse(platform::GameObject& object, float period, float grow);

}  // namespace content::widgets
