// The one way outside files are read: a regular file only (a FIFO, a device or a folder is
// refused without blocking), never more than a set number of bytes, every failure said in words.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

namespace platform {

enum class BoundedReadStatus { ok, missing, notRegular, tooLarge, failed };

struct BoundedReadResult {
  BoundedReadStatus status = BoundedReadStatus::failed;
  std::string error;  // why, naming the file; empty when ok
  bool ok() const { return status == BoundedReadStatus::ok; }
};

// Reads the whole file at `path` into `out` (its capacity reused). The file is opened without
// blocking and must be a regular file (a link to one is followed) of at most `maxBytes`; a file
// that grows past the limit while read is refused too.
BoundedReadResult ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out);

// Limits of the game's outside files.
inline constexpr std::size_t kContentFileLimit = 16u << 20;  // one content JSON file
inline constexpr std::size_t kStoreFileLimit = 16u << 20;    // the settings store

}  // namespace platform
