// Sound files a sound designer drops into content/sounds: any bytes decode into a clip or are
// refused with a content error, never more.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ContentError.h"
#include "platform/SoundFile.h"

// libvorbis (under libsndfile) leaks its info block on some broken Ogg streams: a few kilobytes
// once per broken file at start-up, in Debian's library. Only that leak is let through.
extern "C" const char* __lsan_default_suppressions() { return "leak:vorbis_info_init\n"; }

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    platform::DecodeSoundFile(std::as_bytes(std::span(data, size)), "fuzz");
  } catch (const platform::ContentError&) {
  }
  return 0;
}
