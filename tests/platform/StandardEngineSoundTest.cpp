// The standard set of systems chooses its sound output: none gives the silent headless back end;
// the device gives OpenAL, or, when no device opens, the silent back end with a warning.
#include <gtest/gtest.h>

#include "platform/AudioSystem.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/NullAudioBackend.h"
#include "platform/OpenAlAudioBackend.h"
#include "platform/StandardEngine.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

class StandardEngineSoundTest : public ::testing::Test {
 protected:
  ~StandardEngineSoundTest() override { CloseLogFile(); }

  AudioSystem& Audio(AudioOutput output) {
    AddStandardSystems(engine, {profile.Path(), output});
    AudioSystem* audio = engine.FindSystem<AudioSystem>();
    EXPECT_NE(audio, nullptr);
    return *audio;
  }

  testing_support::TempFolder profile;
  Engine engine;
};

TEST_F(StandardEngineSoundTest, NoOutputIsTheSilentBackend) {
  AudioSystem& audio = Audio(AudioOutput::none);
  EXPECT_NE(dynamic_cast<NullAudioBackend*>(&audio.backend()), nullptr);
  EXPECT_EQ(audio.voiceCount(), AudioSystem::kDefaultVoices);
}

TEST_F(StandardEngineSoundTest, DeviceOutputIsOpenAlOrSaysWhyNot) {
  LogCapture log;
  AudioSystem& audio = Audio(AudioOutput::device);
  if (dynamic_cast<OpenAlAudioBackend*>(&audio.backend()) == nullptr) {
    EXPECT_NE(dynamic_cast<NullAudioBackend*>(&audio.backend()), nullptr);
    EXPECT_TRUE(log.Contains(spdlog::level::warn, "no OpenAL output device"));
  }
  EXPECT_EQ(audio.voiceCount(), AudioSystem::kDefaultVoices);
}

}  // namespace
}  // namespace platform
