// The UI atlas manifest: sprites found by name with their rects and borders, every fault reported
// with its place in the file, faulty sprites left out, and the game atlas's name resolution.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "content/SpriteAtlas.h"
#include "content/TestAtlas.h"
#include "support/TempFolder.h"

namespace {

using content::SpriteAtlas;

// Shared good manifest for the parsing, file and game-atlas tests, several of which expect exactly
// three sprites, so adding one here means changing those counts. Edge ends exactly at the
// texture's corner, 192 + 64 = 256 and 64 + 64 = 128, which pins the bounds check as inclusive.
// Its border of four zeros is also a legal value.
constexpr const char* kGood = R"({
  "texture": "ui/atlas.png", "width": 256, "height": 128,
  "sprites": {
    "IconCoin": {"rect": [0, 0, 64, 64]},
    "PanelRound": {"rect": [64, 0, 96, 96], "border": [20, 18, 22, 24]},
    "Edge": {"rect": [192, 64, 64, 64], "border": [0, 0, 0, 0]}
  }
})";

TEST(SpriteAtlasTest, FindsSpritesWithTheirRectBorderAndTheManifestsTexture) {
  const auto result = SpriteAtlas::Parse(kGood, "atlas.json");
  // The message calls front() on the problem list, which is fine because the streamed part runs
  // only when the assertion fails, and then the list is not empty.
  ASSERT_TRUE(result.problems.empty()) << result.problems.front().ToString();
  const SpriteAtlas& atlas = result.atlas;
  EXPECT_EQ(atlas.size(), 3u);
  EXPECT_EQ(atlas.texture(), "ui/atlas.png");

  const auto panel = atlas.Find("PanelRound");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->name, "PanelRound");
  EXPECT_EQ(panel->texture, "ui/atlas.png");
  // The extra parentheses keep the commas inside the braces from being read as separate macro
  // arguments.
  EXPECT_EQ(panel->rect, (platform::UiRect{64, 0, 96, 96}));
  // left, bottom, right, top in that order
  EXPECT_EQ(panel->border, platform::Vec4(20, 18, 22, 24));
  EXPECT_TRUE(panel->hasBorder());

  const auto coin = atlas.Find("IconCoin");
  ASSERT_NE(coin, nullptr);
  EXPECT_FALSE(coin->hasBorder());
  EXPECT_EQ(coin->rect, (platform::UiRect{0, 0, 64, 64}));
  // A sprite touching the texture's far corner is inside it.
  ASSERT_NE(atlas.Find("Edge"), nullptr);
  // Images share one sprite per name.
  EXPECT_EQ(atlas.Find("IconCoin").get(), coin.get());
  EXPECT_EQ(atlas.Find("IconKey"), nullptr);
  EXPECT_EQ(atlas.Find(""), nullptr);
  EXPECT_EQ(atlas.Find("iconcoin"), nullptr);  // names are exact
}

// One faulty manifest and the problem it must cause. The text in what also becomes the test's
// name, so it has to stay unique after everything but letters and digits is dropped.
struct BadManifest {
  const char* what;
  const char* text;
  const char* path;    // where the problem is reported
  const char* reason;  // part of the reason
};

class SpriteAtlasFaultTest : public testing::TestWithParam<BadManifest> {};

// Exactly one problem is required, so a fault must not set off follow-up reports. The path is
// compared whole, but the reason only as a substring, which leaves the wording around it free to
// change. For manifests that define no sprite called Bad, the last check holds trivially.
TEST_P(SpriteAtlasFaultTest, IsReportedAtItsPlace) {
  const BadManifest& bad = GetParam();
  const auto result = SpriteAtlas::Parse(bad.text, "ui/atlas.json");
  ASSERT_EQ(result.problems.size(), 1u) << bad.what;
  const auto& problem = result.problems.front();
  EXPECT_EQ(problem.file, "ui/atlas.json");
  EXPECT_EQ(problem.path, bad.path) << problem.ToString();
  EXPECT_NE(problem.reason.find(bad.reason), std::string::npos) << problem.ToString();
  EXPECT_EQ(result.atlas.Find("Bad"), nullptr);
}

// Wraps one sprite's JSON in an otherwise valid 100 x 50 manifest by joining adjacent string
// literals, so body must itself be a literal: SPRITE("7") ends in {"Bad": 7}}. The bounds cases
// below depend on this size.
#define SPRITE(body) R"({"texture": "ui/atlas.png", "width": 100, "height": 50, "sprites": {"Bad": )" body "}}"

