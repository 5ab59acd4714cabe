// A UI text: a UTF-8 string in a font slot, size, colour and alignment. The renderer lays it out
// with TextLayout (shaping, per-language fonts through FontLibrary::FontOfSlot, <color=...>).
#pragma once

#include <string>
#include <string_view>

#include "platform/Graphic.h"
#include "platform/UiRect.h"

namespace platform {

class Text : public ComponentT<Text, Graphic> {
 public:
  Text() { raycastTarget = false; }  // labels do not catch presses: they reach what lies beneath

  int fontSlot = 0;  // which of the game's fonts; the renderer maps slots to per-language fonts
  int fontSize = 14;
  UiAnchor alignment = UiAnchor::upperLeft;
  bool richText = true;
  // Best fit: the renderer shrinks or grows the size within [minSize, maxSize] to fit the rect.
  bool bestFit = false;
  int minSize = 10;
  int maxSize = 40;
  float lineSpacing = 1.0f;
  // A stroked outline of `outlineWidth` canvas pixels around the glyphs (0: none), drawn under
  // them in outlineColor; and a shadow of the (outlined) glyphs moved by shadowOffset (y up) in
  // shadowColor (alpha 0: none). Both fade with the text's alpha and ignore rich-text colours.
  float outlineWidth = 0.0f;
  Vec4 outlineColor{0.0f, 0.0f, 0.0f, 1.0f};
  Vec2 shadowOffset{0.0f};
  Vec4 shadowColor{0.0f, 0.0f, 0.0f, 0.0f};

  const std::string& text() const { return text_; }
  // Reuses the string's storage, so that counters updated every frame do not allocate.
  void SetText(std::string_view text) { text_.assign(text); }
  void SetTextString(const std::string& text) { text_.assign(text); }

  static void RegisterMethods(MethodTable& t) { t.Add("SetText", &Text::SetTextString); }
  const char* TypeName() const override { return "Text"; }

 private:
  std::string text_;
};

}  // namespace platform
