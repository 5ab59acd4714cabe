// Writes every synthesised clip of the game to a 16-bit mono WAV file, and prints its length,
// peak and RMS level, so the sounds can be listened to and checked by hand.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "content/SoundBank.h"

namespace {

// Turns the clips of the SoundBank into WAV files in a folder, given as the first argument or
// "sounds" by default. For one clip after another, main measures peak and RMS from the samples,
// has WriteWav write the file, and prints the table row. WriteWav sends its header numbers and
// samples through PutLe, which puts the low byte first whatever the machine's byte order.
void PutLe(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFFu));
}

bool WriteWav(const std::filesystem::path& path, const platform::AudioClip& clip) {
  std::ofstream out(path, std::ios::binary);
  const auto& samples = clip.int16Samples();
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
  const auto rate = static_cast<std::uint32_t>(clip.sampleRate());
  const auto channels = static_cast<std::uint32_t>(clip.channels());
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 of the 44 header bytes: 1000 samples make 2000 data bytes
  // and a size of 2036.
  PutLe(out, 36 + dataBytes, 4);
  out.write("WAVEfmt ", 8);
  PutLe(out, 16, 4);
  PutLe(out, 1, 2);  // PCM
  PutLe(out, channels, 2);
  PutLe(out, rate, 4);
  PutLe(out, rate * channels * 2, 4);
  PutLe(out, channels * 2, 2);
  PutLe(out, 16, 2);
  out.write("data", 4);
  PutLe(out, dataBytes, 4);
  for (std::int16_t s : samples) PutLe(out, static_cast<std::uint16_t>(s), 2);
  return static_cast<bool>(out);
}

// Half of full scale gives about -6.0 dB; silence gives minus infinity without taking the
// logarithm of 0.
double Decibels(double level) { return level > 0.0 ? 20.0 * std::log10(level) : -INFINITY; }

}  // namespace

int main(int argc, char** argv) {
  const std::filesystem::path folder = argc > 1 ? argv[1] : "sounds";
  std::filesystem::create_directories(folder);
  const content::SoundBank bank;
  std::printf("%-18s %7s %9s %9s\n", "clip", "seconds", "peak dB", "rms dB");
  for (const auto& clip : bank.clips()) {
    double peak = 0.0, sum = 0.0;
    for (std::int16_t s : clip->int16Samples()) {
      const double v = s / 32768.0;
      peak = std::max(peak, std::fabs(v));
      sum += v * v;
    }
    // An empty clip divides by 1 and gets an RMS of 0.
    const double rms = std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, clip->int16Samples().size())));
    if (!WriteWav(folder / (clip->name() + ".wav"), *clip)) {
      std::fprintf(stderr, "cannot write %s\n", (folder / (clip->name() + ".wav")).string().c_str());
      return 1;
    }
    std::printf("%-18s %7.2f %9.1f %9.1f\n", clip->name().c_str(), clip->length(), Decibels(peak), Decibels(rms));
  }
  std::printf("%zu clips written to %s\n", bank.clips().size(), folder.string().c_str());
  return 0;
}
