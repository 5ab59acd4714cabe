// The game's sounds heard end to end: synthesised clips played by the game's sound helpers reach
// an OpenAL device (a loopback one that mixes on demand). The music loops at the music volume
// and goes on past its length; effects from the shared pool sound over it and end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/SoundBank.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ModulesFixture.h"
#include "platform/AudioSource.h"
#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/OpenAlAudioBackend.h"

namespace {

using namespace platform;

constexpr int kOutputRate = 22050;
constexpr float kFrame = 0.1f;

class GameSoundOutputTest : public ModulesFixture {
 protected:
  void SetUp() override {
    auto backend = OpenAlAudioBackend::OpenLoopback(kOutputRate, 16);
    if (!backend) GTEST_SKIP() << "this OpenAL has no loopback devices";
    output = backend.get();
    engine.AddSystem<AudioSystem>(std::move(backend), 16);
    Modules::FillAudioSourcePool(*GameObject::Create("SoundPool"), 4);
    camera = GameObject::Create("MainCamera");
  }

  // One frame of the game, then the same span of output; returns its RMS level.
  float FrameHeard() {
    engine.Frame(kFrame);
    std::vector<float> stereo(2 * static_cast<std::size_t>(kFrame * kOutputRate));
    output->RenderStereo(stereo);
    double sum = 0.0;
    for (float s : stereo) sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(stereo.size())));
  }

  const content::SoundBank& bank = content::SoundBank::Game();
  Engine engine;
  OpenAlAudioBackend* output = nullptr;
  GameObject* camera = nullptr;
};

TEST_F(GameSoundOutputTest, MusicLoopsPastItsLengthAtTheMusicVolume) {
  AudioClipPtr music = bank.Find("audioBackgrond");
  ASSERT_NE(music, nullptr);
  Modules::PlayAudioClipLoop(music, *camera);
  const int frames = static_cast<int>(music->length() / kFrame) + 20;
  float quietest = 1.0f;
  for (int i = 0; i < frames; ++i) quietest = std::min(quietest, FrameHeard());
  EXPECT_GT(quietest, 0.01f) << "no silent stretch, across the loop point too";
  EXPECT_TRUE(camera->GetComponent<AudioSource>()->isPlaying());

  Modules::volumeBackground = 0;
  Modules::PlayAudioClipLoop(music, *camera);
  FrameHeard();  // gain changes glide in
  EXPECT_LT(FrameHeard(), 1e-4f) << "music off is silence, while it goes on playing";
  EXPECT_TRUE(camera->GetComponent<AudioSource>()->isPlaying());
}

TEST_F(GameSoundOutputTest, EffectsFromThePoolSoundAndEnd) {
  for (const char* name : {"audioSwipeUp", "audioColliderDie", "coin"}) {
    AudioClipPtr effect = bank.Find(name);
    ASSERT_NE(effect, nullptr) << name;
    Modules::PlayAudioClipFree(effect, std::string(name) == "coin");
    EXPECT_GT(FrameHeard(), 0.01f) << name;
    for (int i = 0; i < 16; ++i) FrameHeard();
    EXPECT_LT(FrameHeard(), 1e-4f) << name << " ends";
  }
}

}  // namespace
