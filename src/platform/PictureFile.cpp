/*
 * Loads a picture in stages that each stop at the first failure: the whole file into memory under
 * the byte limit, then its header for the size, then the pixels. Reading only the size takes the
 * same first two stages, so both entry points accept and refuse files by the same limits. Error
 * text comes from whichever stage failed.
 */
#include "platform/PictureFile.h"

#include <stb/stb_image.h>

#include <memory>

#include "platform/BoundedFile.h"

namespace platform {
namespace {

bool ReadBytes(const std::filesystem::path& file, std::string& bytes, std::string& error) {
  const BoundedReadResult read = ReadBoundedFile(file, kPictureFileLimit, bytes);
  if (read.ok()) return true;
  error = read.error;
  return false;
}

bool SizeOf(const std::string& bytes, const std::filesystem::path& file, PictureSize& size, std::string& error) {
  int channels = 0;
  // stb_image takes the length as an int, so a larger buffer is refused before the cast.
  if (bytes.size() > static_cast<std::size_t>(INT32_MAX) ||
      !stbi_info_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()),
                             &size.width, &size.height, &channels)) {
    error = "'" + file.string() + "': not a picture";
    return false;
  }
  // Checked before decoding, which bounds the pixel buffer: 8192 x 8192 x 4 is 256 MiB at most. A
  // refused picture still leaves its dimensions in `size`.
  if (size.width <= 0 || size.height <= 0 || size.width > kMaxPictureSide || size.height > kMaxPictureSide) {
    error = "'" + file.string() + "': " + std::to_string(size.width) + " x " + std::to_string(size.height) +
            " pixels, above the limit of " + std::to_string(kMaxPictureSide) + " a side";
    return false;
  }
  return true;
}

}  // namespace

bool ReadPictureSize(const std::filesystem::path& file, PictureSize& size, std::string& error) {
  std::string bytes;
  return ReadBytes(file, bytes, error) && SizeOf(bytes, file, size, error);
}

bool ReadPicture(const std::filesystem::path& file, bool flipVertically, PictureSize& size,
                 std::vector<std::uint8_t>& rgba, std::string& error) {
  std::string bytes;
  if (!ReadBytes(file, bytes, error) || !SizeOf(bytes, file, size, error)) return false;
  int width = 0, height = 0, channels = 0;
  stbi_set_flip_vertically_on_load_thread(flipVertically ? 1 : 0);  // this thread only: pictures decode on others too
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> pixels(
      stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()), static_cast<int>(bytes.size()), &width,
                            &height, &channels, 4),
      &stbi_image_free);
  // Reset ahead of the failure return, so later decodes on this thread don't inherit the flip.
  stbi_set_flip_vertically_on_load_thread(0);
  if (!pixels) {
    error = "'" + file.string() + "': the picture cannot be decoded (" + stbi_failure_reason() + ")";
    return false;
  }
  size = {width, height};
  // Four bytes a pixel whatever the file's own channel count, since the decode asked for 4. A
  // failed read leaves `rgba` as it was.
  rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  return true;
}

}  // namespace platform
