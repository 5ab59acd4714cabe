// Building blocks for synthesised sounds: oscillators (band-limited saw and square), noise,
// envelopes, pitch sweeps and vibrato, a resonant filter with a cutoff sweep, and a mono mix
// buffer with echo and levels. Everything is deterministic: the same notes give the same samples.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/AudioClip.h"

namespace platform::synth {

enum class Wave : std::uint8_t { sine, triangle, saw, square, noise };
enum class FilterKind : std::uint8_t { none, lowPass, highPass, bandPass };

// Equal-tempered pitch of a MIDI note number (69 is A4, 440 Hz).
float MidiToHz(float note);

// White noise in [-1, 1] from a 32-bit xorshift generator; a seed of 0 counts as 1.
class Noise {
 public:
  explicit Noise(std::uint32_t seed = 1) : state_(seed ? seed : 1u) {}
  float Next();
  // A uniform value in [low, high).
  float Range(float low, float high);

 private:
  std::uint32_t state_;
};

// Attack (linear rise), then an exponential fall towards `sustain` with time constant `decay`
// (0: straight to sustain); after the note's hold time a linear release to silence.
struct Envelope {
  float attack = 0.002f;
  float decay = 0.0f;
  float sustain = 1.0f;
  float release = 0.02f;
};

// A percussive envelope: quick attack, exponential fall to silence.
Envelope Pluck(float decay, float attack = 0.002f);

// One sounding note. Pitch sweeps exponentially from `freq` to `freqEnd` over `sweepTime`
// (0: the whole note) and then holds; the filter cutoff sweeps the same way.
struct Note {
  Wave wave = Wave::sine;
  float start = 0.0f;    // seconds into the buffer
  float hold = 0.1f;     // seconds before the release begins
  float freq = 440.0f;   // Hz (ignored by noise)
  float freqEnd = 0.0f;  // Hz at the end of the sweep; 0: no sweep
  float sweepTime = 0.0f;
  float gain = 0.3f;
  Envelope env;
  float pulseWidth = 0.5f;  // square only, 0..1
  float vibratoHz = 0.0f;
  float vibratoSemitones = 0.0f;
  FilterKind filter = FilterKind::none;
  float cutoff = 1000.0f;   // Hz
  float cutoffEnd = 0.0f;   // Hz at the end of the note; 0: fixed
  float resonance = 0.707f; // filter Q
  std::uint32_t seed = 1;   // noise only

  float length() const { return hold + env.release; }
};

// A resonant state-variable filter (topology-preserving transform) for one sample stream.
class Filter {
 public:
  Filter(FilterKind kind, float cutoff, float resonance, int sampleRate);
  void SetCutoff(float cutoff);
  float Process(float input);

 private:
  FilterKind kind_;
  float resonance_;
  int sampleRate_;
  float g_ = 0.0f, k_ = 0.0f, a1_ = 0.0f, a2_ = 0.0f, a3_ = 0.0f;
  float ic1_ = 0.0f, ic2_ = 0.0f;
};

// A mono mix of notes. A looping buffer wraps everything that would sound past its end round to
// its start, so the loop has no seam; any other buffer cuts it off.
class Buffer {
 public:
  Buffer(int sampleRate, float seconds, bool looping = false);

  void Add(const Note& note);
  // Mixes `other` (same rate) in from `offset` seconds, scaled by `gain`.
  void Mix(const Buffer& other, float gain, float offset = 0.0f);
  // Adds `taps` delayed copies, each `delay` seconds after the last and `feedback` times as loud.
  void Echo(float delay, float feedback, int taps);
  // A linear fade to silence over the last `seconds`.
  void FadeOut(float seconds);
  void Scale(float gain);
  // Scales so the loudest sample reaches `peak` (a silent buffer stays silent).
  void Normalise(float peak);

  float Peak() const;
  float Rms() const;
  int sampleRate() const { return sampleRate_; }
  float seconds() const { return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_); }
  const std::vector<float>& samples() const { return samples_; }

  // 16-bit mono PCM; samples beyond full scale are clamped.
  AudioClipPtr ToClip(std::string name) const;

 private:
  void Accumulate(long index, float value);

  int sampleRate_;
  bool looping_;
  std::vector<float> samples_;
};

}  // namespace platform::synth
