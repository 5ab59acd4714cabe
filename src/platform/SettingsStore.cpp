// The store's file format, all integers little-endian:
//   "TRNDSTOR" | u32 version | u32 entry count | entries | u64 FNV-1a of everything before it
//   entry: u8 type (1 integer, 2 string) | u32 key length | key | i64 value, or u32 length | bytes
// Entries are written in key order, so equal content gives an equal file.
#include "platform/SettingsStore.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <system_error>
#include <type_traits>
#include <utility>

#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include "platform/BoundedFile.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Keeps typed key/value entries in memory and writes the whole store to one checksummed file
// whenever a change has to be saved. Loading decodes that file once; a damaged one is renamed
// aside, or, if that fails, saving is blocked for the session. A save encodes all entries into a
// buffer, then either writes it at once or swaps it to a writer thread. The entries stay with the
// calling side: the thread sees encoded bytes only, and the mutex guards the handed-over buffer
// and its flags.
constexpr std::string_view kMagic = "TRNDSTOR";
constexpr std::uint32_t kVersion = 1;
constexpr std::uint8_t kTypeInt = 1;
constexpr std::uint8_t kTypeString = 2;
constexpr std::size_t kChecksumSize = 8;
constexpr long kMaxDamagedCopies = 100000;

// The cast to unsigned char matters: a negative char would be sign-extended and change the upper
// bits of the hash too.
std::uint64_t Fnv1a(std::string_view bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char c : bytes) {
    hash ^= static_cast<unsigned char>(c);
    hash *= 1099511628211ull;
  }
  return hash;
}

// Lowest byte first whatever the host's byte order, so 300 as a u32 becomes 2C 01 00 00. Working
// on the unsigned type keeps the shift free of sign bits for negative values.
template <class T>
void AppendLittleEndian(std::string& out, T value) {
  auto bits = static_cast<std::make_unsigned_t<T>>(value);
  for (std::size_t i = 0; i < sizeof(T); ++i) {
    out.push_back(static_cast<char>(bits & 0xff));
    bits = static_cast<std::make_unsigned_t<T>>(bits >> 8);
  }
}

// The length is cut to 32 bits here, so setters check sizes with FitsFormat before an entry gets
// into the store.
void AppendBytes(std::string& out, std::string_view bytes) {
  AppendLittleEndian(out, static_cast<std::uint32_t>(bytes.size()));
  out.append(bytes);
}

// Reads the format's fields from a byte range; every read checks what is left.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}

  // Goes from the last byte to the first, so 2C 01 00 00 gives 300 again. With too few bytes left,
  // neither the value nor the position changes.
  template <class T>
  bool Number(T& value) {
    if (bytes_.size() < sizeof(T)) return false;
    std::make_unsigned_t<T> bits = 0;
    for (std::size_t i = sizeof(T); i-- > 0;) {
      bits = static_cast<std::make_unsigned_t<T>>((bits << 8) | static_cast<unsigned char>(bytes_[i]));
    }
    value = static_cast<T>(bits);
    bytes_.remove_prefix(sizeof(T));
    return true;
  }

  // The result is a view into the input, to be copied if it must outlive it. When the length
  // exceeds what is left, its four bytes are already consumed, so a failure has to end the
  // decoding.
  bool Bytes(std::string_view& value) {
    std::uint32_t size = 0;
    if (!Number(size) || bytes_.size() < size) return false;
    value = bytes_.substr(0, size);
    bytes_.remove_prefix(size);
    return true;
  }

  bool AtEnd() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

bool FitsFormat(std::string_view bytes) { return bytes.size() <= std::numeric_limits<std::uint32_t>::max(); }

bool DecodeInto(std::string_view bytes, SettingsStore::Entries& entries);

}  // namespace

std::filesystem::path SettingsStore::DefaultDataDir() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // Relative values are invalid by the XDG rules and are ignored.
  if (dataHome != nullptr && dataHome[0] == '/') return std::filesystem::path(dataHome) / "trundelo";
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') {
    // Without HOME the user database decides; with no entry there either, the path is relative to
    // the working directory.
    const passwd* user = ::getpwuid(::getuid());
    home = user != nullptr ? user->pw_dir : ".";
  }
  return std::filesystem::path(home) / ".local" / "share" / "trundelo";
}