INSTANTIATE_TEST_SUITE_P(
    Faults, SpriteAtlasFaultTest,
    testing::Values(
        BadManifest{"broken JSON, on its line", "{\n  \"texture\": \"a.png\",\n  \"width\": 10 10\n}", "/",
                    "line 3, column 1"},
        BadManifest{"not an object", "[1, 2]", "/", "must be an object"},
        BadManifest{"no texture", R"({"width": 10, "height": 10, "sprites": {}})", "/texture", "missing"},
        BadManifest{"an empty texture", R"({"texture": "", "width": 10, "height": 10, "sprites": {}})", "/texture",
                    "must name"},
        BadManifest{"a zero width", R"({"texture": "a.png", "width": 0, "height": 10, "sprites": {}})", "/width",
                    "above 0"},
        BadManifest{"a fractional height", R"({"texture": "a.png", "width": 10, "height": 2.5, "sprites": {}})",
                    "/height", "whole number"},
        BadManifest{"sprites as a list", R"({"texture": "a.png", "width": 10, "height": 10, "sprites": []})",
                    "/sprites", "must be an object"},
        BadManifest{"a sprite without a rect", SPRITE(R"({"border": [1, 1, 1, 1]})"), "/sprites/Bad/rect", "missing"},
        BadManifest{"a rect of three numbers", SPRITE(R"({"rect": [0, 0, 10]})"), "/sprites/Bad/rect", "four numbers"},
        BadManifest{"a rect with text", SPRITE(R"({"rect": [0, "a", 10, 10]})"), "/sprites/Bad/rect/1", "a number"},
        BadManifest{"a negative width", SPRITE(R"({"rect": [10, 0, -5, 10]})"), "/sprites/Bad/rect", "above 0"},
        BadManifest{"a zero height", SPRITE(R"({"rect": [10, 0, 5, 0]})"), "/sprites/Bad/rect", "above 0"},
        BadManifest{"past the right edge", SPRITE(R"({"rect": [90, 0, 11, 10]})"), "/sprites/Bad/rect",
                    "outside the 100 x 50 texture"},
        BadManifest{"past the bottom edge", SPRITE(R"({"rect": [0, 45, 10, 6]})"), "/sprites/Bad/rect",
                    "outside the 100 x 50 texture"},
        BadManifest{"left of the texture", SPRITE(R"({"rect": [-1, 0, 10, 10]})"), "/sprites/Bad/rect", "outside"},
        BadManifest{"a negative border", SPRITE(R"({"rect": [0, 0, 20, 20], "border": [2, -1, 2, 2]})"),
                    "/sprites/Bad/border", "negative"},
        BadManifest{"borders wider than the rect", SPRITE(R"({"rect": [0, 0, 20, 20], "border": [12, 2, 9, 2]})"),
                    "/sprites/Bad/border", "width"},
        BadManifest{"borders taller than the rect", SPRITE(R"({"rect": [0, 0, 20, 20], "border": [2, 11, 2, 10]})"),
                    "/sprites/Bad/border", "height"},
        BadManifest{"a border of two numbers", SPRITE(R"({"rect": [0, 0, 20, 20], "border": [2, 2]})"),
                    "/sprites/Bad/border", "four numbers"},
        BadManifest{"a sprite that is a number", SPRITE("7"), "/sprites/Bad", "must be an object"}),
    [](const testing::TestParamInfo<BadManifest>& param) {
      // GoogleTest rejects spaces and punctuation in parameter names, so "a zero width" becomes
      // "azerowidth".
      std::string name;
      // Walks up to the terminating zero. The cast inside matters because isalnum is undefined for
      // negative char values.
      for (const char* c = param.param.what; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
      return name;
    });

#undef SPRITE

// TooBig fails because 40 + 32 = 72 passes the 64-pixel side, and Slash/Name because its width is
// 0. AlsoGood sits on two limits at once: it ends exactly at 64, and its borders add up to 16 + 16
// = 32, the full rect.
TEST(SpriteAtlasTest, AFaultySpriteIsLeftOutAndTheOthersKept) {
  const auto result = SpriteAtlas::Parse(R"({"texture": "t.png", "width": 64, "height": 64, "sprites": {
      "Good": {"rect": [0, 0, 32, 32]},
      "TooBig": {"rect": [40, 40, 32, 32]},
      "AlsoGood": {"rect": [32, 32, 32, 32], "border": [16, 16, 16, 16]},
      "Slash/Name": {"rect": [0, 0, 0, 4]}}})",
                                         "m.json");
  ASSERT_EQ(result.problems.size(), 2u);
  // Problems are expected in name order, not in the order written, so Slash/Name comes before
  // TooBig. The slash inside the name appears as ~1, the JSON Pointer escape, so that it can't be
  // taken for a path separator.
  EXPECT_EQ(result.problems[0].path, "/sprites/Slash~1Name/rect");
  EXPECT_EQ(result.problems[1].path, "/sprites/TooBig/rect");
  EXPECT_EQ(result.atlas.size(), 2u);
  EXPECT_NE(result.atlas.Find("Good"), nullptr);
  EXPECT_NE(result.atlas.Find("AlsoGood"), nullptr);
  EXPECT_EQ(result.atlas.Find("TooBig"), nullptr);
}

