// The recipes of the game's sounds: drums, bass, chords and a lead for the music, and short
// synthesised effects, each normalised to its level.
#include "content/SoundBank.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <future>
#include <initializer_list>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>

#include "content/GameScenes.h"
#include "platform/ContentError.h"
#include "platform/Log.h"
#include "platform/SoundFile.h"

namespace content {

using namespace platform::synth;

namespace {

// Shared by the buffers in this file, so that layers rendered apart, such as the lead and the rest
// of the music, line up sample for sample when mixed.
constexpr int kRate = SoundBank::kSampleRate;
constexpr float kEffectPeak = 0.89f;  // about -1 dBFS
constexpr float kQuietPeak = 0.6f;    // interface clicks sit under the game's sounds
constexpr float kMusicPeak = 0.6f;    // the music sits under the effects
constexpr float kEffectRms = 0.2f;    // about -14 dBFS: effects sound about as loud as each other

// Twelve steps double the frequency: 83 is about 988 Hz, 88 about 1319 Hz. Adding or subtracting
// 12 elsewhere therefore moves a part by an octave.
float Hz(float midi) { return MidiToHz(midi); }

// Scales to an even loudness (`rms`), but never past `peak`: sparse sounds stay below the RMS.
Buffer Finish(Buffer buffer, float peak, float rms = kEffectRms) {
  // The smaller factor wins. With peak 0.5 and RMS 0.05 against limits of 0.89 and 0.2, the
  // factors are 1.78 and 4, so the buffer is scaled by 1.78 and its RMS ends at 0.089. A silent
  // buffer is returned as it is, which avoids dividing by zero.
  if (buffer.Peak() > 0.0f) buffer.Scale(std::min(peak / buffer.Peak(), rms / buffer.Rms()));
  return buffer;
}

// ---- Drums and instruments shared by the music loops ----

void Kick(Buffer& b, float t) {
  // The pitch drops from 160 to 45 Hz within the first 0.08 s, which makes the thump; the low end
  // then rings out under the pluck envelope.
  b.Add({.wave = Wave::sine, .start = t, .hold = 0.28f, .freq = 160.0f, .freqEnd = 45.0f, .sweepTime = 0.08f,
         .gain = 0.9f, .env = Pluck(0.11f)});
  // A 12 ms tick of noise gives the drum its attack. The seed is fixed, so kicks sound alike,
  // while snares and hats get theirs from the caller.
  b.Add({.wave = Wave::noise, .start = t, .hold = 0.012f, .gain = 0.25f, .env = Pluck(0.004f),
         .filter = FilterKind::lowPass, .cutoff = 3500.0f, .seed = 7});
}

// The seed picks the noise: different seeds keep neighbouring hits from sounding like copies, and
// the same seed gives the same hit on another render.
void Snare(Buffer& b, float t, std::uint32_t seed) {
  b.Add({.wave = Wave::noise, .start = t, .hold = 0.22f, .gain = 0.35f, .env = Pluck(0.065f),
         .filter = FilterKind::highPass, .cutoff = 1300.0f, .seed = seed});
  b.Add({.wave = Wave::triangle, .start = t, .hold = 0.12f, .freq = 210.0f, .freqEnd = 160.0f, .gain = 0.4f,
         .env = Pluck(0.045f)});
}

// An open hat differs from a closed one only in its longer hold and slower decay; pitch range and
// filter stay the same.
void Hat(Buffer& b, float t, float gain, bool open, std::uint32_t seed) {
  b.Add({.wave = Wave::noise, .start = t, .hold = open ? 0.25f : 0.06f, .gain = gain,
         .env = Pluck(open ? 0.08f : 0.018f), .filter = FilterKind::highPass, .cutoff = 7000.0f, .seed = seed});
}

// The cymbal of the music. It shares its name with the crash effect further down, which takes no
// arguments; the recipe table gets that one by its signature.
void Crash(Buffer& b, float t, std::uint32_t seed) {
  b.Add({.wave = Wave::noise, .start = t, .hold = 1.4f, .gain = 0.16f, .env = Pluck(0.45f),
         .filter = FilterKind::highPass, .cutoff = 4500.0f, .seed = seed});
}

// Sixteenth-note snares rising in level over the last two beats of a bar: the turn into the next
// section (and, at the end of the loop, back to its start).
void SnareFill(Buffer& b, float barStart, float beat) {
  // Eight hits a quarter of a beat apart, from beat 2 to beat 3.75 of the bar counted from 0. The
  // noise gain climbs from 0.12 to 0.33 while the tone under it sinks from 220 to 178 Hz.
  for (int i = 0; i < 8; ++i) {
    const float t = barStart + 2.0f * beat + static_cast<float>(i) * 0.25f * beat;
    b.Add({.wave = Wave::noise, .start = t, .hold = 0.1f, .gain = 0.12f + 0.03f * static_cast<float>(i),
           .env = Pluck(0.04f), .filter = FilterKind::highPass, .cutoff = 1300.0f,
           .seed = 100u + static_cast<std::uint32_t>(i)});
    b.Add({.wave = Wave::triangle, .start = t, .hold = 0.08f, .freq = 220.0f - 6.0f * static_cast<float>(i),
           .gain = 0.15f, .env = Pluck(0.03f)});
  }
}

// The low-pass closes from 900 to 280 Hz during the note, so it starts with a bite and ends dull,
// leaving room for the chords above.
void Bass(Buffer& b, float t, float length, float midi) {
  b.Add({.wave = Wave::saw, .start = t, .hold = length, .freq = Hz(midi), .gain = 0.38f,
         .env = {0.003f, 0.12f, 0.45f, 0.03f}, .filter = FilterKind::lowPass, .cutoff = 900.0f,
         .cutoffEnd = 280.0f, .resonance = 1.3f});
}

// Gains add up over the notes: a triad at 0.075 each can reach 0.225, so a bigger chord comes out
// louder unless the gain is lowered.
void Stab(Buffer& b, float t, std::span<const float> notes) {
  for (float midi : notes)
    b.Add({.wave = Wave::square, .start = t, .hold = 0.11f, .freq = Hz(midi), .gain = 0.075f,
           .env = Pluck(0.07f), .pulseWidth = 0.3f, .filter = FilterKind::lowPass, .cutoff = 2800.0f});
}

// The hold is in seconds and ignores the tempo, so at a faster beat neighbouring notes overlap
// more.
void PluckNote(Buffer& b, float t, float midi, float gain) {
  b.Add({.wave = Wave::triangle, .start = t, .hold = 0.18f, .freq = Hz(midi), .gain = gain, .env = Pluck(0.09f)});
}

// Notes are held for 92 percent of their written length so that repeated pitches are heard as
// struck again: half a beat at 150 beats a minute is 0.2 s, held for 0.184 s.
void Lead(Buffer& b, float t, float length, float midi) {
  b.Add({.wave = Wave::square, .start = t, .hold = length * 0.92f, .freq = Hz(midi), .gain = 0.2f,
         .env = {0.008f, 0.25f, 0.65f, 0.05f}, .pulseWidth = 0.35f, .vibratoHz = 5.5f, .vibratoSemitones = 0.1f,
         .filter = FilterKind::lowPass, .cutoff = 4200.0f});
  // A faint triangle an octave higher brightens the square without being heard as a second tune.
  b.Add({.wave = Wave::triangle, .start = t, .hold = length * 0.92f, .freq = Hz(midi + 12.0f), .gain = 0.07f,
         .env = {0.008f, 0.2f, 0.5f, 0.05f}});
}

// The parts shift these notes by whole octaves: the bass 12 down, the stabs 12 up, the arpeggio 12
// to 36 up. Moving a chord here moves them together.
struct Chord {
  float root, third, fifth;  // MIDI notes, around octave 3
};

// Start within the phrase, pitch and length, the times in beats. Each note carries its own start,
// so rests are simply gaps and nothing depends on the order of the list.
struct MelodyNote {
  float beat, midi, beats;
};

// Four-bar tunes over C, G, Am, F, in beats from the phrase's start.
constexpr std::array<MelodyNote, 23> kTuneA{{
    {0.0f, 76, 0.5f}, {0.5f, 79, 0.5f}, {1.0f, 84, 1.0f}, {2.0f, 79, 0.5f}, {2.5f, 76, 0.5f}, {3.0f, 79, 1.0f},
    {4.0f, 74, 0.5f}, {4.5f, 79, 0.5f}, {5.0f, 83, 1.0f}, {6.0f, 81, 0.5f}, {6.5f, 79, 0.5f}, {7.0f, 74, 1.0f},
    {8.0f, 72, 0.5f}, {8.5f, 76, 0.5f}, {9.0f, 81, 1.0f}, {10.0f, 79, 0.5f}, {10.5f, 76, 0.5f},
    {11.0f, 72, 0.5f}, {11.5f, 76, 0.5f}, {12.0f, 77, 1.0f}, {13.0f, 76, 0.5f}, {13.5f, 74, 0.5f},
    {14.0f, 72, 1.5f},
}};
// The last note lasts until beat 16, so this tune runs right up to the next phrase, where kTuneA
// leaves half a beat of rest. Keep the array size equal to the number of entries: a larger size
// would compile and add notes of pitch 0 and length 0.
constexpr std::array<MelodyNote, 22> kTuneB{{
    {0.0f, 79, 0.75f}, {0.75f, 81, 0.75f}, {1.5f, 79, 0.5f}, {2.0f, 76, 0.5f}, {2.5f, 79, 1.5f},
    {4.0f, 83, 0.75f}, {4.75f, 81, 0.75f}, {5.5f, 79, 0.5f}, {6.0f, 74, 1.0f}, {7.0f, 71, 1.0f},
    {8.0f, 84, 0.75f}, {8.75f, 83, 0.75f}, {9.5f, 81, 0.5f}, {10.0f, 76, 1.0f}, {11.0f, 81, 1.0f},
    {12.0f, 81, 0.5f}, {12.5f, 79, 0.5f}, {13.0f, 77, 0.5f}, {13.5f, 76, 0.5f}, {14.0f, 74, 0.5f},
    {14.5f, 76, 0.5f}, {15.0f, 79, 1.0f},
}};

// `start` is in seconds but the notes are in beats; `beat`, the seconds per beat, converts both
// their position and their length.
void Tune(Buffer& b, std::span<const MelodyNote> tune, float start, float beat) {
  for (const MelodyNote& n : tune) Lead(b, start + n.beat * beat, n.beats * beat, n.midi);
}

// One bar of drums, bass and off-beat chords; `busy` adds the syncopated kick and open hats, `fill`
// replaces the last two beats' snare and hats with a fill.
void Groove(Buffer& b, float t0, float beat, const Chord& chord, bool busy, std::uint32_t seed, bool fill = false) {
  // The stabs sit an octave above the written chord, clear of the bass, which plays an octave
  // below it.
  const std::array<float, 3> stab{chord.root + 12.0f, chord.third + 12.0f, chord.fifth + 12.0f};
  static constexpr std::array<float, 8> kBassSteps{0, 0, 12, 0, 7, 0, 12, 7};
  for (int q = 0; q < 4; ++q) {
    const float t = t0 + static_cast<float>(q) * beat;
    // Beats count from 0, so a fill takes over beats 2 and 3, the same half bar in which SnareFill
    // places its hits.
    const bool filled = fill && q >= 2;
    // Kicks fall on beats 0 and 2, snares on 1 and 3. The kick on beat 2 stays even in a fill,
    // which keeps the pulse going under it.
    if (q % 2 == 0) Kick(b, t);
    else if (!filled) Snare(b, t, seed + static_cast<std::uint32_t>(q));
    // An extra kick at beat 3.5 pushes into the next bar.
    if (busy && q == 3) Kick(b, t + 0.5f * beat);
    if (!filled) {
      // The hat on the beat is softer than the one between beats (0.09 against 0.14), which gives
      // the groove its lift. In the busy groove the off-beat hats after beats 1 and 3 are open.
      Hat(b, t, 0.09f, false, seed * 31u + static_cast<std::uint32_t>(q));
      Hat(b, t + 0.5f * beat, 0.14f, busy && q % 2 == 1, seed * 37u + static_cast<std::uint32_t>(q));
    }
    Stab(b, t + 0.5f * beat, stab);
  }
  if (fill) SnareFill(b, t0, beat);
  // Eight half-beat notes, each held for 0.42 of a beat so that they stay apart. Over C (root 48)
  // they are 36, 36, 48, 36, 43, 36, 48, 43: the root with jumps to its octave and fifth.
  for (int e = 0; e < 8; ++e)
    Bass(b, t0 + static_cast<float>(e) * 0.5f * beat, 0.42f * beat, chord.root - 12.0f + kBassSteps[e]);
}

// Climbs the chord to the root an octave higher and comes back, ending on a low fifth. For C that
// is 72, 76, 79, 84, 79, 76, 72, 67, one note every half beat, filling exactly one bar.
void Arpeggio(Buffer& b, float t0, float beat, const Chord& chord, float gain) {
  const std::array<float, 8> notes{chord.root + 24, chord.third + 24, chord.fifth + 24, chord.root + 36,
                                   chord.fifth + 24, chord.third + 24, chord.root + 24, chord.fifth + 12};
  for (int e = 0; e < 8; ++e) PluckNote(b, t0 + static_cast<float>(e) * 0.5f * beat, notes[e], gain);
}

// Root, third and fifth of C, G, A minor and F, one chord a bar. The tunes are written over this
// order, so changing it would set them against the wrong chords.
constexpr std::array<Chord, 4> kProgression{{{48, 52, 55}, {43, 47, 50}, {45, 48, 52}, {41, 45, 48}}};

// A beat lasts 0.4 s, so the 16 bars take 25.6 s. The backing goes straight into `mix` and the
// tune into its own buffer.
Buffer Music() {
  constexpr float beat = 60.0f / 150.0f;
  constexpr int bars = 16;
  Buffer mix(kRate, bars * 4 * beat, true);
  // The lead is kept apart so that the echo below repeats only the tune and does not blur the
  // drums and bass.
  Buffer lead(kRate, bars * 4 * beat, true);
  // Counted from 0, bars 0 to 3 are the intro, the tune enters at bar 4 and the busy groove at bar
  // 8. Fills fall in bars 7, 11 and 15, the last one leading back to the start.
  for (int bar = 0; bar < bars; ++bar) {
    const float t0 = static_cast<float>(bar) * 4.0f * beat;
    const Chord& chord = kProgression[static_cast<std::size_t>(bar % 4)];
    // A fill ends every four-bar phrase but the second, which runs straight into the busier half.
    Groove(mix, t0, beat, chord, bar >= 8, static_cast<std::uint32_t>(bar + 1), bar % 8 == 7 || bar == 11);
    // Crashes land on bars 0, 8 and 12; bar 4 is left without one.
    if (bar % 4 == 0 && bar != 4) Crash(mix, t0, 200u + static_cast<std::uint32_t>(bar));
    // The arpeggio carries the intro at 0.16, then returns at 0.07 in bars 8 to 11, low enough to
    // stay behind kTuneB.
    if (bar < 4) Arpeggio(mix, t0, beat, chord, 0.16f);
    if (bar >= 8 && bar < 12) Arpeggio(mix, t0, beat, chord, 0.07f);
  }
  // Phrases are 16 beats long, so the three tunes start at bars 4, 8 and 12, that is at 6.4, 12.8
  // and 19.2 s.
  Tune(lead, kTuneA, 16.0f * beat, beat);
  Tune(lead, kTuneB, 32.0f * beat, beat);
  Tune(lead, kTuneA, 48.0f * beat, beat);
  // Three quarters of a beat is 0.3 s, so the repeats fall between the beats. This has to happen
  // before the mix, while the lead is still alone.
  lead.Echo(0.75f * beat, 0.3f, 2);
  mix.Mix(lead, 1.0f);
  // A buffer's RMS cannot exceed its peak, so a target of 1.0 never gives the smaller factor: here
  // only the peak limit of 0.6 sets the level.
  return Finish(std::move(mix), kMusicPeak, 1.0f);
}

// Sixteen beats at 165 a minute make a loop of about 5.8 s. It reuses the groove of the main
// music, always in its busy form, with the chords in another order.
Buffer BonusRoadLoop() {
  constexpr float beat = 60.0f / 165.0f;
  constexpr std::array<Chord, 4> chords{{{41, 45, 48}, {43, 47, 50}, {48, 52, 55}, {45, 48, 52}}};
  Buffer mix(kRate, 16 * beat, true);
  for (int bar = 0; bar < 4; ++bar) {
    const float t0 = static_cast<float>(bar) * 4.0f * beat;
    Groove(mix, t0, beat, chords[static_cast<std::size_t>(bar)], true, static_cast<std::uint32_t>(bar + 40), bar == 3);
    if (bar == 0) Crash(mix, t0, 240u);
    Arpeggio(mix, t0, beat, chords[static_cast<std::size_t>(bar)], 0.14f);
    // The same arpeggio a quarter of a beat later and softer falls between the notes of the first,
    // so the two together are heard as one run of sixteenths.
    Arpeggio(mix, t0 + 0.25f * beat, beat, chords[static_cast<std::size_t>(bar)], 0.06f);
  }
  return Finish(std::move(mix), kMusicPeak, 1.0f);
}

// ---- Effects ----

// Notes of `midi` one after another, `step` seconds apart.
void Run(Buffer& b, std::initializer_list<float> midi, float step, Wave wave, float gain, float decay,
         float start = 0.0f) {
  // Notes outlast the step by three decay times, so they ring into each other. TapPlay's first run
  // uses a step of 0.07 and a decay of 0.08: each note holds for 0.31 s, and the fourth, starting
  // at 0.21 s, ends at 0.52 s in a buffer of 0.55 s. Check this sum when changing a step, decay or
  // buffer length.
  float t = start;
  for (float m : midi) {
    b.Add({.wave = wave, .start = t, .hold = step + decay * 3.0f, .freq = Hz(m), .gain = gain, .env = Pluck(decay),
           .pulseWidth = 0.25f});
    t += step;
  }
}

// The second note starts at 0.06 s, just as the first one's hold ends, so the pair is heard as one
// sound. The sine on top is an octave above the second note.
Buffer Coin() {
  Buffer b(kRate, 0.4f);
  b.Add({.wave = Wave::square, .hold = 0.06f, .freq = Hz(83), .gain = 0.3f, .env = {0.001f, 0.0f, 1.0f, 0.005f},
         .pulseWidth = 0.25f});
  b.Add({.wave = Wave::square, .start = 0.06f, .hold = 0.3f, .freq = Hz(88), .gain = 0.3f, .env = Pluck(0.09f),
         .pulseWidth = 0.25f});
  b.Add({.wave = Wave::sine, .start = 0.06f, .hold = 0.3f, .freq = Hz(100), .gain = 0.1f, .env = Pluck(0.06f)});
  return Finish(std::move(b), kEffectPeak);
}

// Returned without Finish, so that Jump and Roll can add a tone first and have the sum levelled
// once. `from` above `to` makes the sweep fall.
Buffer Whoosh(float seconds, float from, float to, std::uint32_t seed) {
  Buffer b(kRate, seconds + 0.03f);  // room for the filter's ring
  // Attack and release scale with the length, and hold plus release make up all of it: for 0.2 s
  // the noise rises for 0.07 s, is held until 0.11 s and fades for 0.09 s.
  b.Add({.wave = Wave::noise, .hold = seconds * 0.55f, .gain = 0.8f, .env = {seconds * 0.35f, 0.0f, 1.0f, seconds * 0.45f},
         .filter = FilterKind::bandPass, .cutoff = from, .cutoffEnd = to, .resonance = 2.0f, .seed = seed});
  return b;
}

// This lowers only the peak limit, to about 0.71; the loudness target stays. The sound gets
// quieter only where the peak is what limits it.
Buffer LaneChange() { return Finish(Whoosh(0.2f, 700.0f, 2600.0f, 11), kEffectPeak * 0.8f); }

// Noise and tone both sweep upwards, the opposite of Roll, so the two moves can be told apart by
// ear. The tone ends at 0.21 s, inside the 0.28 s that Whoosh made.
Buffer Jump() {
  Buffer b = Whoosh(0.25f, 900.0f, 3000.0f, 12);
  b.Add({.wave = Wave::square, .hold = 0.16f, .freq = 280.0f, .freqEnd = 760.0f, .gain = 0.25f,
         .env = {0.004f, 0.1f, 0.4f, 0.05f}, .pulseWidth = 0.4f, .filter = FilterKind::lowPass, .cutoff = 2500.0f});
  return Finish(std::move(b), kEffectPeak);
}

Buffer Roll() {
  Buffer b = Whoosh(0.3f, 2400.0f, 450.0f, 13);
  b.Add({.wave = Wave::triangle, .hold = 0.2f, .freq = 420.0f, .freqEnd = 140.0f, .gain = 0.4f,
         .env = {0.004f, 0.12f, 0.3f, 0.06f}});
  return Finish(std::move(b), kEffectPeak);
}

// The triangle comes in 0.02 s after the thud and the knock, so the blow is heard before the
// pitched bonk.
Buffer Stumble() {
  Buffer b(kRate, 0.4f);
  b.Add({.wave = Wave::sine, .hold = 0.25f, .freq = 130.0f, .freqEnd = 55.0f, .sweepTime = 0.12f, .gain = 0.8f,
         .env = Pluck(0.08f)});
  b.Add({.wave = Wave::noise, .hold = 0.1f, .gain = 0.35f, .env = Pluck(0.03f), .filter = FilterKind::lowPass,
         .cutoff = 1400.0f, .seed = 21});
  b.Add({.wave = Wave::triangle, .start = 0.02f, .hold = 0.2f, .freq = 330.0f, .freqEnd = 250.0f, .gain = 0.3f,
         .env = Pluck(0.07f)});
  return Finish(std::move(b), kEffectPeak);
}

// Three long layers fall together in pitch or brightness, and the rattles are scattered over them.
Buffer Crash() {
  Buffer b(kRate, 1.2f);
  b.Add({.wave = Wave::noise, .hold = 0.9f, .gain = 0.6f, .env = {0.002f, 0.25f, 0.0f, 0.2f},
         .filter = FilterKind::lowPass, .cutoff = 5000.0f, .cutoffEnd = 300.0f, .seed = 22});
  b.Add({.wave = Wave::sine, .hold = 0.7f, .freq = 90.0f, .freqEnd = 32.0f, .sweepTime = 0.5f, .gain = 0.9f,
         .env = Pluck(0.22f)});
  b.Add({.wave = Wave::saw, .start = 0.05f, .hold = 0.8f, .freq = 420.0f, .freqEnd = 70.0f, .gain = 0.18f,
         .env = {0.01f, 0.3f, 0.2f, 0.2f}, .filter = FilterKind::lowPass, .cutoff = 1800.0f});
  // One seeded generator supplies the six pitches in turn, so they look random but come out the
  // same on each render. The hits run from 0.08 to 0.53 s.
  Noise rattle(23);
  for (int i = 0; i < 6; ++i)
    b.Add({.wave = Wave::triangle, .start = 0.08f + 0.09f * static_cast<float>(i), .hold = 0.1f,
           .freq = rattle.Range(500.0f, 1400.0f), .gain = 0.12f, .env = Pluck(0.03f)});
  return Finish(std::move(b), kEffectPeak);
}

// Only the peak limit is the quieter one; Finish still aims for the usual effect loudness below
// it.
Buffer ButtonClick() {
  Buffer b(kRate, 0.08f);
  b.Add({.wave = Wave::sine, .hold = 0.05f, .freq = 1300.0f, .freqEnd = 1000.0f, .gain = 0.6f, .env = Pluck(0.015f)});
  b.Add({.wave = Wave::triangle, .hold = 0.03f, .freq = 2600.0f, .gain = 0.2f, .env = Pluck(0.006f)});
  return Finish(std::move(b), kQuietPeak);
}

Buffer TapPlay() {
  Buffer b(kRate, 0.55f);
  Run(b, {72, 76, 79, 84}, 0.07f, Wave::square, 0.22f, 0.08f);
  // The same arpeggio an octave higher, 5 ms late, so it adds shine without blurring the first
  // attack.
  Run(b, {84, 88, 91, 96}, 0.07f, Wave::sine, 0.1f, 0.08f, 0.005f);
  return Finish(std::move(b), kEffectPeak);
}

Buffer Sparkle(Buffer b, float start, float seconds, std::uint32_t seed, float gain) {
  Noise pick(seed);
  for (float t = start; t < start + seconds; t += 0.045f)
    b.Add({.wave = Wave::sine, .start = t, .hold = 0.12f, .freq = Hz(std::floor(pick.Range(91.0f, 103.0f))),
           .gain = gain, .env = Pluck(0.04f)});
  return b;
}

Buffer OpenBox() {
  Buffer b(kRate, 1.0f);
  b.Add({.wave = Wave::noise, .hold = 0.15f, .gain = 0.5f, .env = {0.02f, 0.0f, 1.0f, 0.05f},
         .filter = FilterKind::bandPass, .cutoff = 500.0f, .cutoffEnd = 900.0f, .resonance = 4.0f, .seed = 31});
  // The arpeggio waits for 0.15 s, the end of the creak's hold, so the box is heard to open before
  // it pays out.
  Run(b, {84, 88, 91, 96}, 0.08f, Wave::triangle, 0.35f, 0.15f, 0.15f);
  b = Sparkle(std::move(b), 0.45f, 0.35f, 32, 0.08f);
  return Finish(std::move(b), kEffectPeak);
}

Buffer BoardStart() {
  Buffer b(kRate, 0.7f);
  b.Add({.wave = Wave::saw, .hold = 0.5f, .freq = 160.0f, .freqEnd = 700.0f, .gain = 0.35f,
         .env = {0.03f, 0.0f, 1.0f, 0.15f}, .vibratoHz = 18.0f, .vibratoSemitones = 0.3f,
         .filter = FilterKind::lowPass, .cutoff = 500.0f, .cutoffEnd = 4000.0f, .resonance = 2.0f});
  b.Add({.wave = Wave::sine, .start = 0.35f, .hold = 0.2f, .freq = Hz(91), .gain = 0.2f, .env = Pluck(0.08f)});
  return Finish(std::move(b), kEffectPeak);
}

// The G chord leads to the C chord that follows at 0.14 s, the usual step from dominant to tonic,
// so the short stab sounds resolved.
Buffer Surprise() {
  Buffer b(kRate, 0.9f);
  Stab(b, 0.0f, std::array<float, 3>{67, 71, 74});
  for (float midi : {72.0f, 76.0f, 79.0f, 84.0f})
    b.Add({.wave = Wave::square, .start = 0.14f, .hold = 0.45f, .freq = Hz(midi), .gain = 0.15f,
           .env = {0.005f, 0.3f, 0.4f, 0.25f}, .pulseWidth = 0.3f, .vibratoHz = 6.0f, .vibratoSemitones = 0.08f,
           .filter = FilterKind::lowPass, .cutoff = 3500.0f});
  return Finish(std::move(b), kEffectPeak);
}

// Both notes are held until 0.03 s before the end of the buffer: for 0.8 s the first lasts 0.77 s
// and the second, from 0.12 s, 0.65 s. `seconds` must be above 0.15, or the second note has no
// length.
Buffer Chime(float first, float second, float seconds) {
  Buffer b(kRate, seconds);
  for (auto [start, midi] : {std::pair{0.0f, first}, std::pair{0.12f, second}}) {
    b.Add({.wave = Wave::sine, .start = start, .hold = seconds - start - 0.03f, .freq = Hz(midi), .gain = 0.4f,
           .env = Pluck(0.12f)});
    // An overtone at 2.76 times the pitch is no whole multiple of it, and that gives the note its
    // metallic, bell-like colour. It decays faster than the tone.
    b.Add({.wave = Wave::sine, .start = start, .hold = seconds - start - 0.03f, .freq = Hz(midi) * 2.76f,
           .gain = 0.08f, .env = Pluck(0.05f)});
  }
  return b;
}

Buffer ShowMessage() { return Finish(Chime(88, 95, 0.8f), kEffectPeak * 0.8f); }

// Both layers use the same envelope, so roar and buzz swell and fade as one engine. Hold and
// release add up to the full 1.3 s of the buffer.
Buffer Jetpack() {
  Buffer b(kRate, 1.3f);
  b.Add({.wave = Wave::noise, .hold = 1.0f, .gain = 0.7f, .env = {0.08f, 0.0f, 1.0f, 0.3f},
         .filter = FilterKind::lowPass, .cutoff = 500.0f, .cutoffEnd = 2600.0f, .resonance = 1.5f, .seed = 41});
  b.Add({.wave = Wave::saw, .hold = 1.0f, .freq = 70.0f, .freqEnd = 150.0f, .gain = 0.25f,
         .env = {0.08f, 0.0f, 1.0f, 0.3f}, .vibratoHz = 30.0f, .vibratoSemitones = 0.5f,
         .filter = FilterKind::lowPass, .cutoff = 900.0f});
  return Finish(std::move(b), kEffectPeak);
}

// The narrow resonance makes the noise sound almost pitched as it slides upwards, and the fast
// vibrato of the square adds the rattle of the cable.
Buffer CableRide() {
  Buffer b(kRate, 0.9f);
  b.Add({.wave = Wave::noise, .hold = 0.7f, .gain = 0.6f, .env = {0.05f, 0.0f, 1.0f, 0.2f},
         .filter = FilterKind::bandPass, .cutoff = 2500.0f, .cutoffEnd = 5200.0f, .resonance = 6.0f, .seed = 42});
  b.Add({.wave = Wave::square, .hold = 0.7f, .freq = 520.0f, .freqEnd = 880.0f, .gain = 0.12f,
         .env = {0.05f, 0.0f, 1.0f, 0.2f}, .pulseWidth = 0.2f, .vibratoHz = 24.0f, .vibratoSemitones = 0.4f,
         .filter = FilterKind::lowPass, .cutoff = 3000.0f});
  return Finish(std::move(b), kEffectPeak);
}

Buffer Trampoline() {
  Buffer b(kRate, 0.7f);
  b.Add({.wave = Wave::sine, .hold = 0.55f, .freq = 140.0f, .freqEnd = 620.0f, .sweepTime = 0.3f, .gain = 0.7f,
         .env = {0.004f, 0.3f, 0.2f, 0.12f}, .vibratoHz = 16.0f, .vibratoSemitones = 1.2f});
  // Twice the frequencies of the sine with the same sweep time, so this layer stays an octave
  // above it during the glide.
  b.Add({.wave = Wave::triangle, .hold = 0.4f, .freq = 280.0f, .freqEnd = 1240.0f, .sweepTime = 0.3f, .gain = 0.15f,
         .env = Pluck(0.12f)});
  return Finish(std::move(b), kEffectPeak);
}

Buffer GlassCrack() {
  Buffer b(kRate, 0.9f);
  b.Add({.wave = Wave::noise, .hold = 0.25f, .gain = 0.6f, .env = Pluck(0.06f), .filter = FilterKind::highPass,
         .cutoff = 3000.0f, .seed = 51});
  Noise shard(52);
  // Braced initialisers are evaluated from left to right, so each shard draws its start, pitch,
  // gain and decay in that order. Reordering the draws or adding one changes the shards that
  // follow.
  for (int i = 0; i < 14; ++i)
    b.Add({.wave = Wave::sine, .start = shard.Range(0.0f, 0.45f), .hold = 0.2f, .freq = shard.Range(2200.0f, 6500.0f),
           .gain = shard.Range(0.08f, 0.2f), .env = Pluck(shard.Range(0.02f, 0.07f))});
  return Finish(std::move(b), kEffectPeak);
}

Buffer Revive() {
  Buffer b(kRate, 1.4f);
  Run(b, {72, 76, 79, 84, 88, 91}, 0.09f, Wave::triangle, 0.3f, 0.2f);
  Run(b, {84, 88, 91, 96, 100, 103}, 0.09f, Wave::sine, 0.08f, 0.15f, 0.01f);
  // The last note ends at about 1.14 s and its second repeat would end at 1.46 s, past the 1.4 s
  // buffer. The fade comes after the echo so that the repeats die away and are not cut off.
  b.Echo(0.16f, 0.35f, 2);
  b.FadeOut(0.3f);
  return Finish(std::move(b), kEffectPeak);
}

Buffer BoardBreak() {
  Buffer b(kRate, 0.5f);
  b.Add({.wave = Wave::noise, .hold = 0.2f, .gain = 0.6f, .env = Pluck(0.06f), .filter = FilterKind::bandPass,
         .cutoff = 1500.0f, .resonance = 1.5f, .seed = 61});
  b.Add({.wave = Wave::square, .hold = 0.3f, .freq = 620.0f, .freqEnd = 140.0f, .gain = 0.2f,
         .env = {0.003f, 0.15f, 0.3f, 0.08f}, .pulseWidth = 0.3f, .filter = FilterKind::lowPass, .cutoff = 2200.0f});
  return Finish(std::move(b), kEffectPeak);
}

// The three quick notes start at 0, 0.08 and 0.16 s; the held G enters at 0.24 s, where a fourth
// step would fall, so the rhythm does not stumble.
Buffer BonusText() {
  Buffer b(kRate, 0.8f);
  Run(b, {79, 84, 88}, 0.08f, Wave::square, 0.18f, 0.06f);
  b.Add({.wave = Wave::square, .start = 0.24f, .hold = 0.35f, .freq = Hz(91), .gain = 0.2f,
         .env = {0.004f, 0.2f, 0.5f, 0.15f}, .pulseWidth = 0.3f, .vibratoHz = 6.0f, .vibratoSemitones = 0.1f,
         .filter = FilterKind::lowPass, .cutoff = 4000.0f});
  return Finish(std::move(b), kEffectPeak);
}

Buffer BonusBox() {
  Buffer b(kRate, 0.8f);
  Run(b, {88, 91, 96}, 0.06f, Wave::triangle, 0.35f, 0.1f);
  b = Sparkle(std::move(b), 0.15f, 0.4f, 71, 0.1f);
  return Finish(std::move(b), kEffectPeak);
}

Buffer Whistle(int blasts) {
  Buffer b(kRate, 0.32f * static_cast<float>(blasts) + 0.05f);
  for (int i = 0; i < blasts; ++i)
    b.Add({.wave = Wave::sine, .start = 0.32f * static_cast<float>(i), .hold = 0.24f, .freq = 2150.0f, .gain = 0.5f,
           .env = {0.01f, 0.0f, 1.0f, 0.04f}, .vibratoHz = 28.0f, .vibratoSemitones = 1.2f});
  return Finish(std::move(b), kEffectPeak * 0.85f);
}

// A two-tone siren gliding `from` to `to` (MIDI) with a filter that opens or closes with it.
Buffer Siren(float from, float to, float cutoff, float cutoffEnd, float rms) {
  // The second pass mirrors the first: from 62 to 69 with the filter going from 900 to 2600 Hz,
  // then back down with the filter closing again. The release of the first overlaps the start of
  // the second, so the siren does not break off.
  Buffer b(kRate, 1.0f);
  for (int i = 0; i < 2; ++i)
    b.Add({.wave = Wave::saw, .start = 0.4f * static_cast<float>(i), .hold = 0.4f, .freq = Hz(i ? to : from),
           .freqEnd = Hz(i ? from : to), .gain = 0.3f, .env = {0.04f, 0.0f, 1.0f, 0.15f}, .filter = FilterKind::lowPass,
           .cutoff = i ? cutoffEnd : cutoff, .cutoffEnd = i ? cutoff : cutoffEnd});
  return Finish(std::move(b), kEffectPeak, rms);
}

// The notes are given in Hz, not as MIDI numbers, and must not go through Hz(). All three are held
// for the same time, so the chord starts and stops as one horn.
Buffer TrainHorn() {
  Buffer b(kRate, 1.3f);
  for (float freq : {277.0f, 349.0f, 415.0f})
    b.Add({.wave = Wave::saw, .hold = 1.0f, .freq = freq, .gain = 0.25f, .env = {0.05f, 0.0f, 1.0f, 0.25f},
           .vibratoHz = 4.0f, .vibratoSemitones = 0.06f, .filter = FilterKind::lowPass, .cutoff = 1600.0f});
  return Finish(std::move(b), kEffectPeak);
}

Buffer PickUp() {
  Buffer b(kRate, 0.6f);
  Run(b, {76, 81, 85, 88}, 0.05f, Wave::square, 0.16f, 0.08f);
  // The ping starts at 0.2 s, on the beat after the four steps of 0.05 s, and so ends the run.
  b.Add({.wave = Wave::sine, .start = 0.2f, .hold = 0.3f, .freq = Hz(93), .gain = 0.25f, .env = Pluck(0.1f)});
  return Finish(std::move(b), kEffectPeak);
}

Buffer Magnet() {
  Buffer b(kRate, 0.7f);
  b.Add({.wave = Wave::sine, .hold = 0.5f, .freq = 300.0f, .freqEnd = 900.0f, .gain = 0.5f,
         .env = {0.01f, 0.0f, 1.0f, 0.15f}, .vibratoHz = 12.0f, .vibratoSemitones = 1.0f});
  // Half the frequencies of the sine, so it follows an octave lower; it has no vibrato, which
  // leaves a steady base under the wobble.
  b.Add({.wave = Wave::square, .hold = 0.5f, .freq = 150.0f, .freqEnd = 450.0f, .gain = 0.08f,
         .env = {0.01f, 0.0f, 1.0f, 0.15f}, .pulseWidth = 0.2f, .filter = FilterKind::lowPass, .cutoff = 1500.0f});
  return Finish(std::move(b), kEffectPeak);
}

Buffer Key() {
  Buffer b(kRate, 0.6f);
  for (auto [start, freq] : {std::pair{0.0f, 2637.0f}, std::pair{0.09f, 3136.0f}, std::pair{0.18f, 2637.0f}}) {
    b.Add({.wave = Wave::triangle, .start = start, .hold = 0.3f, .freq = freq, .gain = 0.3f, .env = Pluck(0.07f)});
    // One and a half times the pitch is a fifth above it; the quick decay makes it a glint on each
    // jingle.
    b.Add({.wave = Wave::sine, .start = start, .hold = 0.3f, .freq = freq * 1.5f, .gain = 0.1f, .env = Pluck(0.04f)});
  }
  return Finish(std::move(b), kEffectPeak * 0.85f);
}

// The extra 0.05 s leaves room for the release of 0.03 s, so the beep closes smoothly and not with
// a click.
Buffer Beep(float freq, float seconds) {
  Buffer b(kRate, seconds + 0.05f);
  b.Add({.wave = Wave::square, .hold = seconds, .freq = freq, .gain = 0.2f, .env = {0.003f, 0.0f, 1.0f, 0.03f},
         .pulseWidth = 0.5f, .filter = FilterKind::lowPass, .cutoff = 3000.0f});
  b.Add({.wave = Wave::sine, .hold = seconds, .freq = freq, .gain = 0.3f, .env = {0.003f, 0.0f, 1.0f, 0.03f}});
  return Finish(std::move(b), kEffectPeak * 0.8f);
}

Buffer CountdownBeep() { return Beep(880.0f, 0.12f); }
// Twice the frequency of the countdown beep, an octave up, and almost three times as long, so the
// start stands out from the count.
Buffer CountdownGo() { return Beep(1760.0f, 0.35f); }

// The three quick notes are 0.11 s apart, so the held chord and the kick at 0.33 s land exactly on
// the fourth step.
Buffer NewRecord() {
  Buffer b(kRate, 1.45f);
  Run(b, {72, 76, 79}, 0.11f, Wave::square, 0.16f, 0.07f);
  for (float midi : {84.0f, 88.0f, 91.0f})
    b.Add({.wave = Wave::square, .start = 0.33f, .hold = 0.75f, .freq = Hz(midi), .gain = 0.13f,
           .env = {0.005f, 0.4f, 0.5f, 0.3f}, .pulseWidth = 0.3f, .vibratoHz = 5.5f, .vibratoSemitones = 0.12f,
           .filter = FilterKind::lowPass, .cutoff = 4000.0f});
  Kick(b, 0.33f);
  b = Sparkle(std::move(b), 0.4f, 0.6f, 81, 0.06f);
  return Finish(std::move(b), kEffectPeak);
}

Buffer Balloon() {
  Buffer b(kRate, 0.9f);
  b.Add({.wave = Wave::noise, .hold = 0.6f, .gain = 0.4f, .env = {0.1f, 0.0f, 1.0f, 0.2f},
         .filter = FilterKind::bandPass, .cutoff = 400.0f, .cutoffEnd = 1800.0f, .resonance = 3.0f, .seed = 91});
  // The tone climbs a twelfth, from 220 to 660 Hz, while the noise behind it brightens; the slow
  // attacks leave no hard start.
  b.Add({.wave = Wave::triangle, .hold = 0.7f, .freq = 220.0f, .freqEnd = 660.0f, .gain = 0.35f,
         .env = {0.05f, 0.0f, 1.0f, 0.15f}, .vibratoHz = 7.0f, .vibratoSemitones = 0.4f});
  return Finish(std::move(b), kEffectPeak);
}

// The saw rises three octaves, from 110 to 880 Hz, while its filter opens faster still, so it
// grows brighter as well as higher. The hiss takes 0.3 s to come in and builds up behind it.
Buffer HeadStart() {
  Buffer b(kRate, 1.2f);
  b.Add({.wave = Wave::saw, .hold = 0.9f, .freq = 110.0f, .freqEnd = 880.0f, .gain = 0.3f,
         .env = {0.02f, 0.0f, 1.0f, 0.25f}, .filter = FilterKind::lowPass, .cutoff = 400.0f, .cutoffEnd = 6000.0f,
         .resonance = 3.0f});
  b.Add({.wave = Wave::noise, .hold = 0.9f, .gain = 0.3f, .env = {0.3f, 0.0f, 1.0f, 0.25f},
         .filter = FilterKind::highPass, .cutoff = 1500.0f, .cutoffEnd = 5000.0f, .seed = 92});
  return Finish(std::move(b), kEffectPeak);
}

// A short call of "hey!": a breath, then a voiced saw through three formant filters gliding from
// the vowel of "eh" to "ee", its pitch falling a little.
Buffer Voice(float pitch) {
  Buffer b(kRate, 0.5f);
  b.Add({.wave = Wave::noise, .hold = 0.06f, .gain = 0.25f, .env = {0.01f, 0.0f, 1.0f, 0.03f},
         .filter = FilterKind::bandPass, .cutoff = 1800.0f, .resonance = 1.5f, .seed = 301});
  // The formants do not depend on `pitch`, so the voices share one vowel and differ only in their
  // tone. A saw's harmonics weaken as they rise, so the upper two bands get more gain to be heard.
  struct Formant { float from, to, gain; };
  for (Formant f : {Formant{600.0f, 320.0f, 1.0f}, Formant{1800.0f, 2300.0f, 2.5f}, Formant{2600.0f, 3000.0f, 1.8f}})
    b.Add({.wave = Wave::saw, .start = 0.05f, .hold = 0.3f, .freq = pitch * 1.15f, .freqEnd = pitch * 0.9f,
           .gain = f.gain, .env = {0.02f, 0.15f, 0.6f, 0.08f}, .vibratoHz = 5.5f, .vibratoSemitones = 0.15f,
           .filter = FilterKind::bandPass, .cutoff = f.from, .cutoffEnd = f.to, .resonance = 6.0f});
  return Finish(std::move(b), kEffectPeak);
}

// The first field is the key: Find compares it, and a replacement file must carry it as its name,
// so the spelling has to stay exactly as it is. The flag is true only for the two music loops. The
// bank's clips follow the order of this table.
constexpr SoundRecipe kRecipes[] = {
    {"audioBackgrond", "music: 16 bars at 150 beats a minute over C, G, Am, F; kick, snare and hats, a bouncing saw "
                       "bass, off-beat square chords, an arpeggio intro, then a square lead tune with echo; "
                       "crashes open the phrases and snare fills lead into them (and back to the start)", true, Music},
    {"audioRoadBonus", "bonus road: 4 bars at 165 beats a minute over F, G, C, Am with the busy groove, two "
                       "interleaved arpeggios and a fill back to the start", true, BonusRoadLoop},
    {"coin", "coin: a two-note square 'ding' (B5 then E6) with a sine shimmer; played at the rising coin pitch", false,
     Coin},
    {"audioButton", "button: a short falling sine blip with a triangle tick", false, ButtonClick},
    {"audioTapPlay", "tap to play: a quick rising C major arpeggio, square with a sine octave", false, TapPlay},
    {"audioOpenBox", "box opening: a creak of resonant noise, a rising triangle arpeggio and sparkles", false, OpenBox},
    {"audioSwipeMove", "lane change: a short band-passed noise whoosh sweeping up", false, LaneChange},
    {"audioSwipeUp", "jump: a rising square sweep over an upward whoosh", false, Jump},
    {"audioSwipeDown", "roll: a downward whoosh with a falling triangle", false, Roll},
    {"audioUpSkis", "board start (hoverboard): a rising saw hum with a wobble and an opening filter, and a ping",
     false, BoardStart},
    {"audioCollider", "stumble: a low sine thud, a noise knock and a bonk", false, Stumble},
    {"audioColliderDie", "crash: a noise burst closing down, a deep falling boom, a falling saw and rattles", false,
     Crash},
    {"audioSurprise", "run-start surprise: a G chord stab, then a held C major chord", false, Surprise},
    {"audioShowMessage", "message: a soft two-note bell chime", false, ShowMessage},
    {"audioRocket", "jetpack: a rising filtered-noise roar over a buzzing saw", false, Jetpack},
    {"audioCable", "cable ride: a resonant metallic zip of noise with a trilling square", false, CableRide},
    {"audioTrapoline", "trampoline: a springy sine 'boing' sweeping up with deep vibrato", false, Trampoline},
    {"audioBrokenGlass", "glass crack: a high noise crack and scattered high sine shards", false, GlassCrack},
    {"audioParReborn", "revive: a shimmering rising arpeggio with echo", false, Revive},
    {"audioParColSkis", "board break: a crunch of band-passed noise and a falling square", false, BoardBreak},
    {"audioBonusText", "bonus text: a short square fanfare G, C, E up to a held G", false, BonusText},
    {"audioEatBonusBox", "bonus box: a quick triangle triad and sparkles", false, BonusBox},
    {"audioPoStart", "pursuer start: two trilled whistle blasts", false, [] { return Whistle(2); }},
    {"audioPoNear", "pursuer near: a loud two-tone saw siren gliding up, filter opening", false,
     [] { return Siren(62, 69, 900.0f, 2600.0f, kEffectRms); }},
    {"audioPoFar", "pursuer far: a quieter siren gliding down, filter closing", false,
     [] { return Siren(69, 62, 1800.0f, 500.0f, kEffectRms * 0.5f); }},
    {"TrainHorn", "train horn: a three-note saw chord (C#4, F4, G#4), low-passed, with a slight waver", false,
     TrainHorn},
    {"pickUp", "power-up pick-up: a quick rising A major square arpeggio and a bright ping", false, PickUp},
    {"magnet", "magnet: a wobbling sine rising with a buzzing undertone", false, Magnet},
    {"key", "key: three jingling high triangle notes", false, Key},
    {"countdownBeep", "countdown beep: a short A5 beep (sine and soft square)", false, CountdownBeep},
    {"countdownGo", "countdown go: a longer A6 beep", false, CountdownGo},
    {"newRecord", "new record: a C major fanfare, a held chord with a kick, and sparkles", false, NewRecord},
    {"balloon", "balloon: a breathy rising noise with a wavering triangle", false, Balloon},
    {"headStart", "head start: a saw riser with a resonant opening filter and hiss", false, HeadStart},
    {"heroVoice1", "character voice, deep: a breathy 'hey!' from a saw at 130 Hz through three gliding formant "
                   "filters", false, [] { return Voice(130.0f); }},
    {"heroVoice2", "character voice, middle: the same 'hey!' at 190 Hz", false, [] { return Voice(190.0f); }},
    {"heroVoice3", "character voice, high: the same 'hey!' at 260 Hz", false, [] { return Voice(260.0f); }},
    {"heroVoice4", "character voice, bright: the same 'hey!' at 340 Hz", false, [] { return Voice(340.0f); }},
    {"heroVoice5", "character voice, low: the same 'hey!' at 110 Hz", false, [] { return Voice(110.0f); }},
    {"heroVoice6", "character voice, warm: the same 'hey!' at 160 Hz", false, [] { return Voice(160.0f); }},
    {"heroVoice7", "character voice, clear: the same 'hey!' at 225 Hz", false, [] { return Voice(225.0f); }},
};

}  // namespace

namespace {

// The replacement file of a recipe: the first kind found; none when the folder has none.
std::filesystem::path ReplacementFile(const std::filesystem::path& folder, const char* name) {
  // An empty folder path means that no replacements are wanted. If a clip has files of several
  // kinds, the order of kReplacementExtensions decides.
  if (folder.empty()) return {};
  for (const char* extension : SoundBank::kReplacementExtensions) {
    std::filesystem::path file = folder / (std::string(name) + extension);
    // With an error code a path that cannot be examined counts as no file and does not throw.
    std::error_code error;
    if (std::filesystem::is_regular_file(file, error)) return file;
  }
  return {};
}

// Files in the folder that name no clip are reported: a misspelt name would otherwise go unheard.
void ReportStrayFiles(const std::filesystem::path& folder) {
  std::error_code error;
  // A folder that does not exist is no mistake, since replacements are optional, so nothing is
  // reported.
  if (folder.empty() || !std::filesystem::is_directory(folder, error)) return;
  std::set<std::string> names;
  for (const SoundRecipe& recipe : SoundBank::Recipes()) names.insert(recipe.name);
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    const std::string extension = entry.path().extension().string();
    // Extensions are compared exactly, including case. Files of another kind, such as notes kept
    // beside the sounds, are passed over in silence.
    const bool sound = std::find(std::begin(SoundBank::kReplacementExtensions), std::end(SoundBank::kReplacementExtensions),
                                 extension) != std::end(SoundBank::kReplacementExtensions);
    if (sound && !names.contains(entry.path().stem().string()))
      platform::Log().warn("sound file {}: no clip of the game is named \"{}\"; the file is not used",
                           entry.path().string(), entry.path().stem().string());
  }
}

}  // namespace

