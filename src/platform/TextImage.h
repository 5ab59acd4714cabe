// Draws laid-out text into a picture and saves it as PNG, to look at a layout by eye.
#pragma once

#include <span>
#include <string>

#include "platform/Math.h"
#include "platform/TextLayout.h"

namespace platform {

class GlyphAtlas;

// The rect (outlined) with `margin` pixels around it and the quads blended over a dark ground
// in their colours. False when the file cannot be written.
bool WriteTextImage(const std::string& path, std::span<const GlyphQuad> quads, const GlyphAtlas& atlas,
                    Vec2 rectSize, int margin = 8);

}  // namespace platform