TEST(SpriteAtlasTest, ReadsAFileAndNamesAMissingOne) {
  testing_support::TempFolder folder;
  testing_support::WriteFileBytes(folder / "atlas.json", kGood);
  const auto read = SpriteAtlas::Read(folder / "atlas.json");
  EXPECT_TRUE(read.problems.empty());
  EXPECT_NE(read.atlas.Find("PanelRound"), nullptr);

  const auto missing = SpriteAtlas::Read(folder / "none.json");
  ASSERT_EQ(missing.problems.size(), 1u);
  // Read reports the full path it was given, where Parse reports the label passed by its caller.
  EXPECT_EQ(missing.problems[0].file, (folder / "none.json").string());
  EXPECT_NE(missing.problems[0].reason.find("cannot be opened"), std::string::npos);
  EXPECT_TRUE(missing.atlas.empty());
}

// The game atlas around a test: empty before and after.
class GameAtlasTest : public testing::Test {
 protected:
  // The game atlas is shared by the whole process, so each test clears it on both sides. Doing it
  // in the destructor covers tests that a failed ASSERT leaves early.
  GameAtlasTest() { SpriteAtlas::ReplaceGame({}); }
  ~GameAtlasTest() override { SpriteAtlas::ReplaceGame({}); }
};

// IconCoin is asked for before and after the atlas is put in place, so a miss from the empty state
// must not stick once ReplaceGame has run.
TEST_F(GameAtlasTest, ResolvesNamesOnlyOnceAnAtlasIsInPlace) {
  EXPECT_EQ(SpriteAtlas::Resolve("IconCoin"), nullptr);  // no atlas: flat colours
  SpriteAtlas::ReplaceGame(SpriteAtlas::Parse(kGood, "atlas.json").atlas);
  const auto coin = SpriteAtlas::Resolve("IconCoin");
  ASSERT_NE(coin, nullptr);
  // Comparing pointers shows that Resolve hands out the game atlas's own sprite, not an equal
  // copy.
  EXPECT_EQ(coin.get(), SpriteAtlas::Game().Find("IconCoin").get());
  EXPECT_EQ(SpriteAtlas::Resolve("NoSuchSprite"), nullptr);
  EXPECT_EQ(SpriteAtlas::Resolve("NoSuchSprite"), nullptr);  // asked again: still nothing
  EXPECT_EQ(SpriteAtlas::Resolve(""), nullptr);
}

TEST_F(GameAtlasTest, LoadingReadsTheContentFolderOnceAndAMissingAtlasLeavesItEmpty) {
  testing_support::TempFolder empty;
  // Finding no manifest still counts as the one load, which is why the atlas is reset before the
  // next folder is tried.
  EXPECT_TRUE(SpriteAtlas::LoadGame(empty.Path()).empty());

  testing_support::TempFolder folder;
  std::filesystem::create_directories(folder / "ui");
  testing_support::WriteFileBytes(folder / SpriteAtlas::kManifest, kGood);
  SpriteAtlas::ReplaceGame({});  // undoes the empty load
  EXPECT_EQ(SpriteAtlas::LoadGame(folder.Path()).size(), 3u);
  // A second load keeps what the first read, whatever the folder holds now.
  testing_support::WriteFileBytes(folder / SpriteAtlas::kManifest, "{}");
  // The file now holds "{}", which has no sprites, so a size of 3 can only come from the first
  // read.
  EXPECT_EQ(SpriteAtlas::LoadGame(folder.Path()).size(), 3u);
  EXPECT_NE(SpriteAtlas::Resolve("Edge"), nullptr);
}

// The drawn atlas of the content folder, where it is present: free of faults, with every sprite
// the screens name, the panel and bar shapes nine-sliced.
TEST(ContentAtlasTest, HasEverySpriteTheScreensUse) {
  const std::filesystem::path manifest = std::filesystem::path(TRUNDELO_CONTENT_DIR) / SpriteAtlas::kManifest;
  // GTEST_SKIP returns from the test, so the checks below run only with a manifest present.
  if (!std::filesystem::exists(manifest)) GTEST_SKIP() << "no drawn atlas in " << manifest.string();
  const auto read = SpriteAtlas::Read(manifest);
  for (const auto& problem : read.problems) ADD_FAILURE() << problem.ToString();
  // EXPECT lets one run list all the absent names; the sliced loop needs ASSERT because it
  // dereferences the sprite.
  for (const auto& name : atlastest::WholeNames()) EXPECT_NE(read.atlas.Find(name), nullptr) << name;
  for (const auto& name : atlastest::SlicedNames()) {
    const auto sprite = read.atlas.Find(name);
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_TRUE(sprite->hasBorder()) << name << " must be nine-sliced";
  }
  // The manifest's texture path is relative to the content folder, two levels up from the manifest
  // file, not to the manifest's own folder.
  EXPECT_TRUE(std::filesystem::exists(manifest.parent_path().parent_path() / read.atlas.texture()))
      << "the texture the manifest names";
}

}  // namespace
