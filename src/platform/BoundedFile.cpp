// Reading of outside files with open(O_NONBLOCK) + fstat, so that a FIFO or a device never
// blocks the caller and a huge or endless file is refused before it is read.
#include "platform/BoundedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <utility>

#include "platform/FileDescriptor.h"

namespace platform {
namespace {

BoundedReadResult Failure(BoundedReadStatus status, const std::filesystem::path& path, const std::string& why) {
  return {status, "'" + path.string() + "': " + why};
}

}  // namespace

BoundedReadResult ReadBoundedFile(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
  // Cleared before anything can fail, so no refusal leaves earlier content behind.
  out.clear();
  // Non-blocking: opening a FIFO without a writer would otherwise wait for ever.
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
  if (fd.Get() < 0) {
    const int error = errno;
    // ENOENT also covers a missing parent folder or a link to nothing, so these read as missing
    // too.
    if (error == ENOENT) return Failure(BoundedReadStatus::missing, path, "no such file");
    return Failure(BoundedReadStatus::failed, path, std::string("cannot open: ") + std::strerror(error));
  }
  struct stat info {};
  // Asks the open descriptor rather than the path, so the checks hold for the very file that is
  // read, even if the name is replaced meanwhile.
  if (::fstat(fd.Get(), &info) != 0)
    return Failure(BoundedReadStatus::failed, path, std::string("cannot inspect: ") + std::strerror(errno));
  if (!S_ISREG(info.st_mode)) {
    const char* kind = S_ISDIR(info.st_mode)    ? "a folder"
                       : S_ISFIFO(info.st_mode) ? "a FIFO"
                       : S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode) ? "a device"
                                                                         : "not a regular file";
    return Failure(BoundedReadStatus::notRegular, path, std::string("is ") + kind + ", not a regular file");
  }
  if (info.st_size < 0 || static_cast<std::uint64_t>(info.st_size) > maxBytes)
    return Failure(BoundedReadStatus::tooLarge, path,
                   "is " + std::to_string(info.st_size) + " bytes, above the limit of " + std::to_string(maxBytes));
  // The size is only a hint for the reserve; the loop reads until end of file, so a file that
  // shrank or grew since then is still read to its real end.
  out.reserve(static_cast<std::size_t>(info.st_size));
  char chunk[16384];
  for (;;) {
    const ssize_t got = ::read(fd.Get(), chunk, sizeof chunk);
    if (got == 0) return {BoundedReadStatus::ok, {}};
    if (got < 0) {
      if (errno == EINTR) continue;
      return Failure(BoundedReadStatus::failed, path, std::string("cannot read: ") + std::strerror(errno));
    }
    // Checked before appending, so `out` never exceeds the limit: with maxBytes 20000, a file that
    // was 18000 bytes and grew passes with its first 16384, then 4000 more would make 20384 and it
    // is refused.
    if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
      out.clear();
      return Failure(BoundedReadStatus::tooLarge, path, "grew above the limit of " + std::to_string(maxBytes) + " bytes");
    }
    out.append(chunk, static_cast<std::size_t>(got));
  }
}

}  // namespace platform