SettingsStore::SettingsStore(const std::filesystem::path& folder, SaveMode mode)
    : folder_(folder), file_(folder / kFileName), mode_(mode) {
  // Loading comes before the thread starts, so it can use the file and buffers without the lock.
  Load();
  if (mode_ == SaveMode::background) writer_ = std::thread([this] { WriterLoop(); });
}

SettingsStore::~SettingsStore() {
  if (!writer_.joinable()) return;
  {
    std::lock_guard lock(mutex_);
    // Set under the lock, so the writer cannot miss it between testing its condition and going to
    // sleep. The loop leaves only when nothing is pending, so join also waits for the last save.
    stopping_ = true;
  }
  changed_.notify_all();
  writer_.join();
}

void SettingsStore::WaitForSaves() {
  std::unique_lock lock(mutex_);
  // Both flags are needed: pending_ drops as soon as the writer takes the bytes, while the file is
  // still being written.
  changed_.wait(lock, [this] { return !pending_ && !busy_; });
}

void SettingsStore::WriterLoop() {
  std::unique_lock lock(mutex_);
  for (;;) {
    changed_.wait(lock, [this] { return pending_ || stopping_; });
    if (!pending_) return;  // stopping, and everything is written
    // Swapping takes the bytes without copying and leaves the old buffer for reuse. The write then
    // runs unlocked, so a caller handing over new bytes does not wait for the disk.
    writing_.swap(handedOver_);
    pending_ = false;
    busy_ = true;
    lock.unlock();
    const bool written = file_.Write(writing_);
    if (!written) Log().error("Settings not saved, {}", file_.LastError());
    // Stored before busy_ is cleared under the lock, so whoever returns from WaitForSaves sees the
    // result of this write.
    writeFailed_.store(!written, std::memory_order_relaxed);
    lock.lock();
    busy_ = false;
    changed_.notify_all();
  }
}

// Replaces a snapshot the writer has not taken yet: if B and C are saved while A is being written,
// only C follows. Nothing is lost, since each snapshot holds the whole store. True means handed
// over, not written; the writer records a failure in writeFailed_.
bool SettingsStore::HandOver() {
  {
    std::lock_guard lock(mutex_);
    handedOver_.swap(buffer_);
    pending_ = true;
  }
  changed_.notify_all();
  unsaved_ = false;
  return true;
}

void SettingsStore::Load() {
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (error) {
    Log().error("Cannot create the profile folder '{}': {}; settings will not be saved", folder_.string(),
                error.message());
    return;
  }

  switch (file_.Read(buffer_, kStoreFileLimit)) {
    case AtomicFile::ReadResult::Missing:
      // No file yet is a normal start with an empty store.
      return;
    case AtomicFile::ReadResult::Failed:
      buffer_.clear();
      buffer_.shrink_to_fit();
      Log().error("Settings store unreadable: {}", file_.LastError());
      // An unreadable file is moved away too, because the next save would replace it.
      MoveDamagedAside();
      return;
    case AtomicFile::ReadResult::Ok:
      if (Decode(buffer_, entries_)) return;
      Log().error("Settings store '{}' is damaged ({} bytes)", file_.TargetPath(), buffer_.size());
      MoveDamagedAside();
      return;
  }
}

// Entries decoded before an error are dropped, so the result is either the complete store or
// empty.
bool SettingsStore::Decode(std::string_view bytes, Entries& entries) {
  entries.clear();
  if (DecodeInto(bytes, entries)) return true;
  entries.clear();
  return false;
}

