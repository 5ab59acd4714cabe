// libsndfile over a memory buffer (its virtual I/O), so files and fuzzed bytes take one path.
// (Debian's stb_vorbis was tried for Ogg and crashes on crafted streams: fuzz/regressions.)
#include "platform/SoundFile.h"

#include <sndfile.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <vector>

#include <fmt/format.h>

#include "platform/ContentError.h"

namespace platform {

namespace {

// The user pointer libsndfile hands back to each callback below. It borrows the bytes, which must
// outlive the sound opened on them; `at` stays within 0 to size, because Seek refuses other
// targets and Read stops at the end.
struct MemoryFile {
  std::span<const std::byte> bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* user) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(user)->bytes.size()); }

sf_count_t Seek(sf_count_t offset, int whence, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  const auto size = static_cast<sf_count_t>(file.bytes.size());
  sf_count_t base = 0;
  if (whence == SEEK_CUR) base = file.at;
  if (whence == SEEK_END) base = size;
  // Far offsets in broken headers must not overflow the sum.
  if (offset > size || offset < -size) return -1;
  // Both terms are now at most one file size, so the sum is small. In a 100-byte file at position
  // 90, moving 20 on from SEEK_CUR passes the check above but gives 110; it is refused and the
  // position stays at 90.
  const sf_count_t target = base + offset;
  if (target < 0 || target > size) return -1;
  file.at = target;
  return file.at;
}

sf_count_t Read(void* destination, sf_count_t count, void* user) {
  auto& file = *static_cast<MemoryFile*>(user);
  const sf_count_t left = static_cast<sf_count_t>(file.bytes.size()) - file.at;
  // A negative count becomes 0 and a long one is cut to what is left: at 90 of 100 bytes, asking
  // for 20 copies 10, and the next call returns 0, the end of the file.
  const sf_count_t taken = std::clamp<sf_count_t>(count, 0, left);
  if (taken > 0) std::memcpy(destination, file.bytes.data() + file.at, static_cast<std::size_t>(taken));
  file.at += taken;
  return taken;
}

// Fills the write slot of the callback table; the sound is opened with SFM_READ, so nothing is
// taken.
sf_count_t Write(const void*, sf_count_t, void*) { return 0; }

sf_count_t Tell(void* user) { return static_cast<MemoryFile*>(user)->at; }

// Ties the libsndfile handle to the cursor it reads through. libsndfile keeps the address of
// memory_, so the object must stay where it was built; a copy would also close the same handle
// twice.
class OpenSound {
 public:
  OpenSound(std::span<const std::byte> bytes) : memory_{bytes} {
    SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
    // A failed open does not throw: handle_ stays null, and the caller must test it before use.
    handle_ = sf_open_virtual(&io, SFM_READ, &info_, &memory_);
  }
  ~OpenSound() {
    if (handle_ != nullptr) sf_close(handle_);
  }
  OpenSound(const OpenSound&) = delete;
  OpenSound& operator=(const OpenSound&) = delete;

  SNDFILE* handle() const { return handle_; }
  const SF_INFO& info() const { return info_; }

 private:
  MemoryFile memory_;
  // Zeroed because libsndfile wants the format field to be 0 when a file is opened for reading.
  SF_INFO info_{};
  SNDFILE* handle_ = nullptr;
};

// libsndfile reads many more kinds (MP3, FLAC, AIFF ...); only the two the content takes are
// handed to it, known by their first bytes, so the rest of its parsers never see a file.
int ContainerOf(std::span<const std::byte> bytes) {
  auto starts = [&](std::size_t at, const char* text) {
    const std::size_t length = std::strlen(text);
    // The size test comes first, so memcmp stays inside short or empty input; "WAVE" at 8 needs at
    // least 12 bytes.
    return bytes.size() >= at + length && std::memcmp(bytes.data() + at, text, length) == 0;
  };
  if (starts(0, "RIFF") && starts(8, "WAVE")) return SF_FORMAT_WAV;
  if (starts(0, "OggS")) return SF_FORMAT_OGG;
  return 0;
}

void CheckShape(int channels, int rate) {
  if (channels < 1 || channels > 2) throw ContentError(fmt::format("{} channels; sounds are mono or stereo", channels));
  if (rate < 8000 || rate > 192000) throw ContentError(fmt::format("sample rate {} Hz is outside 8000 to 192000", rate));
}

}  // namespace

AudioClipPtr DecodeSoundFile(std::span<const std::byte> bytes, std::string name) {
  const int container = ContainerOf(bytes);
  if (container == 0) throw ContentError("not a sound file that can be read (neither WAV nor Ogg)");
  OpenSound sound(bytes);
  if (sound.handle() == nullptr)
    throw ContentError(fmt::format("not a sound file that can be read ({})", sf_strerror(nullptr)));
  const SF_INFO& info = sound.info();
  if ((info.format & SF_FORMAT_TYPEMASK) != container) throw ContentError("not a sound file that can be read (not what it starts as)");
  // Ogg is only a wrapper and can carry other codecs, so the subtype is checked too.
  if (container == SF_FORMAT_OGG && (info.format & SF_FORMAT_SUBMASK) != SF_FORMAT_VORBIS)
    throw ContentError("an Ogg file that holds no Vorbis sound");
  CheckShape(info.channels, info.samplerate);
  if (info.frames <= 0) throw ContentError("no samples");
  // Tested before the buffer is sized from the header's frame count. At 48000 Hz the limit is
  // 28,800,000 frames, and exactly that many still pass.
  if (static_cast<double>(info.frames) > kMaxSoundFileSeconds * info.samplerate)
    throw ContentError(fmt::format("longer than {} seconds", kMaxSoundFileSeconds));
  std::vector<std::int16_t> samples(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
  // Counts in frames, one sample for each channel, so the buffer holds frames times channels.
  const sf_count_t read = sf_readf_short(sound.handle(), samples.data(), info.frames);
  if (sf_error(sound.handle()) != SF_ERR_NO_ERROR)
    throw ContentError(fmt::format("broken sound data ({})", sf_strerror(sound.handle())));
  if (read <= 0) throw ContentError("no samples could be decoded");
  // The header may claim more than was decoded. If 900 of 1000 stereo frames arrive without an
  // error, 2000 samples shrink to 1800, so no made-up silence trails the clip.
  samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
  return AudioClip::FromInt16(std::move(name), info.samplerate, info.channels, std::move(samples));
}

AudioClipPtr ReadSoundFile(const std::filesystem::path& file, std::string name) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(fmt::format("{}: cannot be opened", file.string()));
  // The extra parentheses keep this from being parsed as a function declaration.
  std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  try {
    return DecodeSoundFile(std::as_bytes(std::span(bytes)), std::move(name));
  } catch (const ContentError& error) {
    // Only ContentError gains the path; other exceptions, such as a failed allocation, pass
    // through unchanged.
    throw ContentError(fmt::format("{}: {}", file.string(), error.what()));
  }
}

}  // namespace platform