// Goes through the recipes once and adds one entry to each vector per recipe, so clips_[i] and
// replaced_[i] belong to the same sound. Replaced depends on that.
SoundBank::SoundBank(const std::filesystem::path& replacements) {
  clips_.reserve(std::size(kRecipes));
  replaced_.reserve(std::size(kRecipes));
  for (const SoundRecipe& recipe : kRecipes) {
    platform::AudioClipPtr clip;
    if (const std::filesystem::path file = ReplacementFile(replacements, recipe.name); !file.empty()) {
      // A file that cannot be used costs only a warning: `clip` stays null and the synthesised
      // sound takes its place. Exceptions other than ContentError leave the constructor.
      try {
        clip = platform::ReadSoundFile(file, recipe.name);
        platform::Log().info("sound '{}' from {} ({:.2f} s)", recipe.name, file.string(), clip->length());
      } catch (const platform::ContentError& error) {
        platform::Log().warn("sound file {}; the synthesised '{}' plays instead", error.what(), recipe.name);
      }
    }
    replaced_.push_back(clip != nullptr);
    // The recipe is rendered only when no file was loaded, so a replaced sound costs no synthesis.
    // Both kinds get the recipe's name, which the lookups need.
    clips_.push_back(clip ? clip : recipe.render().ToClip(recipe.name));
  }
  ReportStrayFiles(replacements);
}

