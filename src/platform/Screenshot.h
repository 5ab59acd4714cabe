// Reading the drawn frame back: pixels of the current framebuffer, and PNG files of them.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "platform/Math.h"

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // rows top-down, as image files hold them

  // The pixel at x (from the left) and y (from the top), 0..1 per channel.
  Vec4 At(int x, int y) const;
};

// The framebuffer of the current GL context, `width` x `height` from its bottom-left corner;
// alpha reads as opaque. Call after drawing and before presenting.
Picture ReadFramebuffer(int width, int height);
// Writes the picture as a PNG file; false (logged) on failure.
bool SavePng(const Picture& picture, const std::filesystem::path& file);
// Reads an image file (PNG ...) as a picture; empty when it cannot be read.
Picture LoadPicture(const std::filesystem::path& file);
// Both at once: the whole framebuffer of that size into `file`.
bool SaveScreenshot(int width, int height, const std::filesystem::path& file);

}  // namespace platform
