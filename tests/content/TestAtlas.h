// A UI atlas for tests: every sprite name the game's screens use, each on its own cell of a
// made-up texture, the nine-slice shapes with borders. Put in place for a test's lifetime.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/SpriteAtlas.h"

namespace atlastest {

inline constexpr const char* kTexture = "test/atlas.png";

inline const std::vector<std::string>& WholeNames() {
  static const std::vector<std::string> names = {
      "IconCoin", "IconKey", "IconHoverboard", "IconHeadStart", "IconScoreBooster", "IconMagnet", "IconJetpack",
      "IconSneaker", "IconTrampoline", "IconMultiplier", "IconMysteryBox", "IconHoverbike", "IconBalloon",
      "IconMissions", "IconChallenge", "IconTopRun", "IconHero", "IconShop", "IconOnline", "IconSettings",
      "IconShare", "IconInvite", "IconGift", "IconStar", "IconStarEmpty", "IconSound", "IconMusic", "IconLanguage",
      "IconAvatarNull", "IconTrophy", "GlyphPause", "GlyphPlay", "GlyphClose", "GlyphBack", "GlyphPlus",
      "GlyphCheck", "GlyphLock", "GlyphArrowUp", "GlyphArrowDown", "GlyphArrowLeft", "GlyphArrowRight", "GlyphHand",
      "GlyphRefresh", "FlagEN", "FlagRU", "FlagFR", "FlagDE", "FlagES", "FlagPT", "FlagAR", "FlagJA", "FlagKO",
      "FlagZH", "FlagVI", "Circle", "Ring", "Glow", "Shade", "Vignette", "CrackedGlass", "Burst", "Sparkle", "Logo"};
  return names;
}

inline const std::vector<std::string>& SlicedNames() {
  static const std::vector<std::string> names = {"PanelRound", "PanelOutline", "ButtonRound", "Pill", "BarBack",
                                                 "BarFill"};
  return names;
}

// The manifest: 64-pixel cells in rows of sixteen on a 1024 x 1024 texture.
inline std::string Manifest() {
  std::string sprites;
  int cell = 0;
  auto add = [&](const std::string& name, bool sliced) {
    const int x = (cell % 16) * 64, y = (cell / 16) * 64;
    ++cell;
    if (!sprites.empty()) sprites += ",";
    sprites += "\"" + name + "\": {\"rect\": [" + std::to_string(x) + ", " + std::to_string(y) + ", 64, 64]" +
               (sliced ? ", \"border\": [20, 20, 20, 20]" : "") + "}";
  };
  for (const auto& name : WholeNames()) add(name, false);
  for (const auto& name : SlicedNames()) add(name, true);
  return std::string("{\"texture\": \"") + kTexture + "\", \"width\": 1024, \"height\": 1024, \"sprites\": {" +
         sprites + "}}";
}

// The test atlas as the game's atlas while it lives; the game's atlas empty again after.
class InstalledAtlas {
 public:
  InstalledAtlas() {
    auto read = content::SpriteAtlas::Parse(Manifest(), "test-atlas.json");
    EXPECT_TRUE(read.problems.empty()) << (read.problems.empty() ? "" : read.problems.front().ToString());
    content::SpriteAtlas::ReplaceGame(std::move(read.atlas));
  }
  ~InstalledAtlas() { content::SpriteAtlas::ReplaceGame({}); }
  InstalledAtlas(const InstalledAtlas&) = delete;
  InstalledAtlas& operator=(const InstalledAtlas&) = delete;
};

}  // namespace atlastest
