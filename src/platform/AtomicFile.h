// A file whose content is replaced all at once: a crash or kill at any moment leaves either the old
// or the new content on disk, never a mix.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace platform {

class AtomicFile {
 public:
  enum class ReadResult { Ok, Missing, Failed };

  // The temporary file lives beside `target` (same folder, so the final rename is atomic).
  explicit AtomicFile(const std::filesystem::path& target);

  // Writes `bytes` to the temporary file, flushes it to disk, renames it over the target and
  // flushes the folder. On failure the target is untouched and LastError() says why.
  bool Write(std::string_view bytes);

  // Reads the whole target into `out`, reusing its capacity. A target that is not a regular file
  // (a FIFO, a device, a folder) or holds more than `maxBytes` fails without blocking.
  ReadResult Read(std::string& out, std::size_t maxBytes);

  const std::string& LastError() const { return lastError_; }
  const std::string& TargetPath() const { return target_; }
  const std::string& TempPath() const { return temp_; }

 private:
  bool Fail(const char* action, const std::string& path, int error);

  std::string target_;
  std::string temp_;
  std::string folder_;
  std::string lastError_;
};

}  // namespace platform
