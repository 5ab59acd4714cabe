// The game's synthesised sounds: every clip the game names exists, in the clip format the game
// uses, at sensible levels (no clipping, loud enough), short effects that end in silence, loops
// without a seam, music with drums, bass and a lead, and the same samples on every start.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "content/ContentFolder.h"
#include "content/SoundBank.h"
#include "state/ModulesResources.h"
#include "platform/Synth.h"

namespace content {
namespace {

double Rms(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  double sum = 0.0;
  for (std::size_t i = from; i < to; ++i) sum += (s[i] / 32768.0) * (s[i] / 32768.0);
  return to > from ? std::sqrt(sum / static_cast<double>(to - from)) : 0.0;
}

double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-9)); }

const SoundBank& Bank() { return SoundBank::Game(); }

TEST(SoundBankTest, EveryClipTheGameNamesIsThere) {
  std::vector<std::string> names;
#define TRUNDELO_NAME_CLIP(type, name, initial, meaning) \
  if (std::string(#type) == "AudioClipRef") names.push_back(#name);
  TRUNDELO_MODULES_RESOURCES(TRUNDELO_NAME_CLIP)
#undef TRUNDELO_NAME_CLIP
  ASSERT_GT(names.size(), 20u);
  // Named by the track content and by the game's effects outside the shared holder.
  for (const char* other : {"TrainHorn", "coin", "pickUp", "magnet", "key", "countdownBeep", "countdownGo",
                            "newRecord", "balloon", "headStart"})
    names.emplace_back(other);
  for (const std::string& name : names) {
    platform::AudioClipPtr clip = Bank().Find(name);
    ASSERT_NE(clip, nullptr) << name;
    EXPECT_EQ(clip->name(), name);
  }
  EXPECT_EQ(Bank().Find("noSuchSound"), nullptr);
}

TEST(SoundBankTest, TheBankMadeOnAWorkerIsTheOneMadeHere) {
  SoundBank::PrepareGame();  // as the game's start-up does; a second call starts nothing more
  SoundBank::PrepareGame();
  const SoundBank& game = SoundBank::Game();
  EXPECT_EQ(&game, &SoundBank::Game());
  const SoundBank here(ContentFolder() / "sounds");
  ASSERT_EQ(game.clips().size(), here.clips().size());
  for (std::size_t i = 0; i < here.clips().size(); ++i) {
    EXPECT_EQ(game.clips()[i]->name(), here.clips()[i]->name());
    EXPECT_EQ(game.clips()[i]->int16Samples(), here.clips()[i]->int16Samples()) << here.clips()[i]->name();
  }
}

TEST(SoundBankTest, NamesAreUniqueAndEveryRecipeIsDescribed) {
  std::set<std::string> seen;
  for (const SoundRecipe& recipe : SoundBank::Recipes()) {
    EXPECT_TRUE(seen.insert(recipe.name).second) << recipe.name;
    EXPECT_GT(std::string(recipe.description).size(), 10u) << recipe.name;
  }
  EXPECT_EQ(Bank().clips().size(), SoundBank::Recipes().size());
}

TEST(SoundBankTest, ClipsAre16BitMonoAtTheBankRate) {
  for (const auto& clip : Bank().clips()) {
    EXPECT_EQ(clip->format(), platform::SampleFormat::int16) << clip->name();
    EXPECT_EQ(clip->channels(), 1) << clip->name();
    EXPECT_EQ(clip->sampleRate(), SoundBank::kSampleRate) << clip->name();
  }
}

TEST(SoundBankTest, LevelsNeverClipAndAreLoudEnough) {
  for (const auto& clip : Bank().clips()) {
    const auto& s = clip->int16Samples();
    ASSERT_FALSE(s.empty()) << clip->name();
    int peak = 0;
    for (std::int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
    EXPECT_LT(peak, 32767) << clip->name() << ": reaches full scale";
    const double rms = Db(Rms(s, 0, s.size()));
    EXPECT_GT(rms, -24.0) << clip->name() << ": too quiet overall";
    EXPECT_LT(rms, -10.0) << clip->name() << ": much louder than the other sounds";
  }
}

TEST(SoundBankTest, EffectsAreShortAndEndInSilence) {
  for (const SoundRecipe& recipe : SoundBank::Recipes()) {
    if (recipe.loops) continue;
    platform::AudioClipPtr clip = Bank().Find(recipe.name);
    const auto& s = clip->int16Samples();
    EXPECT_LT(clip->length(), 1.5f) << recipe.name;
    EXPECT_GT(clip->length(), 0.05f) << recipe.name;
    const std::size_t tail = SoundBank::kSampleRate / 200;  // the last 5 ms
    EXPECT_LT(Db(Rms(s, s.size() - tail, s.size())), -45.0) << recipe.name << ": cut off while sounding";
    EXPECT_LT(std::abs(s.front()), 1200) << recipe.name << ": starts with a click";
  }
}

// The step from the last sample back to the first is no larger than the clip's ordinary steps.
TEST(SoundBankTest, LoopsRepeatWithoutASeam) {
  int loops = 0;
  for (const SoundRecipe& recipe : SoundBank::Recipes()) {
    if (!recipe.loops) continue;
    ++loops;
    const auto& s = Bank().Find(recipe.name)->int16Samples();
    std::vector<int> steps(s.size() - 1);
    for (std::size_t i = 1; i < s.size(); ++i) steps[i - 1] = std::abs(s[i] - s[i - 1]);
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() * 99 / 100), steps.end());
    const int usual = steps[steps.size() * 99 / 100];
    EXPECT_LE(std::abs(s.front() - s.back()), usual) << recipe.name;
    // A tail that was cut instead of wrapped leaves the end sounding and the start silent.
    const std::size_t edge = SoundBank::kSampleRate / 100;
    EXPECT_GT(Db(Rms(s, 0, edge)), -40.0) << recipe.name << ": silent start";
  }
  EXPECT_EQ(loops, 2) << "the music and the bonus road";
}

TEST(SoundBankTest, MusicIsASixteenToThirtyTwoSecondLoopWithDrumsBassAndLead) {
  const auto& recipes = SoundBank::Recipes();
  const auto music = std::find_if(recipes.begin(), recipes.end(),
                                  [](const SoundRecipe& r) { return std::string(r.name) == "audioBackgrond"; });
  ASSERT_NE(music, recipes.end());
  EXPECT_TRUE(music->loops);
  platform::synth::Buffer mix = music->render();
  EXPECT_GE(mix.seconds(), 16.0f);
  EXPECT_LE(mix.seconds(), 32.0f);
  // Energy in each band: the kick and bass below 150 Hz, the lead and chords around 1 kHz, the
  // hats above 6 kHz.
  struct Band { platform::synth::FilterKind kind; float cutoff; const char* what; };
  for (Band band : {Band{platform::synth::FilterKind::lowPass, 150.0f, "bass"},
                    Band{platform::synth::FilterKind::bandPass, 1000.0f, "middle"},
                    Band{platform::synth::FilterKind::highPass, 6000.0f, "hats"}}) {
    platform::synth::Filter filter(band.kind, band.cutoff, 0.707f, mix.sampleRate());
    double sum = 0.0;
    for (float v : mix.samples()) {
      const float y = filter.Process(v);
      sum += static_cast<double>(y) * y;
    }
    EXPECT_GT(Db(std::sqrt(sum / static_cast<double>(mix.samples().size()))), -40.0) << band.what;
  }
}

TEST(SoundBankTest, TheSameRecipesGiveTheSameSamples) {
  const SoundBank again;
  ASSERT_EQ(again.clips().size(), Bank().clips().size());
  for (std::size_t i = 0; i < again.clips().size(); ++i)
    EXPECT_EQ(again.clips()[i]->int16Samples(), Bank().clips()[i]->int16Samples()) << again.clips()[i]->name();
}

}  // namespace
}  // namespace content
