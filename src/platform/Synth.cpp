// Note rendering: per-sample oscillator, envelope, sweeps and filter, mixed into a buffer.
#include "platform/Synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
// Filter::SetCutoff evaluates a tangent, which is too costly to repeat for each sample of a sweep.
constexpr int kCutoffUpdate = 16;  // samples between cutoff recomputations

// The correction that removes most aliasing at a jump of a naive waveform (t: phase, dt: step).
float PolyBlep(float t, float dt) {
  // Just after the jump the result is -(1 - t/dt)^2, rising from -1 to 0; just before it, a
  // mirrored curve rises from 0 to 1. Half a step after the jump gives -0.25, half a step before
  // it 0.25.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

float Oscillate(Wave wave, float phase, float step, float pulseWidth, Noise& noise) {
  switch (wave) {
    case Wave::sine: return std::sin(kTwoPi * phase);
    case Wave::triangle: return 4.0f * std::fabs(phase - 0.5f) - 1.0f;
    // The saw drops by 2 when the phase wraps, so the correction is subtracted; at phase 0 the
    // result is -1 + 1 = 0, the middle of the jump.
    case Wave::saw: return 2.0f * phase - 1.0f - PolyBlep(phase, step);
    case Wave::square: {
      float v = phase < pulseWidth ? 1.0f : -1.0f;
      v += PolyBlep(phase, step);
      // The falling edge lies at pulseWidth; shifting the phase brings that edge to 0, where
      // PolyBlep expects a jump. It falls, so its correction is subtracted, while the rising edge
      // at phase 0 has its own added.
      v -= PolyBlep(std::fmod(phase + 1.0f - pulseWidth, 1.0f), step);
      // The mean of the raw pulse is 2 * pulseWidth - 1. At a width of 0.25 that is -0.5, so the
      // levels become 1.5 and -0.5, which average to zero.
      return v - (2.0f * pulseWidth - 1.0f);  // centred: a narrow pulse carries no offset
    }
    case Wave::noise: return noise.Next();
  }
  return 0.0f;
}

// Per-sample factor that takes `from` to `to` in `samples` steps.
float StepRatio(float from, float to, double samples) {
  // An end value of 0 means no sweep, and a factor of 1 leaves the value alone. Otherwise, 400 to
  // 100 in 2 samples gives 0.5 per sample: 400, 200, 100.
  if (!(to > 0.0f) || !(from > 0.0f) || samples < 1.0) return 1.0f;
  return static_cast<float>(std::pow(static_cast<double>(to) / from, 1.0 / samples));
}

}  // namespace

float MidiToHz(float note) { return 440.0f * std::exp2((note - 69.0f) / 12.0f); }

// The shifts and XORs never turn a non-zero state into zero, and a zero state would stay zero for
// good, which is why the constructor replaces a zero seed.
float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_) / 2147483648.0f - 1.0f;
}

float Noise::Range(float low, float high) { return low + (high - low) * (Next() * 0.5f + 0.5f); }

Envelope Pluck(float decay, float attack) { return Envelope{attack, decay, 0.0f, 0.02f}; }

Filter::Filter(FilterKind kind, float cutoff, float resonance, int sampleRate)
    : kind_(kind), resonance_(std::max(resonance, 0.1f)), sampleRate_(sampleRate) {
  SetCutoff(cutoff);
}

