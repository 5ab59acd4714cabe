// A sound designer's files in place of synthesised clips: a WAV and an Ogg Vorbis file of a clip's
// name replace it, broken files fall back to the recipe with a log line naming file and reason,
// and files that name no clip are reported.
#include <gtest/gtest.h>

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "content/SoundBank.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/SoundFile.h"
#include "support/TempFolder.h"

namespace {

using platform::LogCapture;

constexpr double kPi = 3.14159265358979;

// Samples are interleaved, and the channels of one frame all get the same value. The frame count
// is cut to a whole number: 0.25 s at 22050 Hz is 5512.5, so 5512 frames. The peak of 8000 stays
// far below the 16-bit limit, so nothing clips.
std::vector<std::int16_t> Tone(int rate, int channels, double seconds) {
  std::vector<std::int16_t> samples;
  const int frames = static_cast<int>(rate * seconds);
  for (int i = 0; i < frames; ++i)
    for (int c = 0; c < channels; ++c)
      samples.push_back(static_cast<std::int16_t>(8000.0 * std::sin(2.0 * kPi * 440.0 * i / rate)));
  return samples;
}

// Writes a sound file with libsndfile in `format` (e.g. WAV, 16-bit PCM).
void WriteSound(const std::filesystem::path& file, int format, int rate, int channels,
                const std::vector<std::int16_t>& samples) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = channels;
  info.format = format;
  SNDFILE* out = sf_open(file.c_str(), SFM_WRITE, &info);
  // A failed ASSERT_ leaves this helper but not the test that called it, which runs on without the
  // file. The error is asked of a null handle because a failed open returns none.
  ASSERT_NE(out, nullptr) << sf_strerror(nullptr);
  // The count is in frames, not samples: 44100 stereo samples are 22050 frames.
  sf_writef_short(out, samples.data(), static_cast<sf_count_t>(samples.size() / channels));
  // Closing completes the header and flushes the data, so it must come before a test reads the
  // file.
  sf_close(out);
}

void WriteBytes(const std::filesystem::path& file, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the file is complete when the
  // function returns.
  std::ofstream(file, std::ios::binary) << bytes;
}