namespace {
// Guards the start of the shared bank, so that two threads calling at once cannot launch it twice.
std::mutex gameBankStart;
// Holds the bank until the program ends, which keeps the reference returned by Game valid. Being
// shared, the future can be read more than once.
std::shared_future<std::shared_ptr<const SoundBank>> gameBank;
}  // namespace

// Starts the work on another thread and returns without waiting, so an early call hides the cost
// of rendering. Later calls find a valid future and do nothing.
void SoundBank::PrepareGame() {
  std::lock_guard lock(gameBankStart);
  if (gameBank.valid()) return;
  // The async policy is needed: the default one may put the work off until get, and the caller of
  // Game would then pay for all of it. An exception in the thread is kept in the future and thrown
  // by get.
  gameBank = std::async(std::launch::async, [] {
               return std::make_shared<const SoundBank>(ContentFolder() / "sounds");
             }).share();
}

const SoundBank& SoundBank::Game() {
  // The first call starts the bank if nobody has, then waits until it is ready; later calls return
  // the stored reference without taking the lock. If get throws, the static stays unset, and the
  // next call meets the same stored exception.
  static const SoundBank& bank = []() -> const SoundBank& {
    PrepareGame();
    return *gameBank.get();
  }();
  return bank;
}

// False means either that the clip is synthesised or that no clip has this name; use Find to tell
// the two apart.
bool SoundBank::Replaced(std::string_view name) const {
  for (std::size_t i = 0; i < clips_.size(); ++i)
    if (clips_[i]->name() == name) return replaced_[i];
  return false;
}

// A view of the static table: it needs no bank and stays valid for the whole run.
std::span<const SoundRecipe> SoundBank::Recipes() { return kRecipes; }

// Compares names exactly and returns null for an unknown one, so callers must check the result
// before using it.
platform::AudioClipPtr SoundBank::Find(std::string_view name) const {
  auto it = std::find_if(clips_.begin(), clips_.end(), [&](const auto& clip) { return clip->name() == name; });
  return it == clips_.end() ? nullptr : *it;
}

}  // namespace content
