// Audio headless: sources follow clip length and pitch on unscaled time, the fixed voice pool
// lends and steals voices, and sources stop with their object.
#include <gtest/gtest.h>

#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/NullAudioBackend.h"

namespace platform {
namespace {

// Runs the audio system without hardware: the fixture gives an engine an audio system with a pool
// of four voices on top of a null backend. Tests make sources, move time by calling engine frames
// with chosen lengths, and then compare two views of the result, what the source reports and what
// the backend holds for its voice. Sounds end only when frames add up to their length, so the
// frame counts and lengths in each test are chosen together. Later tests run without an audio
// system, on a smaller backend, or on clips alone.
class AudioTest : public ::testing::Test {
 protected:
  static constexpr int kVoices = 4;

  AudioTest() {
    // The plain pointer is taken before the move, because the system owns the backend afterwards.
    // It stays usable for as long as the engine keeps that system.
    auto owned = std::make_unique<NullAudioBackend>();
    backend = owned.get();
    audio = &engine.AddSystem<AudioSystem>(std::move(owned), kVoices);
  }

  // The name serves both the object and its clip. Each call makes a clip of its own, which lets
  // VoiceFor tell sources apart even when their names are equal. The returned pointer ends with
  // its object.
  AudioSource* Source(const char* name, float seconds, bool loop = false) {
    GameObject* object = GameObject::Create(name);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(AudioClip::WithLength(name, seconds));
    source->SetLoop(loop);
    return source;
  }
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }
  // The backend voice a source plays on now (0: none).
  VoiceId VoiceFor(const AudioSource& source) const {
    // Voice ids start at 1, which leaves 0 free for "none". Clips are compared by identity, so two
    // sources sharing one clip object could not be told apart here.
    for (VoiceId id = 1; id <= kVoices; ++id)
      if (backend->Clip(id) == source.clip().get() && backend->State(id) != VoiceState::stopped) return id;
    return 0;
  }

