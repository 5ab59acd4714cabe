// Pictures read from files (PNG and the other formats stb_image knows), through the bounded reader:
// a regular file of at most kPictureFileLimit bytes, at most kMaxPictureSide pixels a side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace platform {

inline constexpr std::size_t kPictureFileLimit = 64u << 20;
inline constexpr int kMaxPictureSide = 8192;

struct PictureSize {
  int width = 0;
  int height = 0;
};

// The size the file's picture header gives; false with `error` (naming the file) otherwise.
bool ReadPictureSize(const std::filesystem::path& file, PictureSize& size, std::string& error);

// The picture decoded as RGBA rows (top row first unless `flipVertically`).
bool ReadPicture(const std::filesystem::path& file, bool flipVertically, PictureSize& size,
                 std::vector<std::uint8_t>& rgba, std::string& error);

}  // namespace platform
