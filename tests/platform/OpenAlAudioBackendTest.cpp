// Sound output on OpenAL Soft, heard through a loopback device that mixes exactly the samples
// asked for: played clips sound and end, loops go on, pitch changes the length, volumes and the
// listener's pause act on what is heard, and clips are uploaded once.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"
#include "platform/OpenAlAudioBackend.h"

namespace platform {
namespace {

// Used to open the device and to turn sample positions into seconds; the two must agree or the
// measured lengths are wrong.
constexpr int kOutputRate = 44100;
// Sample values and averages below this count as silence.
constexpr float kSilent = 1e-3f;

// A mono 16-bit sine tone at 22050 Hz.
AudioClipPtr Tone(float seconds, float frequency = 440.0f, float amplitude = 0.5f) {
  // At this rate 0.1 s is 2205 samples, half as many as the output mixes in that time, so the
  // backend has to resample.
  constexpr int rate = 22050;
  std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i)
    samples[i] = static_cast<std::int16_t>(
        32767.0f * amplitude * std::sin(2.0f * std::numbers::pi_v<float> * frequency * static_cast<float>(i) / rate));
  return AudioClip::FromInt16("tone", rate, 1, std::move(samples));
}

// Time passes for the sounds only as output is rendered, so the tests are exact and need no
// waiting. A Render call whose result is dropped just moves playback on.
class OpenAlAudioBackendTest : public ::testing::Test {
 protected:
  void SetUp() override {
    backend = OpenAlAudioBackend::OpenLoopback(kOutputRate, 8);
    // Skipping in SetUp keeps the test body from running, so the tests may use the backend without
    // checking it for null.
    if (!backend) GTEST_SKIP() << "this OpenAL has no loopback devices";
  }

  // Mixes `seconds` of output; returns the left channel.
  std::vector<float> Render(float seconds) {
    // Left and right alternate: 0.05 s is 2205 frames, or 4410 values. Rounding matters, because a
    // product just below a whole number would otherwise lose a frame.
    std::vector<float> stereo(2 * static_cast<std::size_t>(std::lround(seconds * kOutputRate)));
    backend->RenderStereo(stereo);
    std::vector<float> left(stereo.size() / 2);
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
    return left;
  }
  // Loudness as the root of the mean square. A sine of amplitude 0.5 gives about 0.35, which is
  // what the thresholds in the tests are set against. No samples give 0 instead of a division by
  // zero.
  static float Rms(const std::vector<float>& samples) {
    double sum = 0.0;
    for (float s : samples) sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
  }
  // Seconds from the start of `samples` to the last audible sample.
  static float SoundingLength(const std::vector<float>& samples) {
    // Searches from the back, with i one past the sample looked at, so the unsigned counter can
    // stop at 0 and the length includes the sample found. Zero crossings inside the tone do not
    // matter this way.
    for (std::size_t i = samples.size(); i > 0; --i)
      if (std::fabs(samples[i - 1]) > kSilent) return static_cast<float>(i) / kOutputRate;
    return 0.0f;
  }
  // Returns a voice that is set up but not started. Id 0 means that the pool had none left.
  VoiceId Voice(const AudioClipPtr& clip, bool loop = false) {
    VoiceId voice = backend->CreateVoice();
    EXPECT_NE(voice, 0u);
    backend->SetClip(voice, clip);
    backend->SetLoop(voice, loop);
    return voice;
  }