void Filter::SetCutoff(float cutoff) {
  // The tangent grows without bound as the cutoff nears half the sample rate, so it is held to
  // 0.45 of the rate: 21600 Hz at 48000. Only coefficients change here; the filter's memory is
  // kept, so a sweep runs on without restarting it.
  const float fc = std::clamp(cutoff, 10.0f, 0.45f * static_cast<float>(sampleRate_));
  g_ = std::tan(std::numbers::pi_v<float> * fc / static_cast<float>(sampleRate_));
  k_ = 1.0f / resonance_;
  a1_ = 1.0f / (1.0f + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

// Each call advances ic1_ and ic2_, so samples must arrive in order and each stream needs its own
// filter. One update yields both the band-pass v1 and the low-pass v2; the high-pass is what
// remains of the input.
float Filter::Process(float input) {
  const float v3 = input - ic2_;
  const float v1 = a1_ * ic1_ + a2_ * v3;
  const float v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0f * v1 - ic1_;
  ic2_ = 2.0f * v2 - ic2_;
  switch (kind_) {
    case FilterKind::none: return input;
    case FilterKind::lowPass: return v2;
    case FilterKind::bandPass: return v1;
    case FilterKind::highPass: return input - k_ * v1 - v2;
  }
  return input;
}

Buffer::Buffer(int sampleRate, float seconds, bool looping)
    : sampleRate_(sampleRate),
      looping_(looping),
      samples_(static_cast<std::size_t>(std::max(0L, std::lround(seconds * static_cast<float>(sampleRate))))) {}

void Buffer::Accumulate(long index, float value) {
  const long size = static_cast<long>(samples_.size());
  if (size == 0) return;
  if (looping_) {
    // In C++ the remainder keeps the sign of the index: with 100 samples, 250 becomes 50, but -30
    // stays -30 and needs the size added to reach 70. The empty buffer has already returned, since
    // a remainder by zero is undefined.
    index %= size;
    if (index < 0) index += size;
  } else if (index < 0 || index >= size) {
    return;
  }
  samples_[static_cast<std::size_t>(index)] += value;
}

void Buffer::Add(const Note& note) {
  const float rate = static_cast<float>(sampleRate_);
  const long first = std::lround(note.start * rate);
  const long count = std::lround(note.length() * rate);
  const long holdSamples = std::lround(note.hold * rate);
  // At least one sample, here and for the attack, because both counts are used as divisors.
  const long releaseSamples = std::max(1L, std::lround(note.env.release * rate));
  const long attackSamples = std::max(1L, std::lround(note.env.attack * rate));
  const double sweepSamples = note.sweepTime > 0.0f ? note.sweepTime * rate : static_cast<double>(count);
  const long sweepEnd = static_cast<long>(sweepSamples);
  const float sweepStep = StepRatio(note.freq, note.freqEnd, sweepSamples);
  const float cutoffStep = StepRatio(note.cutoff, note.cutoffEnd, static_cast<double>(count));
  // After `decay` seconds the excess has shrunk to 1/e, about 0.37 of its start. A decay of 0
  // gives factor 0: one sample at full level, then straight to sustain.
  const float decayFactor = note.env.decay > 0.0f ? std::exp(-1.0f / (note.env.decay * rate)) : 0.0f;

  Filter filter(note.filter, note.cutoff, note.resonance, sampleRate_);
  Noise noise(note.seed);
  float freq = note.freq;
  float cutoff = note.cutoff;
  float phase = 0.0f;
  float excess = 1.0f - note.env.sustain;  // envelope level above sustain after the attack
  float level = 0.0f;
  float releaseFrom = 0.0f;
  for (long i = 0; i < count; ++i) {
    if (i < attackSamples) {
      level = static_cast<float>(i) / static_cast<float>(attackSamples);
    } else if (i < holdSamples) {
      level = note.env.sustain + excess;
      excess *= decayFactor;
    }
    // The release starts from the level reached, not from sustain. With an attack of 100 samples
    // and a hold of 40, it falls from 0.4.
    if (i == holdSamples) releaseFrom = level;
    const float envelope = i < holdSamples ? level
                                           : releaseFrom * (1.0f - static_cast<float>(i - holdSamples) /
                                                                      static_cast<float>(releaseSamples));
    float f = freq;
    // Vibrato bends only this sample's f and leaves freq to the sweep, so the two do not disturb
    // each other. A depth of 12 semitones doubles the pitch at the sine's peak.
    if (note.vibratoSemitones != 0.0f)
      f *= std::exp2(note.vibratoSemitones / 12.0f *
                     std::sin(kTwoPi * note.vibratoHz * static_cast<float>(i) / rate));
    // Half a cycle per sample is the highest pitch the rate can carry; the cap also means that one
    // subtraction is enough to wrap the phase below.
    const float step = std::min(f / rate, 0.5f);
    float value = Oscillate(note.wave, phase, step, note.pulseWidth, noise);
    phase += step;
    if (phase >= 1.0f) phase -= 1.0f;
    if (i < sweepEnd) freq *= sweepStep;
    if (note.filter != FilterKind::none) {
      // The cutoff value moves with each sample, but the coefficients follow it only every
      // kCutoffUpdate samples, and not at all when there is no sweep.
      if (cutoffStep != 1.0f && i % kCutoffUpdate == 0) filter.SetCutoff(cutoff);
      cutoff *= cutoffStep;
      value = filter.Process(value);
    }
    Accumulate(first + i, value * std::max(envelope, 0.0f) * note.gain);
  }
}

// The offset is converted at this buffer's rate and `other` is not resampled. Going through
// Accumulate makes the tail wrap in a looping buffer and drop off in any other.
void Buffer::Mix(const Buffer& other, float gain, float offset) {
  const long first = std::lround(offset * static_cast<float>(sampleRate_));
  for (std::size_t i = 0; i < other.samples_.size(); ++i)
    Accumulate(first + static_cast<long>(i), other.samples_[i] * gain);
}

void Buffer::Echo(float delay, float feedback, int taps) {
  // The echoes read this copy because samples_ changes during the loop; otherwise a tap would pick
  // up earlier echoes too. With a feedback of 0.5 the taps have gains of 0.5, 0.25, 0.125.
  const std::vector<float> dry = samples_;
  const long step = std::lround(delay * static_cast<float>(sampleRate_));
  float gain = 1.0f;
  for (int tap = 1; tap <= taps; ++tap) {
    gain *= feedback;
    for (std::size_t i = 0; i < dry.size(); ++i) Accumulate(static_cast<long>(i) + tap * step, dry[i] * gain);
  }
}

void Buffer::FadeOut(float seconds) {
  const std::size_t fade = std::min(samples_.size(), static_cast<std::size_t>(seconds * static_cast<float>(sampleRate_)));
  // Counts back from the end: a fade of 4 samples scales the last four by 0.75, 0.5, 0.25 and 0. A
  // fade longer than the buffer covers all of it.
  for (std::size_t i = 0; i < fade; ++i)
    samples_[samples_.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

void Buffer::Scale(float gain) {
  for (float& s : samples_) s *= gain;
}

void Buffer::Normalise(float peak) {
  const float current = Peak();
  // A silent buffer would divide by zero. A loudest sample of 0.6 and a target of 0.9 scale
  // everything by 1.5.
  if (current > 0.0f) Scale(peak / current);
}

float Buffer::Peak() const {
  float peak = 0.0f;
  for (float s : samples_) peak = std::max(peak, std::fabs(s));
  return peak;
}

float Buffer::Rms() const {
  double sum = 0.0;
  // Summed in double so that small squares are not lost against a large running total in a long
  // buffer.
  for (float s : samples_) sum += static_cast<double>(s) * s;
  return samples_.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

AudioClipPtr Buffer::ToClip(std::string name) const {
  std::vector<std::int16_t> pcm(samples_.size());
  for (std::size_t i = 0; i < samples_.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lrint(std::clamp(samples_[i], -1.0f, 1.0f) * 32767.0f));
  return AudioClip::FromInt16(std::move(name), sampleRate_, 1, std::move(pcm));
}

}  // namespace platform::synth
