// Frame read-back and PNG writing (stb_image_write).
#include "platform/Screenshot.h"

#include <epoxy/gl.h>
#include <stb/stb_image_write.h>

#include "platform/Log.h"
#include "platform/PictureFile.h"

namespace platform {

// Turns GL pixels into a top-down RGBA picture, four bytes per pixel, and moves such pictures to
// and from image files. SaveScreenshot passes the read-back straight to the PNG writer, so a size
// that is not positive arrives there as an empty picture and is reported as a failed write.
// Lookups outside a picture give transparent black instead of reading past the buffer.
Vec4 Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Vec4(0.0f);
  const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4;
  return Vec4(rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]) / 255.0f;
}

Picture ReadFramebuffer(int width, int height) {
  Picture picture;
  if (width <= 0 || height <= 0) return picture;
  picture.width = width;
  picture.height = height;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  picture.rgba.resize(bottomUp.size());
  // GL delivers the bottom row first, so rows are copied in reverse: at height 800, row 0 comes
  // from row 799.
  for (int y = 0; y < height; ++y) {
    const std::uint8_t* from = bottomUp.data() + row * static_cast<std::size_t>(height - 1 - y);
    std::copy(from, from + row, picture.rgba.data() + row * static_cast<std::size_t>(y));
  }
  // Byte 3 is the first pixel's alpha; whatever blending left there would make the saved image
  // see-through.
  for (std::size_t i = 3; i < picture.rgba.size(); i += 4) picture.rgba[i] = 255;
  return picture;
}

bool SavePng(const Picture& picture, const std::filesystem::path& file) {
  if (picture.width <= 0 || picture.height <= 0 ||
      !stbi_write_png(file.string().c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
    Log().error("screenshot: could not write {}", file.string());
    return false;
  }
  return true;
}

Picture LoadPicture(const std::filesystem::path& file) {
  Picture picture;
  PictureSize size;
  std::string error;
  if (!ReadPicture(file, false, size, picture.rgba, error)) return {};
  picture.width = size.width;
  picture.height = size.height;
  return picture;
}

bool SaveScreenshot(int width, int height, const std::filesystem::path& file) {
  return SavePng(ReadFramebuffer(width, height), file);
}

}  // namespace platform
