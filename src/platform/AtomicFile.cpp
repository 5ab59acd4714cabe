// Write-temporary, fsync, rename, fsync-folder: the POSIX recipe for replacing a file atomically.
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

#include "platform/BoundedFile.h"
#include "platform/FileDescriptor.h"
#include "platform/Log.h"

namespace platform {
namespace {

// One write may take only part of the data: of 10 bytes it may take 4, and the loop goes on with
// the other 6. EINTR is retried with nothing consumed; empty input succeeds without a call.
bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

// temp_ is built from target_, so target_ must stay declared before it. A bare file name has no
// parent, so folder_ becomes "." rather than an empty path, which could not be opened.
AtomicFile::AtomicFile(const std::filesystem::path& target)
    : target_(target.string()),
      temp_(target_ + ".tmp"),
      folder_(target.has_parent_path() ? target.parent_path().string() : std::string(".")) {}

bool AtomicFile::Fail(const char* action, const std::string& path, int error) {
  lastError_ = std::string("cannot ") + action + " '" + path + "': " + std::strerror(error);
  return false;
}

bool AtomicFile::Write(std::string_view bytes) {
  FileDescriptor fd(::open(temp_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0600));
  if (fd.Get() < 0) return Fail("create", temp_, errno);
  const auto abandon = [this](const char* action) {
    // Saved first because unlink may overwrite errno.
    const int error = errno;
    ::unlink(temp_.c_str());
    return Fail(action, temp_, error);
  };
  if (!WriteAll(fd.Get(), bytes)) return abandon("write");
  // Must come before the rename, or a crash could leave the target's name on content that never
  // reached the disk.
  if (::fsync(fd.Get()) != 0) return abandon("flush");
  if (::close(fd.Release()) != 0) return abandon("close");
  if (::rename(temp_.c_str(), target_.c_str()) != 0) return abandon("rename");

  // The new content is in place; flushing the folder makes the rename itself durable.
  FileDescriptor folder(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  // Only a warning: the target already has the new content, so returning false would wrongly say
  // it is untouched.
  if (folder.Get() < 0 || ::fsync(folder.Get()) != 0) {
    Log().warn("Cannot flush the folder '{}': {}", folder_, std::strerror(errno));
  }
  return true;
}

AtomicFile::ReadResult AtomicFile::Read(std::string& out, std::size_t maxBytes) {
  const BoundedReadResult read = ReadBoundedFile(target_, maxBytes, out);
  if (read.ok()) return ReadResult::Ok;
  if (read.status == BoundedReadStatus::missing) return ReadResult::Missing;
  lastError_ = read.error;
  return ReadResult::Failed;
}

}  // namespace platform