namespace {

bool DecodeInto(std::string_view bytes, SettingsStore::Entries& entries_) {
  // The size check also keeps the subtraction below from wrapping around on a short file.
  if (bytes.size() < kMagic.size() + kChecksumSize || bytes.substr(0, kMagic.size()) != kMagic) return false;
  const std::string_view body = bytes.substr(0, bytes.size() - kChecksumSize);
  std::uint64_t checksum = 0;
  Reader trailer(bytes.substr(body.size()));
  // The checksum is compared before any field is parsed, and it covers the magic as well.
  if (!trailer.Number(checksum) || checksum != Fnv1a(body)) return false;

  Reader reader(body.substr(kMagic.size()));
  std::uint32_t version = 0;
  std::uint32_t count = 0;
  if (!reader.Number(version) || version != kVersion || !reader.Number(count)) return false;
  // The count is not used to reserve memory; one that is too large just ends in a failed read.
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint8_t type = 0;
    std::string_view key;
    if (!reader.Number(type) || !reader.Bytes(key)) return false;
    SettingsStore::Value value;
    if (type == kTypeInt) {
      std::int64_t number = 0;
      if (!reader.Number(number)) return false;
      value = number;
    } else if (type == kTypeString) {
      std::string_view text;
      if (!reader.Bytes(text)) return false;
      value = std::string(text);
    } else {
      return false;
    }
    if (!entries_.emplace(std::string(key), std::move(value)).second) return false;  // duplicate key
  }
  // Bytes left over after the last entry make the store invalid.
  return reader.AtEnd();
}

}  // namespace

void SettingsStore::MoveDamagedAside() {
  // The first free name of settings.store.damaged, settings.store.damaged.1, ...; the rename
  // refuses to replace, so an earlier damaged file is never overwritten, however many there are.
  const std::string damaged = file_.TargetPath() + ".damaged";
  for (long n = 0; n < kMaxDamagedCopies; ++n) {
    const std::string aside = n == 0 ? damaged : damaged + "." + std::to_string(n);
    if (::renameat2(AT_FDCWD, file_.TargetPath().c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      Log().error("Damaged settings store kept as '{}'; starting with an empty store", aside);
      return;
    }
    if (errno == EEXIST) continue;
    Log().error("Cannot move the damaged settings store '{}' aside to '{}': {}; it is left in place and "
                "nothing is saved this session", file_.TargetPath(), aside, std::strerror(errno));
    // Save then refuses before touching the file, which would otherwise overwrite the damaged
    // bytes left there.
    readOnly_ = true;
    return;
  }
  Log().error("{} damaged copies of the settings store exist already; '{}' is left in place and nothing is "
              "saved this session", kMaxDamagedCopies, file_.TargetPath());
  readOnly_ = true;
}

// A key holding an integer gives the fallback; nothing is converted.
std::string SettingsStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto found = entries_.find(key);
  if (found != entries_.end()) {
    if (const auto* text = std::get_if<std::string>(&found->second)) return *text;
  }
  return std::string(fallback);
}

std::int64_t SettingsStore::GetInt(std::string_view key, std::int64_t fallback) const {
  const auto found = entries_.find(key);
  if (found != entries_.end()) {
    if (const auto* number = std::get_if<std::int64_t>(&found->second)) return *number;
  }
  return fallback;
}

std::vector<std::string> SettingsStore::Keys() const {
  std::vector<std::string> keys;
  keys.reserve(entries_.size());
  for (const auto& entry : entries_) keys.push_back(entry.first);
  return keys;
}

// Writes the entries as they are in memory, not the bytes of the file on disk. Returns the path
// used, or an empty string on failure.
std::string SettingsStore::KeepCopy(std::string_view suffix) {
  std::string bytes;
  Encode(entries_, bytes);
  const std::string base = file_.TargetPath() + std::string(suffix);
  for (long n = 0; n < kMaxDamagedCopies; ++n) {
    const std::string path = n == 0 ? base : base + "." + std::to_string(n);
    // O_EXCL checks and creates in one step, so an existing copy is never overwritten; a taken
    // name leads to the next number. Mode 0600 lets only the owner read it.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) break;
    bool written = true;
    // A write may take only part of the bytes, so the loop goes on with the rest; an interrupted
    // call is repeated.
    for (std::string_view rest = bytes; written && !rest.empty();) {
      const ssize_t put = ::write(fd, rest.data(), rest.size());
      if (put < 0 && errno == EINTR) continue;
      written = put > 0;
      if (written) rest.remove_prefix(static_cast<std::size_t>(put));
    }
    written = written && ::fsync(fd) == 0;
    // close stands first in the condition so that the descriptor is released even when writing or
    // syncing failed.
    written = ::close(fd) == 0 && written;
    if (written) return path;
    ::unlink(path.c_str());
    break;
  }
  Log().error("Cannot keep a copy of the settings store beside '{}': {}", file_.TargetPath(), std::strerror(errno));
  return {};
}

