// The synthesiser's building blocks: oscillators at their pitch, sweeps, envelopes, filters that
// pass and cut the right frequencies, looping buffers without a seam, echo, determinism and PCM
// conversion.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/Synth.h"

namespace platform::synth {
namespace {

// Renders notes into buffers at 44100 samples per second and measures the samples, so the tests
// judge the sound rather than the synthesiser's inner state. Render builds a buffer from one note;
// CrossingRate then reads pitch from it and PeakIn reads level. Window limits are sample indices
// in CrossingRate but seconds in PeakIn. Most envelopes are flat at full level, which leaves the
// tested property as the only thing shaping the peak.
constexpr int kRate = 44100;

// Rising zero crossings per second over samples [from, to).
float CrossingRate(const std::vector<float>& s, std::size_t from, std::size_t to) {
  // Only upward crossings count, so a full cycle counts once. The loop starts at from + 1 to keep
  // s[i - 1] inside the window; to must be greater than from and no larger than the sample count.
  int crossings = 0;
  for (std::size_t i = from + 1; i < to; ++i)
    if (s[i - 1] < 0.0f && s[i] >= 0.0f) ++crossings;
  return static_cast<float>(crossings) * kRate / static_cast<float>(to - from);
}

// An empty window, or one past the buffer's end, gives 0, so an upper limit alone passes there
// without testing a sample.
float PeakIn(const std::vector<float>& s, float from, float to) {
  float peak = 0.0f;
  for (auto i = static_cast<std::size_t>(from * kRate); i < static_cast<std::size_t>(to * kRate) && i < s.size(); ++i)
    peak = std::max(peak, std::fabs(s[i]));
  return peak;
}

// The buffer's length does not follow the note: whatever sounds after seconds is cut off, or wraps
// to the start when looping is set.
Buffer Render(const Note& note, float seconds = 1.0f, bool looping = false) {
  Buffer b(kRate, seconds, looping);
  b.Add(note);
  return b;
}

TEST(SynthTest, MidiNotesFollowEqualTemperament) {
  EXPECT_FLOAT_EQ(MidiToHz(69), 440.0f);
  // Twelve semitones double the frequency; note 60 is nine below 69, so 440 * 2^(-9/12) is about
  // 261.63.
  EXPECT_FLOAT_EQ(MidiToHz(81), 880.0f);
  EXPECT_NEAR(MidiToHz(60), 261.63f, 0.01f);
}

TEST(SynthTest, EveryWaveSoundsAtItsPitchWithinFullScale) {
  for (Wave wave : {Wave::sine, Wave::triangle, Wave::saw, Wave::square}) {
    Buffer b = Render({.wave = wave, .hold = 1.0f, .freq = 441.0f, .gain = 1.0f, .env = {0.0f, 0.0f, 1.0f, 0.0f}});
    EXPECT_NEAR(CrossingRate(b.samples(), 0, b.samples().size()), 441.0f, 3.0f) << static_cast<int>(wave);
    EXPECT_GT(b.Peak(), 0.9f) << static_cast<int>(wave);
    EXPECT_LT(b.Peak(), 1.2f) << static_cast<int>(wave) << ": band-limiting overshoots only a little";
  }
}

// A zero mean at width 0.25 needs the short high part three times as far from zero as the long low
// part: 0.25 * 3 = 0.75 * 1.
TEST(SynthTest, SquarePulseWidthSetsTheTimeSpentHighAroundZero) {
  for (float width : {0.25f, 0.5f}) {
    Buffer b = Render({.wave = Wave::square, .hold = 1.0f, .freq = 100.0f, .gain = 1.0f, .env = {0, 0, 1, 0},
                       .pulseWidth = width});
    const auto high = std::count_if(b.samples().begin(), b.samples().end(), [](float s) { return s > 0.0f; });
    EXPECT_NEAR(static_cast<float>(high) / static_cast<float>(b.samples().size()), width, 0.02f);
    double sum = 0.0;
    for (float v : b.samples()) sum += v;
    EXPECT_NEAR(sum / static_cast<double>(b.samples().size()), 0.0, 0.01) << "no offset at width " << width;
  }
}

TEST(SynthTest, PitchSweepGoesFromStartToEndFrequency) {
  Buffer b = Render({.wave = Wave::sine, .hold = 1.0f, .freq = 200.0f, .freqEnd = 800.0f, .gain = 1.0f,
                     .env = {0, 0, 1, 0}});
  // A linear sweep averages 230 Hz here and 770 Hz in the last tenth, an equal-ratio sweep about
  // 215 and 747; the tolerances admit both. In a window of 4410 samples one crossing is worth 10
  // Hz.
  EXPECT_NEAR(CrossingRate(b.samples(), 0, kRate / 10), 215.0f, 25.0f);
  EXPECT_NEAR(CrossingRate(b.samples(), kRate * 9 / 10, kRate), 760.0f, 50.0f);
  Buffer held = Render({.wave = Wave::sine, .hold = 1.0f, .freq = 200.0f, .freqEnd = 800.0f, .sweepTime = 0.25f,
                        .gain = 1.0f, .env = {0, 0, 1, 0}});
  EXPECT_NEAR(CrossingRate(held.samples(), kRate / 2, kRate), 800.0f, 10.0f) << "holds after the sweep";
}

TEST(SynthTest, EnvelopeRisesDecaysToSustainAndReleasesToSilence) {
  const Note note{.wave = Wave::sine, .start = 0.1f, .hold = 0.5f, .freq = 1000.0f, .gain = 1.0f,
                  .env = {0.05f, 0.1f, 0.5f, 0.2f}};
  Buffer b = Render(note);
  const auto& s = b.samples();
  EXPECT_LT(PeakIn(s, 0.0f, 0.099f), 1e-6f) << "silent before the start";
  // The attack runs from 0.1 s to 0.15 s, so its middle is at 0.125 s. The 2 ms window holds two
  // cycles of the 1000 Hz tone, enough for the peak to show the envelope.
  EXPECT_NEAR(PeakIn(s, 0.124f, 0.126f), 0.5f, 0.05f) << "half way up the attack";
  EXPECT_NEAR(PeakIn(s, 0.149f, 0.152f), 1.0f, 0.05f) << "top of the attack";
  // The decay is exponential: 0.1 s after the top, 1/e of the distance to sustain is left, giving
  // about 0.68.
  EXPECT_NEAR(PeakIn(s, 0.249f, 0.251f), 0.5f + 0.5f * std::exp(-1.0f), 0.05f) << "one decay time later";
  EXPECT_NEAR(PeakIn(s, 0.55f, 0.6f), 0.5f, 0.03f) << "sustain";
  // The release is linear and starts at 0.1 + 0.5 = 0.6 s; half of its 0.2 s later, half of the
  // 0.5 sustain is left.
  EXPECT_NEAR(PeakIn(s, 0.699f, 0.701f), 0.25f, 0.03f) << "half way through the release";
  EXPECT_LT(PeakIn(s, 0.801f, 1.0f), 1e-6f) << "silent after the release";
  // The length is hold plus release, 0.5 + 0.2, without the start delay.
  EXPECT_FLOAT_EQ(note.length(), 0.7f);
}

TEST(SynthTest, FiltersPassAndCutTheRightFrequencies) {
  struct Case { FilterKind kind; float cutoff; float frequency; float low; float high; };
  const Case cases[] = {
      {FilterKind::lowPass, 500.0f, 100.0f, 0.9f, 1.05f},  {FilterKind::lowPass, 500.0f, 5000.0f, 0.0f, 0.05f},
      {FilterKind::highPass, 2000.0f, 8000.0f, 0.9f, 1.05f}, {FilterKind::highPass, 2000.0f, 200.0f, 0.0f, 0.05f},
      {FilterKind::bandPass, 1000.0f, 1000.0f, 0.6f, 1.05f}, {FilterKind::bandPass, 1000.0f, 10000.0f, 0.0f, 0.12f},
  };
  for (const Case& c : cases) {
    Buffer b = Render({.wave = Wave::sine, .hold = 1.0f, .freq = c.frequency, .gain = 1.0f, .env = {0, 0, 1, 0},
                       .filter = c.kind, .cutoff = c.cutoff});
    // Measuring the second half leaves out the filter's settling at the note's start.
    const float gain = PeakIn(b.samples(), 0.5f, 1.0f);
    EXPECT_GE(gain, c.low) << static_cast<int>(c.kind) << " at " << c.frequency;
    EXPECT_LE(gain, c.high) << static_cast<int>(c.kind) << " at " << c.frequency;
  }
}

TEST(SynthTest, CutoffSweepOpensTheFilterOverTheNote) {
  Buffer b = Render({.wave = Wave::noise, .hold = 1.0f, .gain = 1.0f, .env = {0, 0, 1, 0},
                     .filter = FilterKind::lowPass, .cutoff = 200.0f, .cutoffEnd = 8000.0f, .seed = 3});
  const std::vector<float>& s = b.samples();
  auto rms = [&](std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += static_cast<double>(s[i]) * s[i];
    return std::sqrt(sum / static_cast<double>(to - from));
  };
  // Noise has chance peaks, so the comparison uses RMS over a tenth of a second at each end.
  EXPECT_GT(rms(kRate * 9 / 10, kRate), 3.0 * rms(0, kRate / 10));
}

TEST(SynthTest, LoopingBufferWrapsTailsRoundToItsStart) {
  const Note late{.wave = Wave::sine, .start = 0.9f, .hold = 0.3f, .freq = 500.0f, .gain = 1.0f,
                  .env = {0, 0, 1, 0}};
  Buffer looping = Render(late, 1.0f, true);
  Buffer cut = Render(late, 1.0f, false);
  // The note ends at 0.9 + 0.3 = 1.2 s, so its last 0.2 s land at the start of the one-second
  // loop.
  EXPECT_GT(PeakIn(looping.samples(), 0.0f, 0.15f), 0.9f) << "the tail sounds at the start";
  EXPECT_LT(PeakIn(looping.samples(), 0.25f, 0.85f), 1e-6f);
  EXPECT_LT(PeakIn(cut.samples(), 0.0f, 0.85f), 1e-6f) << "a one-shot cuts it off";
  // The wrapped tone runs on across the seam without a jump.
  const auto& s = looping.samples();
  // Neighbouring samples of a full-scale sine differ by at most 2 * sin(pi * f / rate), here about
  // 0.071; a larger step would be a click.
  EXPECT_LT(std::fabs(s.front() - s.back()), 2.0f * std::sin(std::numbers::pi_v<float> * 500.0f / kRate) + 1e-3f);
}

TEST(SynthTest, EchoAddsFadingDelayedCopies) {
  Buffer b = Render({.wave = Wave::sine, .hold = 0.02f, .freq = 1000.0f, .gain = 1.0f, .env = {0, 0, 1, 0.001f}});
  b.Echo(0.25f, 0.5f, 2);
  const auto& s = b.samples();
  EXPECT_NEAR(PeakIn(s, 0.0f, 0.1f), 1.0f, 0.02f);
  EXPECT_NEAR(PeakIn(s, 0.25f, 0.35f), 0.5f, 0.02f);
  EXPECT_NEAR(PeakIn(s, 0.5f, 0.6f), 0.25f, 0.02f);
  // A third copy would sound here at 0.125.
  EXPECT_LT(PeakIn(s, 0.75f, 1.0f), 1e-6f) << "no more than the taps asked for";
}

TEST(SynthTest, SameNotesGiveTheSameSamplesAndSeedsChangeNoise) {
  const Note noise{.wave = Wave::noise, .hold = 0.2f, .gain = 0.5f, .seed = 9};
  EXPECT_EQ(Render(noise).samples(), Render(noise).samples());
  Note other = noise;
  other.seed = 10;
  EXPECT_NE(Render(noise).samples(), Render(other).samples());
  Noise values(5);
  // Each extreme starts at the opposite end of the range, so the first value drawn replaces both.
  float low = 1.0f, high = -1.0f;
  for (int i = 0; i < 10000; ++i) {
    const float v = values.Next();
    low = std::min(low, v);
    high = std::max(high, v);
  }
  EXPECT_LT(low, -0.99f);
  EXPECT_GT(high, 0.99f);
  EXPECT_GE(low, -1.0f);
  EXPECT_LE(high, 1.0f);
}

TEST(SynthTest, LevelsNormaliseAndPcmClampsInsteadOfWrapping) {
  Buffer b = Render({.wave = Wave::sine, .hold = 1.0f, .freq = 100.0f, .gain = 3.0f, .env = {0, 0, 1, 0}});
  // The clip is made before Normalise, while the peak is still about 3, so conversion has to
  // clamp. The limits are symmetric: -32767, not -32768.
  AudioClipPtr loud = b.ToClip("loud");
  ASSERT_EQ(loud->format(), SampleFormat::int16);
  EXPECT_EQ(loud->sampleRate(), kRate);
  EXPECT_EQ(*std::max_element(loud->int16Samples().begin(), loud->int16Samples().end()), 32767);
  EXPECT_EQ(*std::min_element(loud->int16Samples().begin(), loud->int16Samples().end()), -32767);
  b.Normalise(0.5f);
  EXPECT_NEAR(b.Peak(), 0.5f, 1e-5f);
  EXPECT_NEAR(b.Rms(), 0.5f / std::sqrt(2.0f), 0.01f);
  Buffer silent(kRate, 0.1f);
  // A zero peak offers nothing to scale by, so the samples must stay untouched.
  silent.Normalise(0.9f);
  EXPECT_EQ(silent.Peak(), 0.0f) << "silence stays silence";
}

TEST(SynthTest, FadeOutEndsInSilence) {
  Buffer b = Render({.wave = Wave::sine, .hold = 1.0f, .freq = 300.0f, .gain = 1.0f, .env = {0, 0, 1, 0}});
  b.FadeOut(0.2f);
  const auto& s = b.samples();
  EXPECT_GT(PeakIn(s, 0.7f, 0.8f), 0.95f);
  // The fade covers the last 0.2 s, from 0.8 s, so it is half way down at 0.9 s.
  EXPECT_NEAR(PeakIn(s, 0.895f, 0.905f), 0.5f, 0.05f);
  EXPECT_LT(std::fabs(s.back()), 1e-3f);
}

}  // namespace
}  // namespace platform::synth
