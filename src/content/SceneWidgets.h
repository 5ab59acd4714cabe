// Small builders for the UI of the game's scenes: rectangles, labels, images, buttons bound to
// methods by name, and the standard dialog animator that opens on "TriOpen" and closes on
// "TriClose". Coordinates are reference-canvas pixels (480 x 800), y up.
#pragma once

#include <string>

#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Text.h"

namespace platform {
class Animator;
class Button;
}  // namespace platform

namespace content::widgets {

// Colours of the game's look, shared by every screen.
namespace palette {
inline constexpr platform::Vec4 kInk{0.10f, 0.11f, 0.22f, 1.0f};
inline constexpr platform::Vec4 kPaper{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr platform::Vec4 kPanel{0.14f, 0.18f, 0.38f, 0.92f};
inline constexpr platform::Vec4 kShade{0.0f, 0.0f, 0.0f, 0.55f};
inline constexpr platform::Vec4 kSun{1.0f, 0.78f, 0.16f, 1.0f};
inline constexpr platform::Vec4 kCoral{1.0f, 0.42f, 0.36f, 1.0f};
inline constexpr platform::Vec4 kMint{0.28f, 0.86f, 0.62f, 1.0f};
inline constexpr platform::Vec4 kSky{0.30f, 0.66f, 1.0f, 1.0f};
inline constexpr platform::Vec4 kClear{1.0f, 1.0f, 1.0f, 0.0f};
}  // namespace palette

// An element at `position` relative to `anchor` of its parent, `size` pixels.
platform::GameObject* Rect(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 size, platform::Vec2 position = platform::Vec2(0.0f));
// An element stretched over its parent.
platform::GameObject* Fill(platform::GameObject* parent, const std::string& name);
// A decorative image: it does not catch presses (controls set raycastTarget themselves).
platform::Image* AddImage(platform::GameObject& object, platform::Vec4 colour, const std::string& sprite = {});
platform::Text* AddLabel(platform::GameObject& object, int fontSize, platform::Vec4 colour,
                         platform::UiAnchor alignment = platform::UiAnchor::middleCenter);
// A label element in one call.
platform::Text* Label(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                      platform::Vec2 size, platform::Vec2 position, int fontSize,
                      platform::Vec4 colour = palette::kPaper);
// A button whose click sends `method` (with `arg`) to `target`, with a background and a caption.
platform::Button* ButtonTo(platform::GameObject* parent, const std::string& name, platform::Vec2 anchor,
                           platform::Vec2 size, platform::Vec2 position, platform::GameObject* target,
                           const std::string& method, platform::Vec4 colour = palette::kSky);
// The standard dialog animator: "Idle", "Open" (on "TriOpen", plays the show sound), "Close" (on
// "TriClose", hides the dialog at its end). Adds DeactiveMessageBox for those events.
platform::Animator* AddDialogAnimator(platform::GameObject& dialog);
// A hidden dialog: a shade over the screen and a panel of `size` in its middle ("Panel").
platform::GameObject* Dialog(platform::GameObject* parent, const std::string& name, platform::Vec2 size);

}  // namespace content::widgets