std::string ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(SoundFile, WavAndOggFilesDecodeAtTheirOwnRateAndChannels) {
  testing_support::TempFolder folder;
  const auto tone = Tone(44100, 2, 0.5);
  WriteSound(folder / "a.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100, 2, tone);
  WriteSound(folder / "b.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, Tone(22050, 1, 0.3));

  const auto wav = platform::ReadSoundFile(folder / "a.wav", "a");
  EXPECT_EQ(wav->name(), "a");
  EXPECT_EQ(wav->sampleRate(), 44100);
  EXPECT_EQ(wav->channels(), 2);
  EXPECT_EQ(wav->int16Samples(), tone) << "PCM comes through unchanged";
  EXPECT_NEAR(wav->length(), 0.5f, 1e-4f);

  const auto ogg = platform::ReadSoundFile(folder / "b.ogg", "b");
  EXPECT_EQ(ogg->sampleRate(), 22050);
  EXPECT_EQ(ogg->channels(), 1);
  EXPECT_NEAR(ogg->length(), 0.3f, 0.01f);
  // Vorbis does not return the same samples, so the loudest one stands in for an exact comparison:
  // it must lie between 7200 and 8800.
  int peak = 0;
  for (std::int16_t sample : ogg->int16Samples()) peak = std::max(peak, std::abs(static_cast<int>(sample)));
  EXPECT_NEAR(peak, 8000, 800) << "the tone survives the lossy coding";
}

TEST(SoundFile, BrokenFilesAreRefusedWithTheirReason) {
  testing_support::TempFolder folder;
  WriteSound(folder / "three.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 3, Tone(22050, 3, 0.1));
  WriteSound(folder / "good.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Tone(22050, 1, 0.1));
  const std::string good = ReadBytes(folder / "good.wav");
  WriteBytes(folder / "text.wav", "this is not a sound");
  WriteBytes(folder / "empty.ogg", "");
  // Its start is still that of a real WAV, so the expected reason is the lack of samples and not
  // an unknown format as for text.wav.
  WriteBytes(folder / "header.wav", good.substr(0, 44));  // the header alone: no samples
  struct Case {
    const char* file;
    const char* reason;
  };
  // three.wav is a well-formed file that is refused for its channel count alone; missing.wav is
  // never written.
  for (const Case& c : {Case{"three.wav", "3 channels"}, Case{"text.wav", "not a sound file"},
                        Case{"empty.ogg", "not a sound file"}, Case{"header.wav", "no samples"},
                        Case{"missing.wav", "cannot be opened"}}) {
    try {
      platform::ReadSoundFile(folder / c.file, "x");
      // Reached only if nothing was thrown. An exception of another type is not caught below and
      // fails the test at once, skipping the remaining cases.
      ADD_FAILURE() << c.file << " was read";
    } catch (const platform::ContentError& error) {
      const std::string message = error.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << message;
      EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
  }
}

// Each test fills its own folder first and then builds a bank on it, because the bank gets the
// folder in its constructor.
class SoundReplacement : public ::testing::Test {
 protected:
  static const content::SoundBank& Synthesised() {
    // Built without a folder on the first call and then shared by the tests as the reference for
    // what the recipes sound like.
    static const content::SoundBank bank;
    return bank;
  }
  testing_support::TempFolder folder;
};

TEST_F(SoundReplacement, AFileOfAClipsNameReplacesItsRecipe) {
  const auto tone = Tone(22050, 1, 0.25);
  WriteSound(folder / "coin.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, tone);
  WriteSound(folder / "audioBackgrond.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 2, Tone(22050, 2, 1.0));
  const content::SoundBank bank(folder.Path());
  ASSERT_TRUE(bank.Replaced("coin"));
  EXPECT_EQ(bank.Find("coin")->int16Samples(), tone);
  ASSERT_TRUE(bank.Replaced("audioBackgrond"));
  EXPECT_EQ(bank.Find("audioBackgrond")->channels(), 2);
  EXPECT_NEAR(bank.Find("audioBackgrond")->length(), 1.0f, 0.01f);
  EXPECT_FALSE(bank.Replaced("key"));
  // No file was written for this clip, so its samples must equal those of the reference bank. This
  // relies on a recipe giving the same samples each time it is run.
  EXPECT_EQ(bank.Find("key")->int16Samples(), Synthesised().Find("key")->int16Samples());
  EXPECT_EQ(bank.clips().size(), Synthesised().clips().size());
}

TEST_F(SoundReplacement, OggIsPreferredToWavOfTheSameName) {
  WriteSound(folder / "key.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Tone(22050, 1, 0.2));
  WriteSound(folder / "key.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 22050, 1, Tone(22050, 1, 0.6));
  const content::SoundBank bank(folder.Path());
  // The two files differ in length so that the length tells which one was taken: 0.6 s is the Ogg
  // file, 0.2 s would be the WAV.
  EXPECT_NEAR(bank.Find("key")->length(), 0.6f, 0.01f);
}

TEST_F(SoundReplacement, ABrokenFileFallsBackToTheRecipeWithALogLine) {
  // Both files open with the letters of their format, so a check of the first four bytes would not
  // be enough to refuse them.
  WriteBytes(folder / "audioButton.wav", "RIFF....WAVEjunk");
  WriteBytes(folder / "magnet.ogg", "OggS broken");
  // This is a sound that decodes; only its name is wrong, one letter away from a real clip.
  WriteSound(folder / "coinz.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 22050, 1, Tone(22050, 1, 0.1));
  // The capture has to exist before the bank, or lines logged while the bank is built would be
  // missed.
  LogCapture log;
  const content::SoundBank bank(folder.Path());
  for (const char* name : {"audioButton", "magnet"}) {
    EXPECT_FALSE(bank.Replaced(name)) << name;
    EXPECT_EQ(bank.Find(name)->int16Samples(), Synthesised().Find(name)->int16Samples()) << name;
  }
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "audioButton.wav: not a sound file"));
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "the synthesised 'audioButton' plays instead"));
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "magnet.ogg"));
  EXPECT_TRUE(log.Contains(spdlog::level::warn, "no clip of the game is named \"coinz\""));
}

}  // namespace