  std::unique_ptr<OpenAlAudioBackend> backend;
};

TEST_F(OpenAlAudioBackendTest, PlayedClipSoundsThenStopsAtItsEnd) {
  VoiceId voice = Voice(Tone(0.3f));
  EXPECT_EQ(backend->State(voice), VoiceState::stopped);
  EXPECT_LT(Rms(Render(0.05f)), kSilent) << "nothing sounds before Play";
  backend->Play(voice);
  EXPECT_EQ(backend->State(voice), VoiceState::playing);
  std::vector<float> heard = Render(0.2f);
  EXPECT_GT(Rms(heard), 0.1f) << "a mono sine is heard on both channels";
  EXPECT_EQ(backend->State(voice), VoiceState::playing);
  // Brings the total to 0.35 s, past the clip's 0.3 s, so the voice must have stopped without a
  // call to Stop.
  Render(0.15f);
  EXPECT_EQ(backend->State(voice), VoiceState::stopped);
  EXPECT_LT(Rms(Render(0.1f)), kSilent);
}

TEST_F(OpenAlAudioBackendTest, PitchChangesHowLongAClipSounds) {
  struct Case { float pitch; float seconds; };
  // The expected time is the clip's 0.4 s divided by the pitch: 0.2 s at 2 and 0.8 s at 0.5, all
  // inside the one second rendered.
  for (Case c : {Case{1.0f, 0.4f}, Case{2.0f, 0.2f}, Case{0.5f, 0.8f}}) {
    VoiceId voice = Voice(Tone(0.4f));
    backend->SetPitch(voice, c.pitch);
    backend->Play(voice);
    EXPECT_NEAR(SoundingLength(Render(1.0f)), c.seconds, 0.01f) << "pitch " << c.pitch;
    EXPECT_EQ(backend->State(voice), VoiceState::stopped) << "pitch " << c.pitch;
    backend->DestroyVoice(voice);
  }
}

TEST_F(OpenAlAudioBackendTest, LoopingClipPlaysOnUntilStopped) {
  VoiceId voice = Voice(Tone(0.1f), true);
  backend->Play(voice);
  std::vector<float> heard = Render(0.5f);
  EXPECT_EQ(backend->State(voice), VoiceState::playing);
  // The last 2205 samples are the final 0.05 s of output. Measuring there shows that the fifth
  // pass still sounds, which an average over everything could hide.
  EXPECT_GT(Rms(std::vector<float>(heard.end() - 2205, heard.end())), 0.2f) << "still sounding after 5 loops";
  backend->Stop(voice);
  EXPECT_EQ(backend->State(voice), VoiceState::stopped);
  EXPECT_LT(Rms(Render(0.05f)), kSilent);
  // After Stop, Play begins at the start of the clip again, so one full pass of 0.1 s is expected.
  backend->SetLoop(voice, false);
  backend->Play(voice);
  EXPECT_NEAR(SoundingLength(Render(0.3f)), 0.1f, 0.01f) << "a loop switched off ends with its clip";
}

TEST_F(OpenAlAudioBackendTest, VoiceAndListenerVolumesScaleWhatIsHeard) {
  VoiceId voice = Voice(Tone(1.0f), true);
  backend->Play(voice);
  // Later readings are divided by this one, so the test does not depend on how loud the mixer
  // makes a mono clip.
  const float full = Rms(Render(0.1f));
  backend->SetVolume(voice, 0.5f);
  Render(0.05f);  // gain changes glide in over a few samples
  EXPECT_NEAR(Rms(Render(0.1f)) / full, 0.5f, 0.05f);
  backend->SetListenerVolume(0.5f);
  Render(0.05f);
  // The two volumes multiply: 0.5 of the voice times 0.5 of the listener leaves a quarter.
  EXPECT_NEAR(Rms(Render(0.1f)) / full, 0.25f, 0.05f);
  backend->SetListenerVolume(0.0f);
  Render(0.05f);
  EXPECT_LT(Rms(Render(0.1f)), kSilent);
}

TEST_F(OpenAlAudioBackendTest, PausedVoiceHoldsItsPlaceAndResumes) {
  VoiceId voice = Voice(Tone(0.4f));
  backend->Play(voice);
  Render(0.1f);
  backend->Pause(voice);
  EXPECT_EQ(backend->State(voice), VoiceState::paused);
  EXPECT_LT(Rms(Render(0.2f)), kSilent);
  backend->Play(voice);
  // 0.1 s of the 0.4 s was heard before the pause, so 0.3 s remain; the 0.2 s rendered meanwhile
  // used up nothing.
  EXPECT_NEAR(SoundingLength(Render(0.5f)), 0.3f, 0.01f) << "the rest of the clip, not all of it";
}

TEST_F(OpenAlAudioBackendTest, ListenerPauseHoldsEverySoundAndResumesOnlyThose) {
  VoiceId playing = Voice(Tone(0.4f));
  VoiceId paused = Voice(Tone(0.4f, 880.0f));
  backend->Play(playing);
  backend->Play(paused);
  Render(0.1f);
  // Paused by itself before the listener is, so the end of the listener's pause must not wake it.
  backend->Pause(paused);
  backend->SetListenerPaused(true);
  EXPECT_EQ(backend->State(playing), VoiceState::playing) << "held sounds still count as playing";
  EXPECT_EQ(backend->State(paused), VoiceState::paused);
  VoiceId startedDuringPause = Voice(Tone(0.2f, 660.0f));
  backend->Play(startedDuringPause);
  EXPECT_EQ(backend->State(startedDuringPause), VoiceState::playing);
  EXPECT_LT(Rms(Render(0.3f)), kSilent) << "nothing is heard while the listener is paused";
  backend->SetListenerPaused(false);
  // The held clip has 0.3 s left, while the one started during the pause lasts 0.2 s. The last
  // sound heard is therefore the held one; 0.4 s would mean that it had started over.
  EXPECT_NEAR(SoundingLength(Render(0.6f)), 0.3f, 0.01f) << "the held sound resumes where it was";
  EXPECT_EQ(backend->State(paused), VoiceState::paused) << "a voice paused by itself stays paused";
  EXPECT_EQ(backend->State(startedDuringPause), VoiceState::stopped);
}

TEST_F(OpenAlAudioBackendTest, SampleLessClipPlaysSilentlyForItsLength) {
  VoiceId voice = Voice(AudioClip::WithLength("stand-in", 0.25f));
  backend->Play(voice);
  EXPECT_LT(Rms(Render(0.2f)), kSilent);
  // Without samples the voice still keeps time: at 0.2 s of 0.25 s it is playing, and after
  // another 0.1 s it has ended.
  EXPECT_EQ(backend->State(voice), VoiceState::playing);
  Render(0.1f);
  EXPECT_EQ(backend->State(voice), VoiceState::stopped);
  VoiceId empty = Voice(AudioClip::WithLength("empty", 0.0f));
  backend->Play(empty);
  EXPECT_EQ(backend->State(empty), VoiceState::stopped) << "nothing to play ends at once";
}

TEST_F(OpenAlAudioBackendTest, FloatAndStereoClipsSound) {
  std::vector<float> floats(4410);
  // A step of 0.1 radians per sample is a tone of roughly 700 Hz at this rate.
  for (std::size_t i = 0; i < floats.size(); ++i) floats[i] = 0.5f * std::sin(static_cast<float>(i) * 0.1f);
  // 4410 frames of two values, 0.1 s like the float clip. The constant value is no tone, but it
  // lies far enough from zero to count as sounding.
  std::vector<std::int16_t> stereo(2 * 4410, 8000);
  for (const AudioClipPtr& clip : {AudioClip::FromFloat("float", 44100, 1, floats),
                                   AudioClip::FromInt16("stereo", 44100, 2, stereo)}) {
    VoiceId voice = Voice(clip);
    backend->Play(voice);
    EXPECT_NEAR(SoundingLength(Render(0.3f)), 0.1f, 0.01f) << clip->name();
    backend->DestroyVoice(voice);
  }
}

TEST_F(OpenAlAudioBackendTest, EachClipIsUploadedOnceAndFreedWithIt) {
  AudioClipPtr clip = Tone(0.1f);
  VoiceId a = Voice(clip);
  VoiceId b = Voice(clip);
  // The voice becomes the only holder of this second tone, so setting the first clip again drops
  // it and its buffer must go.
  backend->SetClip(a, Tone(0.1f));
  backend->SetClip(a, clip);
  EXPECT_EQ(backend->uploadedClipCount(), 1) << "the same clip shares one buffer; a dropped one is freed";
  backend->Play(a);
  backend->Play(b);
  // Two voices playing the same samples in step add up, and share one buffer while doing so.
  EXPECT_GT(Rms(Render(0.05f)), 0.3f) << "both voices sound";
  backend->SetClip(a, nullptr);
  backend->SetClip(b, nullptr);
  // The last pointer to the clip. Both voices had to let go first, or the clip would live on.
  clip.reset();
  EXPECT_EQ(backend->uploadedClipCount(), 0);
}

TEST_F(OpenAlAudioBackendTest, PoolHasTheVoicesAskedForAndNoMore) {
  std::vector<VoiceId> voices;
  // An id of 0 ends the loop, so the count is that of the voices granted, to be compared with the
  // 8 asked for in SetUp.
  for (VoiceId v = backend->CreateVoice(); v != 0; v = backend->CreateVoice()) voices.push_back(v);
  EXPECT_EQ(voices.size(), 8u);
  backend->DestroyVoice(voices[3]);
  // All others are still in use, so the freed voice is the only one that can be handed out.
  EXPECT_EQ(backend->CreateVoice(), voices[3]) << "a destroyed voice can be made again";
}

// The audio system and sources drive the device backend as they drive the headless one.
TEST_F(OpenAlAudioBackendTest, AudioSourcePlaysThroughTheSystem) {
  // Taken before the move below, which hands ownership to the audio system and leaves the
  // fixture's pointer empty. It stays usable as long as the engine keeps the system.
  OpenAlAudioBackend* output = backend.get();
  Engine engine;
  engine.AddSystem<AudioSystem>(std::move(backend), 4);
  auto* source = GameObject::Create("Speaker")->AddComponent<AudioSource>();
  source->SetClip(Tone(0.2f));
  source->Play();
  engine.Frame(0.0f);
  // 0.1 s for each call. The first leaves the 0.2 s clip playing; the two after it go past its
  // end.
  std::vector<float> stereo(2 * 4410);
  output->RenderStereo(stereo);
  EXPECT_GT(Rms(stereo), 0.2f);
  EXPECT_TRUE(source->isPlaying());
  output->RenderStereo(stereo);
  output->RenderStereo(stereo);
  EXPECT_FALSE(source->isPlaying());
}

TEST(AudioBackendChoiceTest, NoOutputGivesTheHeadlessBackend) {
  // The concrete type is checked, as the factory returns just the interface.
  std::unique_ptr<AudioBackend> backend = MakeAudioBackend(AudioOutput::none);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(backend.get()), nullptr);
}

}  // namespace
}  // namespace platform