  Engine engine;
  NullAudioBackend* backend;
  AudioSystem* audio;
};

TEST_F(AudioTest, PlayingFollowsLengthOverPitch) {
  struct Case { float pitch; int framesUntilStopped; };
  // The count is length / pitch / 0.25: at pitch 2 the 1 s clip lasts 0.5 s, so 2 frames, and at
  // pitch 0.5 it lasts 2 s, so 8 frames. Quarter seconds are exact in binary, so no rounding
  // shifts the end by a frame.
  for (Case c : {Case{1.0f, 4}, Case{2.0f, 2}, Case{0.5f, 8}}) {
    AudioSource* source = Source("beep", 1.0f);
    source->SetPitch(c.pitch);
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // Stopping one frame short pins the end to a single frame: the sound must still play here and
    // be over after the next one.
    Frames(c.framesUntilStopped - 1, 0.25f);
    EXPECT_TRUE(source->isPlaying()) << "pitch " << c.pitch;
    engine.Frame(0.25f);
    EXPECT_FALSE(source->isPlaying()) << "pitch " << c.pitch;
    GameObject::Destroy(source->gameObject());
  }
}

TEST_F(AudioTest, LoopingSourcePlaysOnAndRestartsWithPlay) {
  AudioSource* music = Source("music", 1.0f, true);
  music->Play();
  // Twenty quarter-second frames are 5 s, five whole passes of the clip, so the position is back
  // at 0 and the next frame of 0.125 s must leave it at 0.125.
  Frames(20, 0.25f);
  EXPECT_TRUE(music->isPlaying());
  VoiceId voice = VoiceFor(*music);
  ASSERT_NE(voice, 0u);
  engine.Frame(0.125f);
  EXPECT_NEAR(backend->Position(voice), 0.125f, 1e-5f) << "the position wraps";
  music->Play();
  EXPECT_FLOAT_EQ(backend->Position(voice), 0.0f);
  EXPECT_EQ(audio->busyVoiceCount(), 1) << "a restart keeps its voice";
  // The restart put the position at 0, so without looping the clip needs exactly four more frames
  // of 0.25 s.
  music->SetLoop(false);
  Frames(4, 0.25f);
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioTest, SoundsRunOnUnscaledTime) {
  AudioSource* source = Source("beep", 1.0f);
  source->Play();
  // With a scale of 0 the scaled time stands still, so only unscaled time can bring the sound to
  // its end at 3 + 1 frames of 0.25 s.
  engine.SetTimeScale(0.0f);
  Frames(3, 0.25f);
  EXPECT_TRUE(source->isPlaying());
  engine.Frame(0.25f);
  EXPECT_FALSE(source->isPlaying());
  // Long real frames count in full: the scaled cap of a frame does not apply to sound.
  source->Play();
  engine.SetTimeScale(1.0f);
  engine.Frame(0.75f);
  EXPECT_TRUE(source->isPlaying());
  // 0.75 + 0.25 makes up the full second. Had the long frame been shortened, the sound would still
  // be playing after this one.
  engine.Frame(0.25f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, FullPoolStealsTheOldestNonLoopingVoice) {
  std::vector<AudioSource*> sources;
  // One source more than there are voices. The 10 s clips cannot end during the test, so a source
  // that falls silent must have lost its voice.
  for (int i = 0; i < kVoices + 1; ++i) sources.push_back(Source(("s" + std::to_string(i)).c_str(), 10.0f));
  for (int i = 0; i < kVoices; ++i) {
    sources[static_cast<std::size_t>(i)]->Play();
    // A frame after each start sets the sounds apart in age.
    engine.Frame(0.125f);
  }
  sources[0]->Play();  // a restart makes it the newest
  // After the restart the order from oldest to newest is s1, s2, s3, s0, so the fifth sound has to
  // take the voice of s1.
  sources.back()->Play();
  EXPECT_EQ(audio->busyVoiceCount(), kVoices);
  EXPECT_TRUE(sources.back()->isPlaying());
  EXPECT_TRUE(sources[0]->isPlaying());
  EXPECT_FALSE(sources[1]->isPlaying()) << "the oldest sound gave up its voice";
  EXPECT_TRUE(sources[2]->isPlaying());
  EXPECT_TRUE(sources[3]->isPlaying());
  sources[1]->Stop();  // its stale lease must not stop the new owner
  EXPECT_TRUE(sources.back()->isPlaying());
}

TEST_F(AudioTest, LoopingSoundsAreNeverStolenAndANewSoundIsDroppedThen) {
  std::vector<AudioSource*> loops;
  for (int i = 0; i < kVoices - 1; ++i) {
    loops.push_back(Source(("loop" + std::to_string(i)).c_str(), 1.0f, true));
    loops.back()->Play();
  }
  AudioSource* shortSound = Source("short", 5.0f);
  shortSound->Play();
  AudioSource* next = Source("next", 5.0f);
  // The pool now holds three loops and "short". By age alone loop0 would go first, but looping
  // voices are passed over, so "short" gives way although it is the newest.
  next->Play();
  EXPECT_TRUE(next->isPlaying());
  EXPECT_FALSE(shortSound->isPlaying()) << "the only non-looping voice was taken";
  for (AudioSource* loop : loops) EXPECT_TRUE(loop->isPlaying());

  // The loop flag has to reach a voice that is already playing, because the choice of whom to
  // steal from depends on it. With nothing left to steal, Play simply leaves the new source
  // silent.
  next->SetLoop(true);  // now every voice loops
  AudioSource* dropped = Source("dropped", 5.0f);
  dropped->Play();
  EXPECT_FALSE(dropped->isPlaying());
  EXPECT_TRUE(next->isPlaying());
  for (AudioSource* loop : loops) EXPECT_TRUE(loop->isPlaying());
}

TEST_F(AudioTest, EndedSoundsFreeTheirVoices) {
  std::vector<AudioSource*> first, second;
  for (int i = 0; i < kVoices; ++i) {
    first.push_back(Source("a", 0.5f));
    first.back()->Play();
  }
  // Two frames of 0.25 s reach the end of the 0.5 s clips. The second round then needs all four
  // voices again, and all its sources playing at once shows that none had to steal from another.
  Frames(2, 0.25f);
  EXPECT_EQ(audio->busyVoiceCount(), 0);
  for (int i = 0; i < kVoices; ++i) {
    second.push_back(Source("b", 0.5f));
    second.back()->Play();
  }
  for (AudioSource* s : second) EXPECT_TRUE(s->isPlaying());
}

TEST_F(AudioTest, SourcesStopWhenDisabledDeactivatedOrDestroyed) {
  enum class End { disable, deactivate, destroy, destroyImmediate };
  // The source loops, so it cannot end by itself, and each pass must give its voice back or the
  // busy count of 1 asserted in the next pass fails.
  for (End end : {End::disable, End::deactivate, End::destroy, End::destroyImmediate}) {
    AudioSource* source = Source("engine", 1.0f, true);
    source->Play();
    ASSERT_EQ(audio->busyVoiceCount(), 1);
    GameObject* object = source->gameObject();
    switch (end) {
      case End::disable: source->SetEnabled(false); break;
      case End::deactivate: object->SetActive(false); break;
      // Destroy is carried out by the frame, unlike DestroyImmediate. A length of 0 lets that
      // happen without moving time.
      case End::destroy: GameObject::Destroy(object); engine.Frame(0.0f); break;
      case End::destroyImmediate: GameObject::DestroyImmediate(object); break;
    }
    EXPECT_EQ(audio->busyVoiceCount(), 0) << static_cast<int>(end);
    // Only after these two endings do the source and its object still exist; after the other two
    // the pointers must not be used.
    if (end == End::disable || end == End::deactivate) {
      EXPECT_FALSE(source->isPlaying());
      source->SetEnabled(true);
      object->SetActive(true);
      EXPECT_FALSE(source->isPlaying()) << "no resume without playOnAwake";
      GameObject::DestroyImmediate(object);
    }
  }
}

TEST_F(AudioTest, PlayOnAwakePlaysWhenTheSourceBecomesActive) {
  GameObject* object = GameObject::Create("Jingle");
  // The object is inactive while the component is added, so that the clip and playOnAwake are in
  // place before the source first becomes active.
  object->SetActive(false);
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(AudioClip::WithLength("jingle", 1.0f));
  source->playOnAwake = true;
  EXPECT_FALSE(source->isPlaying());
  object->SetActive(true);
  EXPECT_TRUE(source->isPlaying());

  // The original is silenced first, so the sound heard after the copy is made can only be the
  // copy's, and copying must not wake the original again.
  source->Stop();
  GameObject* copy = GameObject::Instantiate(*object);
  EXPECT_TRUE(copy->GetComponent<AudioSource>()->isPlaying()) << "copies keep the settings";
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, InactiveSourceDoesNotPlay) {
  AudioSource* source = Source("beep", 1.0f);
  source->SetEnabled(false);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  // The refused Play must not hold a voice either, or idle sources would drain the pool.
  EXPECT_EQ(audio->busyVoiceCount(), 0);
}

TEST_F(AudioTest, VolumeMuteAndPitchReachThePlayingVoice) {
  AudioSource* source = Source("beep", 10.0f);
  source->SetVolume(0.5f);
  source->Play();
  VoiceId voice = VoiceFor(*source);
  ASSERT_NE(voice, 0u);
  EXPECT_FLOAT_EQ(backend->Volume(voice), 0.5f);
  // Mute sets the voice to 0 but leaves the source's own volume alone, which is why unmuting
  // brings back 0.5.
  source->SetMute(true);
  EXPECT_FLOAT_EQ(backend->Volume(voice), 0.0f);
  source->SetMute(false);
  EXPECT_FLOAT_EQ(backend->Volume(voice), 0.5f);
  // Values out of range are clamped and not rejected: a volume of 3 becomes 1, and a negative
  // pitch becomes kMinPitch.
  source->SetVolume(3.0f);
  EXPECT_FLOAT_EQ(backend->Volume(voice), 1.0f);
  source->SetPitch(-2.0f);
  EXPECT_FLOAT_EQ(backend->Pitch(voice), AudioSource::kMinPitch);
}

TEST_F(AudioTest, PauseHoldsThePositionAndUnPauseResumes) {
  AudioSource* source = Source("line", 1.0f);
  source->Play();
  Frames(2, 0.25f);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(source->isPaused());
  // Half the clip has played. Eight paused frames are 2 s, more than enough to end it if the
  // position moved; after UnPause the remaining 0.5 s takes two frames.
  Frames(8, 0.25f);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  engine.Frame(0.25f);
  EXPECT_TRUE(source->isPlaying());
  engine.Frame(0.25f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ListenerVolumeAndPauseAreGlobal) {
  AudioListener::SetVolume(0.25f);
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.25f);
  EXPECT_FLOAT_EQ(backend->listenerVolume(), 0.25f);

  AudioSource* source = Source("beep", 1.0f);
  source->Play();
  AudioListener::SetPause(true);
  EXPECT_TRUE(AudioListener::pause());
  // 2.5 s of frames pass over a 1 s clip. Unlike a source's own Pause, the global pause leaves
  // isPlaying true, and the clip later still needs its full four frames.
  Frames(10, 0.25f);
  EXPECT_TRUE(source->isPlaying()) << "time stands still for sounds during the pause";
  AudioListener::SetPause(false);
  Frames(4, 0.25f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioTest, ListenerPositionFollowsItsObject) {
  GameObject* camera = GameObject::Create("Camera");
  camera->AddComponent<AudioListener>();
  camera->transform().localPosition = Vec3(1, 2, 3);
  // The position is a plain field, so the listener picks it up during a frame. The object has no
  // parent, so its local position is also its world position.
  engine.Frame(0.1f);
  EXPECT_EQ(backend->listenerPosition(), Vec3(1, 2, 3));
}

TEST_F(AudioTest, OneShotsPlayBesideTheMainSoundAndStopWithIt) {
  AudioSource* source = Source("music", 5.0f, true);
  source->Play();
  // Each one-shot takes a voice of its own: 1 for the loop plus 2 makes 3.
  source->PlayOneShot(AudioClip::WithLength("coin", 0.5f), 0.5f);
  source->PlayOneShot(AudioClip::WithLength("coin", 0.5f));
  EXPECT_EQ(audio->busyVoiceCount(), 3);
  Frames(2, 0.25f);
  EXPECT_EQ(audio->busyVoiceCount(), 1) << "one-shots end with their clip";
  EXPECT_TRUE(source->isPlaying());
  source->PlayOneShot(AudioClip::WithLength("coin", 0.5f));
  // Stop has to end the loop and the coin that has just started, or the count would stay at 1.
  source->Stop();
  EXPECT_EQ(audio->busyVoiceCount(), 0);
}

TEST(AudioWithoutSystemTest, SourcesAndListenerAreHarmless) {
  Engine engine;
  GameObject* object = GameObject::Create("Speaker");
  auto* source = object->AddComponent<AudioSource>();
  source->SetClip(AudioClip::WithLength("beep", 1.0f));
  source->Play();
  source->PlayOneShot(AudioClip::WithLength("coin", 1.0f));
  EXPECT_FALSE(source->isPlaying());
  source->SetVolume(0.5f);
  source->Pause();
  source->UnPause();
  source->Stop();
  AudioListener::SetVolume(0.5f);
  // Without an audio system the setter has no effect and the getter answers full volume.
  EXPECT_FLOAT_EQ(AudioListener::volume(), 1.0f);
  object->AddComponent<AudioListener>();
  engine.Frame(0.25f);
  GameObject::DestroyImmediate(object);
}

TEST(AudioPoolTest, ThePoolIsLimitedByTheBackend) {
  Engine engine;
  // The request for 32 voices is cut down to the 3 the backend offers.
  auto& audio = engine.AddSystem<AudioSystem>(std::make_unique<NullAudioBackend>(3), 32);
  EXPECT_EQ(audio.voiceCount(), 3);
  VoiceLease a = audio.Lease(false);
  VoiceLease b = audio.Lease(false);
  EXPECT_NE(audio.VoiceOf(a), audio.VoiceOf(b));
  audio.Release(a);
  // A released lease may still be asked for its voice and then yields 0. This is how a holder
  // finds out that its voice is gone.
  EXPECT_EQ(audio.VoiceOf(a), 0u);
  EXPECT_NE(audio.VoiceOf(b), 0u);
}

TEST(AudioClipTest, LengthComesFromTheSamplesAndBadShapesAreRejected) {
  // Samples are counted across channels: 22050 samples in 2 channels are 11025 frames, and at
  // 22050 Hz that is 0.5 s.
  auto stereo = AudioClip::FromInt16("step", 22050, 2, std::vector<std::int16_t>(22050, 0));
  EXPECT_EQ(stereo->frameCount(), 11025u);
  EXPECT_FLOAT_EQ(stereo->length(), 0.5f);
  auto mono = AudioClip::FromFloat("tone", 48000, 1, std::vector<float>(96000, 0.0f));
  EXPECT_FLOAT_EQ(mono->length(), 2.0f);
  EXPECT_EQ(mono->format(), SampleFormat::float32);
  // Three samples cannot be split into two-channel frames. The lines below refuse six channels, a
  // rate of 0, by which the length could not be divided, and a negative length.
  EXPECT_THROW(AudioClip::FromInt16("odd", 44100, 2, std::vector<std::int16_t>(3, 0)), ContentError);
  EXPECT_THROW(AudioClip::FromInt16("surround", 44100, 6, {}), ContentError);
  EXPECT_THROW(AudioClip::FromFloat("rate", 0, 1, {}), ContentError);
  EXPECT_THROW(AudioClip::WithLength("negative", -1.0f), ContentError);
}

}  // namespace
}  // namespace platform