bool SettingsStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
  const std::pair<std::string_view, std::string_view> entry{key, value};
  return SetStrings({&entry, 1});
}

bool SettingsStore::SetStrings(std::span<const std::pair<std::string_view, std::string_view>> entries) {
  // All sizes are checked before anything is stored, so one oversized entry leaves the whole batch
  // unapplied.
  for (const auto& [key, value] : entries) {
    if (!FitsFormat(key) || !FitsFormat(value)) {
      Log().error("Settings entry too large to store ({} byte key, {} byte value)", key.size(), value.size());
      return false;
    }
  }
  // Starting from Unsaved lets a batch that changes nothing still retry an outstanding save. The
  // |= below does not short-circuit, so every entry is put, followed by at most one save.
  bool changed = Unsaved();
  for (const auto& [key, value] : entries) changed |= PutString(key, value);
  return changed ? Save() : true;
}

// Tells whether the store changed; an integer under the key is replaced by the string.
bool SettingsStore::PutString(std::string_view key, std::string_view value) {
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), std::string(value));
  } else if (auto* text = std::get_if<std::string>(&found->second)) {
    if (*text == value) return false;
    text->assign(value);
  } else {
    found->second = std::string(value);
  }
  return true;
}

bool SettingsStore::SetInt(std::string_view key, std::int64_t value) {
  if (!FitsFormat(key)) {
    Log().error("Settings key too large to store ({} bytes)", key.size());
    return false;
  }
  const auto found = entries_.find(key);
  if (found == entries_.end()) {
    entries_.emplace(std::string(key), value);
  } else if (auto* number = std::get_if<std::int64_t>(&found->second)) {
    // An equal value skips the write unless an earlier save is still outstanding.
    if (*number == value && !Unsaved()) return true;
    *number = value;
  } else {
    found->second = value;
  }
  return Save();
}

bool SettingsStore::DeleteKey(std::string_view key) {
  const auto found = entries_.find(key);
  // Deleting an absent key succeeds without writing, unless a save is outstanding.
  if (found == entries_.end()) return Unsaved() ? Save() : true;
  entries_.erase(found);
  return Save();
}

// The file stays, holding an empty store of 24 bytes: 8 magic, 4 version, 4 count and 8 checksum.
bool SettingsStore::DeleteAll() {
  entries_.clear();
  return Save();
}

void SettingsStore::Serialise() { Encode(entries_, buffer_); }

// The field order must match DecodeInto. An integer under a five-letter key takes 1 + 4 + 5 + 8 =
// 18 bytes.
void SettingsStore::Encode(const Entries& entries, std::string& buffer_) {
  buffer_.clear();
  buffer_.append(kMagic);
  AppendLittleEndian(buffer_, kVersion);
  AppendLittleEndian(buffer_, static_cast<std::uint32_t>(entries.size()));
  for (const auto& [key, value] : entries) {
    if (const auto* number = std::get_if<std::int64_t>(&value)) {
      buffer_.push_back(static_cast<char>(kTypeInt));
      AppendBytes(buffer_, key);
      AppendLittleEndian(buffer_, *number);
    } else {
      buffer_.push_back(static_cast<char>(kTypeString));
      AppendBytes(buffer_, key);
      AppendBytes(buffer_, std::get<std::string>(value));
    }
  }
  // The hash is computed before its own bytes are appended, so it covers exactly what precedes it.
  AppendLittleEndian(buffer_, Fnv1a(buffer_));
}

// On failure the change stays in memory and unsaved_ records that the file lags behind.
bool SettingsStore::Save() {
  if (readOnly_) {
    unsaved_ = true;
    return false;
  }
  Serialise();
  if (mode_ == SaveMode::background) return HandOver();
  unsaved_ = !file_.Write(buffer_);
  if (unsaved_) Log().error("Settings not saved, {}", file_.LastError());
  return !unsaved_;
}

}  // namespace platform
