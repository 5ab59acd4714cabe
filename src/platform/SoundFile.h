// Sound files read into clips: Ogg Vorbis and WAV (any PCM or float kind), mono or stereo,
// decoded to 16-bit samples at the file's own rate.
#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>

#include "platform/AudioClip.h"

namespace platform {

// Longer files are refused: a sound effect or a music loop is minutes at most, and a claimed
// length in a broken header must not decide how much memory is taken.
inline constexpr double kMaxSoundFileSeconds = 600.0;

// The clip named `name` decoded from the bytes of a sound file. Throws ContentError with the
// reason (not a sound file, no samples, too many channels, too long, broken data).
AudioClipPtr DecodeSoundFile(std::span<const std::byte> bytes, std::string name);

// The same for a file on disk; the error names the file.
AudioClipPtr ReadSoundFile(const std::filesystem::path& file, std::string name);

}  // namespace platform
