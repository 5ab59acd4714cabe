// The built-in language tables: completeness, the English texts, markup and layout kept in
// every translation, composite entries, the language list and the lookup.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ui/localisation/AllLanguages.h"

namespace localisation {
namespace {

// Flattens the language tables into one list of named messages and checks each translation, mostly
// against the English entry at index 0. Small text helpers pull out colour tags, code points and
// numbers, so the comparisons work on structure and not on wording. Most tests read one constant
// set of tables, built once with the default invitation bonus. The last two use the process-wide
// set behind AllLanguages::Get, so one of them runs in a child process and the other puts the
// default bonus back and clears its fonts and icons when it is done.
constexpr int kVietnamese = static_cast<int>(Language::Vietnamese);

// Gives the short code that failure messages print. The array follows the numeric order of
// Language and the index is not checked, so callers pass 0 to kLanguageCount - 1.
const char* LanguageCode(int language) {
  static const char* const codes[] = {"EN", "RU", "FR", "DE", "ES", "PT",
                                      "SA", "JP", "KR", "CN", "VN"};
  return codes[language];
}

// One message with a readable name, for walking everything the tables hold.
struct Entry {
  // The field name, or the list name with an index, such as "shopPackage[1]". The exemption sets
  // further down look entries up by exactly this text.
  std::string name;
  // Points into the tables handed to AllEntries and owns nothing, so those tables must outlive the
  // entry. The static object in Tables() does.
  const Message* message;
};

// Single messages come from MessageFields() through member pointers, so a newly registered field
// is covered without a change here. The nested lists are named by hand: a new list has to be added
// below, or the tests that walk all entries pass over it.
std::vector<Entry> AllEntries(const AllLanguages& tables) {
  std::vector<Entry> entries;
  for (const AllLanguages::NamedMessage& field : AllLanguages::MessageFields())
    entries.push_back({std::string(field.name), &(tables.*field.field)});
  const std::pair<const char*, const MessageList*> lists[] = {
      {"heroInfoHero", &tables.heroInfoHero},
      {"heroInfoHoverboard", &tables.heroInfoHoverboard},
      {"shopPackage", &tables.shopPackage},
      {"otherNameItemBonus", &tables.otherNameItemBonus},
      {"otherInfoItemBonus", &tables.otherInfoItemBonus},
  };
  for (const auto& [name, list] : lists)
    for (std::size_t i = 0; i < list->size(); ++i)
      entries.push_back({std::string(name) + "[" + std::to_string(i) + "]", &(*list)[i]});
  return entries;
}

// Built on the first call and shared as a constant by the tests. It is a separate object from the
// one AllLanguages::Get returns, so a test that calls Initialise does not change what is read
// here.
const AllLanguages& Tables() {
  static const AllLanguages tables = AllLanguages::Build(kDefaultCoinBonusInvite);
  return tables;
}

// A colour tag at `pos` ("<color=name>" or "</color>"): its length, or 0 when none starts there.
std::size_t ColourTagAt(const std::string& text, std::size_t pos) {
  // The view spares a copy of the remaining text at each position tried.
  const std::string_view rest = std::string_view(text).substr(pos);
  if (rest.starts_with("</color>")) return 8;
  if (!rest.starts_with("<color=")) return 0;
  // The search starts at 7, just past "<color=", and stops at either bracket, so a tag cut off by
  // another "<" is refused. For "<color=lime>" the end is found at 11 and the length is 12. In
  // "<color=>" it is found at 7, which means an empty name, and the result is 0.
  const std::size_t end = rest.find_first_of("<>", 7);
  return end != std::string_view::npos && rest[end] == '>' && end > 7 ? end + 1 : 0;
}

// The colour tags of a text in order, and the text without them.
std::vector<std::string> ColourTags(const std::string& text, std::string* plain = nullptr) {
  std::vector<std::string> tags;
  // There is no step in the loop header because the two branches advance differently: by the whole
  // tag, or by one byte.
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t length = ColourTagAt(text, i);
    if (length > 0) {
      tags.push_back(text.substr(i, length));
      i += length;
    } else {
      // A malformed tag is not recognised, so its brackets land here as ordinary text. The colour
      // tag test relies on that to find broken tags. The characters are appended, so the caller
      // passes an empty string.
      if (plain) plain->push_back(text[i]);
      ++i;
    }
  }
  return tags;
}

// Counts bytes, which is exact for ASCII characters: in UTF-8 the bytes of a longer sequence are
// all 0x80 or above and cannot be mistaken for one.
long Count(const std::string& text, char c) { return std::count(text.begin(), text.end(), c); }

// Decodes UTF-8; false on a malformed or overlong sequence.
bool DecodeUtf8(const std::string& text, std::vector<char32_t>& out) {
  // The output is reused between calls, so it is emptied first. After a false result it holds only
  // the code points decoded before the bad sequence.
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    // Stays -1 for a byte that cannot start a sequence, that is a lone continuation byte (0x80 to
    // 0xBF) or anything from 0xF8 up.
    int extra = -1;  // continuation bytes after the lead byte
    if (lead < 0x80) extra = 0;
    else if ((lead >> 5) == 0x6) extra = 1;
    else if ((lead >> 4) == 0xE) extra = 2;
    else if ((lead >> 3) == 0x1E) extra = 3;
    // Refuses a sequence cut off by the end of the text before its bytes are read. A three-byte
    // lead at the last position, i = size - 1, gives i + 2, which is past the end.
    if (extra < 0 || i + static_cast<std::size_t>(extra) >= text.size()) return false;
    // The shift leaves just the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or
    // three continuation bytes. For C3 A9 the lead gives 3, and the next byte makes it (3 << 6) |
    // 0x29 = 0xE9.
    char32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next >> 6) != 0x2) return false;
      code = (code << 6) | (next & 0x3F);
    }
    // The lowest code point that needs each length, indexed by the number of continuation bytes.
    // C1 81 decodes to 0x41, which is below 0x80 and would fit in one byte, so it is refused as
    // overlong.
    static const char32_t smallest[] = {0, 0x80, 0x800, 0x10000};
    // Besides overlong forms, this refuses values above the Unicode limit and the surrogate
    // halves, which are not characters in their own right.
    if (code < smallest[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
      return false;
    out.push_back(code);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

TEST(LanguageTables, EveryMessageHasAnEntryInEveryLanguage) {
  for (const Entry& entry : AllEntries(Tables()))
    for (int language = 0; language < kLanguageCount; ++language)
      EXPECT_FALSE((*entry.message)[language].empty())
          << entry.name << " is empty in " << LanguageCode(language);
}

TEST(LanguageTables, EveryEntryIsValidUtf8WithoutStrayControlCharacters) {
  std::vector<char32_t> codes;
  for (const Entry& entry : AllEntries(Tables())) {
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string& text = (*entry.message)[language];
      if (text.empty()) continue;  // reported by the completeness test
      // Stops the whole test on malformed text, because the code points collected so far would be
      // incomplete and the checks below would judge only part of the entry.
      ASSERT_TRUE(DecodeUtf8(text, codes)) << entry.name << " in " << LanguageCode(language);
      // A line feed is the one character below 0x20 that may appear, so a tab or a carriage return
      // pasted in with a translation fails here.
      for (char32_t code : codes)
        EXPECT_TRUE(code == U'\n' || code >= 0x20)
            << entry.name << " in " << LanguageCode(language) << " holds U+" << std::hex
            << static_cast<unsigned>(code);
      EXPECT_NE(text.front(), '\n') << entry.name << " in " << LanguageCode(language);
      EXPECT_NE(text.back(), '\n') << entry.name << " in " << LanguageCode(language);
    }
  }
}

// The English entry of every single-message field, as the screens expect it.
const std::map<std::string, std::string>& ExpectedEnglish() {
  // Keyed by field name and compared byte for byte, so a change to an English text in the tables
  // has to be repeated here. The invitation note carries 300 because Tables() is built with the
  // default bonus.
  static const std::map<std::string, std::string> expected = {
      {"menuWaitMoment", "Wait a moment..."},
      {"menuTapToPlay", "Tap to play"},
      {"menuGetFree", "Get free Keys, Hoverboard"},
      {"menuOn", "On"},
      {"menuOff", "Off"},
      {"menuLow", "Low"},
      {"menuMedium", "Medium"},
      {"menuHigh", "High"},
      {"menuFriend", "Friend"},
      {"menuCountry", "Country"},
      {"menuApply", "Apply"},
      {"menuCancel", "Cancel"},
      {"menuUpVideo", "SHARE VIDEO"},
      {"menuMissions", "MISSIONS"},
      {"menuChallenge", "CHALLENGE"},
      {"menuTitleMissions", "Collect items"},
      {"menuTitleChallenge", "Collect letters"},
      {"menuNoMissions", "No missions"},
      {"menuNoChallenge", "No challenge"},
      {"menuNoteMissions",
       "While running, you will see different items on your way. Pick them up, if you collect "
       "the neccessary number, you will be rewarded with the gift as shown above."},
      {"menuNoteChallenge",
       "While running, you will see the alphabet shown on the road. Pick them up, if you "
       "collect the full letters in the word above, you will be rewarded with a random gift."},
      {"menuTopRun", "TOP RUN"},
      {"menuHero", "HERO"},
      {"menuShop", "SHOP"},
      {"menuOnline", "ONLINE"},
      {"menuPlay", "PLAY"},
      {"menuGetHoverboard", "GET HOVERBOARD"},
      {"menuGetKeys", "GET KEYS"},
      {"menuShare", "SHARE"},
      {"menuButtonShare", "SHARE NOW"},
      {"menuNoteShare",
       "Share this game with your friends on your Facebook page to unlock "
       "<color=green>Vavad</color> for free."},
      {"menuInvite", "INVITE"},
      {"menuButtonInvite", "INVITE NOW"},
      {"menuNoteInvite",
       "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The "
       "more friends you invite, the more coins you will get."},
      {"menuFindOpponents", "FIND OPPONENTS"},
      {"menuRate", "REVIEW"},
      {"menuButtonRate", "RATE"},
      {"menuNoteRate", "<color=green>Rate</color> and review."},
      {"menuNoteHoverboard", "Click the button below to get free <color=green>HOVERBOARD</color>."},
      {"menuNoteKeys", "Click the button below to get free <color=orange>KEYS</color>."},
      {"menuPleaseWait", "Please wait!"},
      {"menuClickView", "Click view"},
      {"menuSetting", "SETTINGS"},
      {"menuLanguage", "LANGUAGE"},
      {"menuBGMusic", "BACKGROUND MUSIC"},
      {"menuActionSound", "GAME SOUNDS"},
      {"menuLevelEffect", "LEVEL OF EFFECTS"},
      {"menuSkyEffect", "SKY EFFECTS"},
      {"menuSensitivity", "SENSITIVITY"},
      {"menuSpeedJump", "JUMP UP SPEED"},
      {"menuCompititor", "COMPETITOR\n(Need to reset)"},
      {"menuCurvedWorld", "CURVED WORLD"},
      {"menuPrivacyPolicy", "PRIVACY POLICY"},
      {"menuQuitGame", "QUIT GAME"},
      {"menuInforDetail", "Trundelo is a fun, addicting, endless running game."},
      {"menuInforStart", "I scored"},
      {"menuInforEnd", "points, in Trundelo, what about you?"},
      {"menuMessageInvite", "Come play this great game!"},
      {"menuTitleInvite", "INVITE FRIENDS"},
      {"playBonus", "BONUS"},
      {"playRoad", "ROAD"},
      {"playWinTop", "YOU"},
      {"playLoseTop", "YOU"},
      {"playWinDown", "WIN"},
      {"playLoseDown", "LOSE"},
      {"playYouWin", "YOU WIN"},
      {"playYouLose", "YOU LOSE"},
      {"playCoins", "coins"},
      {"playWinXTimes", "WIN ? TIMES"},
      {"playBonusTitle", "BONUS"},
      {"playBonusButton", "OKAY"},
      {"playBonusContent",
       "You get <color=orange>5000</color> coins and unlock the <color=green>Ruviruvi "
       "DU</color> for the first time play."},
      {"playHighScore", "HIGH SCORE"},
      {"playSwipeLeft", "Swipe left"},
      {"playSwipeRight", "Swipe right"},
      {"playSwipeUp", "Swipe up"},
      {"playSwipeDown", "Swipe down"},
      {"playUseHoverboard", "Double tap to\nuse <color=lime>HOVERBOARD</color>"},
      {"playUseHoverbike", "To use <color=lime>HOVERBIKE</color>\nTap the button with the icon"},
      {"playBeginMove", "Gorgeous moves!\n<color=lime>Let's GO!</color>"},
      {"playSaveMe", "Save me!"},
      {"playSetting", "SETTINGS"},
      {"playGoHome", "HOME"},
      {"playStartIn", "Resume in"},
      {"playKeyNeed", "NEED KEYS:"},
      {"heroCharacters", "CHARACTERS"},
      {"heroHoverboard", "HOVERBOARD"},
      {"heroNotEnough", "NOT ENOUGH"},
      {"heroSelected", "SELECTED"},
      {"heroUnlocked", "UNLOCKED"},
      {"topScore", "SCORE"},
      {"topNoName", "No name"},
      {"topDoubleCoin", "Double coins"},
      {"topLoading", "Loading"},
      {"topTopFriend", "TOP FRIEND"},
      {"topTopCountry", "TOP COUNTRY"},
      {"topTopWorld", "TOP WORLD"},
      {"topTopMultiplayer", "MULTIPLAYER"},
      {"topLoginFacebook", "FACEBOOK LOG IN"},
      {"topNoteGetStart", "GET"},
      {"topNoteGetEnd", "COINS IMMEDIATELY"},
      {"shopButtonBuy", "BUY"},
      {"shopBuyItem", "BUY ITEMS"},
      {"shopUpgrades", "UPGRADES"},
      {"shopBuyCoin", "BUY COINS"},
      {"shopBuyKey", "BUY KEYS"},
      {"shopSingleUse", "SINGLE USE"},
      {"shopTotal", "Total:"},
      {"shopUseRight", "Use right after purchase"},
      {"shopNotEnough", "Not enough coin"},
      {"shopMaxLevel", "Maximum level"},
      {"shopMaxNumber", "Maximum number"},
      {"shopStartPurchase", "You will have"},
      {"shopEndCoinPurchase", "coins right after the purchase."},
      {"shopEndKeysPurchase", "keys right after the purchase."},
      {"shopHoverboard", "HOVERBOARD"},
      {"shopChestBox", "CHEST BOX"},
      {"shopHeadStart", "HEADSTART"},
      {"shopScoreBooster", "SCOREBOOSTER"},
      {"shopJetpack", "JETPACK"},
      {"shopSneaker", "SUPER SNEAKER"},
      {"shopCoinMagnet", "COIN MAGNET"},
      {"shop2xMultiplier", "2X MULTIPLIER"},
      {"shopHoverbike", "HOVERBIKE"},
      {"shopDetailUpgrades", "Increase time to use"},
      {"shopDetailHoverboard",
       "If you hit an object while riding a hoverboard, your run won't end."},
      {"shopDetailChestbox",
       "It is a mystery gift box, with ramdom prizes inside, such as, coins, keys, hoverboards "
       "and more."},
      {"shopDetailHeadstart", "Lets you use HOVERBIKE at any time."},
      {"shopDetailScoreBooster", "Boost your score while running."},
      {"otherNewHighScore", "NEW HIGH SCORE"},
      {"otherTapContinue", "Tap to continue"},
      {"otherTapOpen", "Tap to open!"},
      {"notifiTitle", "Trundelo"},
      {"notifiContent", "You can be the best! Hurry back and put your skills at test!"},
      {"menuLocation", "LOCATION"},
      {"adsAdvert", "ADVERT"},
      {"adsRewardIn", "Reward in"},
      {"adsClosesIn", "Closes in"},
      {"adsWatchToEnd", "Watch to the end for your reward"},
      {"adsPromoCharacter", "New runners are waiting for you!"},
      {"adsPromoBoard", "Ride a brand-new hoverboard!"},
      {"adsPromoShop", "Power up in the shop!"},
  };
  return expected;
}

// Compares in both directions. The first loop finds a field without an expected text, and the
// second finds an expected text whose field has been renamed or removed.
TEST(LanguageTables, EnglishEntriesAreExact) {
  const AllLanguages& tables = Tables();
  std::set<std::string> seen;
  for (const AllLanguages::NamedMessage& field : AllLanguages::MessageFields()) {
    const std::string name(field.name);
    seen.insert(name);
    const auto expected = ExpectedEnglish().find(name);
    // Has to be fatal: the next check reads through the iterator, which is not allowed when it is
    // the end of the map.
    ASSERT_NE(expected, ExpectedEnglish().end()) << "no expected English text for " << name;
    EXPECT_EQ((tables.*field.field)[0], expected->second) << name;
  }
  for (const auto& [name, text] : ExpectedEnglish())
    EXPECT_TRUE(seen.count(name)) << name << " is not a message field";
}

TEST(LanguageTables, EnglishEntriesOfTheNestedLists) {
  const AllLanguages& tables = Tables();
  const std::vector<std::pair<const MessageList*, std::vector<std::string>>> cases = {
      {&tables.shopPackage, {"SMALL PACKAGE", "BIG PACKAGE", "LAVISH PACKAGE"}},
      {&tables.otherNameItemBonus,
       {"COIN PACKAGE", "KEY PACKAGE", "HOVERBOARD", "HEADSTART", "SCOREBOOSTER"}},
      {&tables.otherInfoItemBonus,
       {"You can use it to shop for items and upgrades.", "Helps you revive when you crash.",
        "Double-click to use when you are running.", "Lets you use HOVERBIKE at any time.",
        "Boost your score on the go."}},
  };
  for (const auto& [list, english] : cases) {
    // A fatal size check first, so that the loop below cannot index past the end of a shorter
    // list.
    ASSERT_EQ(list->size(), english.size());
    for (std::size_t i = 0; i < english.size(); ++i) EXPECT_EQ((*list)[i][0], english[i]);
  }
}

TEST(LanguageTables, NestedListsHaveOneEntryPerItem) {
  const AllLanguages& tables = Tables();
  EXPECT_EQ(tables.heroInfoHero.size(), 7u);
  EXPECT_EQ(tables.heroInfoHoverboard.size(), 10u);
  EXPECT_EQ(tables.shopPackage.size(), 3u);
  EXPECT_EQ(tables.otherNameItemBonus.size(), 5u);
  EXPECT_EQ(tables.otherInfoItemBonus.size(), 5u);
  // Names and descriptions are paired by index. Equal sizes let the description test use one index
  // for both, so a new character or board needs its name and its description together.
  EXPECT_EQ(heroNames.size(), tables.heroInfoHero.size());
  EXPECT_EQ(boardNames.size(), tables.heroInfoHoverboard.size());
}

TEST(LanguageTables, EveryTranslationKeepsTheColourTagsOfTheEnglishEntry) {
  for (const Entry& entry : AllEntries(Tables())) {
    const Message& message = *entry.message;
    // The tags are compared as an ordered list with their colour names. A translation that swaps
    // two coloured parts, drops a closing tag or changes green to lime therefore differs from the
    // English entry.
    const std::vector<std::string> english = ColourTags(message[0]);
    for (int language = 0; language < kLanguageCount; ++language) {
      EXPECT_EQ(ColourTags(message[language]), english)
          << entry.name << " in " << LanguageCode(language) << ": " << message[language];
      std::string plain;
      ColourTags(message[language], &plain);
      // With the well-formed tags taken out, any bracket left over belongs to a tag that was
      // mistyped. This also checks the English entry itself, which the comparison above only sets
      // against itself.
      EXPECT_EQ(plain.find_first_of("<>"), std::string::npos)
          << entry.name << " in " << LanguageCode(language) << " has a broken tag";
    }
  }
}

TEST(LanguageTables, EveryTranslationKeepsTheLineBreaksOfTheEnglishEntry) {
  for (const Entry& entry : AllEntries(Tables())) {
    const Message& message = *entry.message;
    // Language 0 is compared with itself, which costs nothing and keeps the loop the same as in
    // the other tests.
    for (int language = 0; language < kLanguageCount; ++language)
      EXPECT_EQ(Count(message[language], '\n'), Count(message[0], '\n'))
          << entry.name << " in " << LanguageCode(language) << ": " << message[language];
  }
  // The two-line hints are laid out for exactly two lines.
  for (const Message* hint : {&Tables().playUseHoverboard, &Tables().playUseHoverbike,
                              &Tables().playBeginMove, &Tables().menuCompititor})
    EXPECT_EQ(Count((*hint)[0], '\n'), 1);
}

// Each language is written in its own script; only a few entries are the same in every script.
TEST(LanguageTables, TranslationsAreWrittenInTheirLanguagesScript) {
  // Both ends belong to the range.
  struct Range {
    char32_t first, last;
  };
  // Only languages with a script of their own are listed; the Latin ones are compared with English
  // in the next test. Japanese has two ranges, kana and ideographs, and a character from either
  // one counts.
  const std::map<int, std::vector<Range>> scripts = {
      {static_cast<int>(Language::Russian), {{0x0400, 0x04FF}}},
      {static_cast<int>(Language::Arabic), {{0x0600, 0x06FF}}},
      {static_cast<int>(Language::Japanese), {{0x3040, 0x30FF}, {0x4E00, 0x9FFF}}},
      {static_cast<int>(Language::Korean), {{0xAC00, 0xD7AF}}},
      {static_cast<int>(Language::Chinese), {{0x4E00, 0x9FFF}}},
  };
  // Exempt pairs of entry name and language, where -1 stands for every language listed above. A
  // pair for one language leaves the entry under test in the others, so "menuBGMusic" is still
  // checked in Korean.
  const std::set<std::pair<std::string, int>> sameInEveryScript = {
      {"notifiTitle", -1},
      {"menuInforStart", -1},
      {"menuBGMusic", static_cast<int>(Language::Japanese)},
      {"playBonusButton", static_cast<int>(Language::Japanese)},
  };
  std::vector<char32_t> codes;
  for (const Entry& entry : AllEntries(Tables())) {
    for (const auto& [language, ranges] : scripts) {
      if (sameInEveryScript.count({entry.name, -1}) ||
          sameInEveryScript.count({entry.name, language}))
        continue;
      ASSERT_TRUE(DecodeUtf8((*entry.message)[language], codes));
      // One character from the script is enough, because names, tags, digits and units may stay in
      // Latin letters inside a translated text.
      const bool inScript = std::any_of(codes.begin(), codes.end(), [&](char32_t code) {
        return std::any_of(ranges.begin(), ranges.end(),
                           [&](const Range& r) { return code >= r.first && code <= r.last; });
      });
      EXPECT_TRUE(inScript) << entry.name << " in " << LanguageCode(language) << ": "
                            << (*entry.message)[language];
    }
  }
}

// A Latin-script translation equal to the English entry is a forgotten translation, unless the
// word is the one the language uses too (loan words, proper names).
TEST(LanguageTables, LatinScriptTranslationsDifferFromEnglish) {
  constexpr int fr = static_cast<int>(Language::French), de = static_cast<int>(Language::German),
                es = static_cast<int>(Language::Spanish),
                pt = static_cast<int>(Language::Portuguese), every = -1;
  // An entry belongs here only when the language really uses the same word, since a pair in this
  // set switches the check off. "menuInforStart" is exempt everywhere, and its Vietnamese text is
  // covered by a test of its own further down.
  std::set<std::pair<std::string, int>> sameAsEnglish = {
      {"notifiTitle", every},       {"menuInforStart", every},   {"menuMissions", fr},
      {"menuShop", de},             {"menuOnline", de},          {"menuOnline", pt},
      {"playBonus", de},            {"playBonusTitle", fr},      {"playBonusTitle", de},
      {"playBonusTitle", es},       {"playBonusButton", de},     {"topScore", fr},
      {"shopUpgrades", de},         {"shopTotal", es},           {"shopTotal", pt},
  };
  // Each of these five entries is exempt in four languages, but not in Vietnamese, where the text
  // must still differ. "otherNameItemBonus[2]" is the HOVERBOARD entry of that list, named the way
  // AllEntries builds its names.
  for (const char* loanWord : {"heroHoverboard", "shopHoverboard", "otherNameItemBonus[2]",
                               "shopJetpack", "shopHoverbike"})
    for (int language : {fr, de, es, pt}) sameAsEnglish.insert({loanWord, language});
  for (const Entry& entry : AllEntries(Tables())) {
    for (Language language : {Language::French, Language::German, Language::Spanish,
                              Language::Portuguese, Language::Vietnamese}) {
      const int index = static_cast<int>(language);
      if (sameAsEnglish.count({entry.name, -1}) || sameAsEnglish.count({entry.name, index}))
        continue;
      EXPECT_NE((*entry.message)[index], (*entry.message)[0])
          << entry.name << " in " << LanguageCode(index);
    }
  }
}

TEST(LanguageTables, InvitationNoteCarriesTheBonusGivenAtInitialisation) {
  // A bonus other than the default, so that a number written straight into a translation shows up
  // as wrong.
  const AllLanguages tables = AllLanguages::Build(450);
  EXPECT_EQ(tables.menuNoteInvite[0],
            "Send out invitations to your friends <color=green>(450 coins/ friend)</color>. The "
            "more friends you invite, the more coins you will get.");
  for (int language = 0; language < kLanguageCount; ++language) {
    const std::string& text = tables.menuNoteInvite[language];
    // Cuts the text at the green tag, so both positions compared below count from there. The tag
    // has to be present: without it the start position would be npos and substr would throw.
    const std::string inside = text.substr(text.find("<color=green>"));
    EXPECT_NE(inside.find("450"), std::string::npos) << LanguageCode(language) << ": " << text;
    // The number must come before the first closing tag, which puts it inside the coloured part
    // and not merely somewhere in the sentence.
    EXPECT_LT(inside.find("450"), inside.find("</color>")) << LanguageCode(language);
    EXPECT_EQ(text.find("300"), std::string::npos) << LanguageCode(language);
  }
}

TEST(LanguageTables, GameNameEntriesCarryTheGameName) {
  const AllLanguages& tables = Tables();
  EXPECT_EQ(tables.gameName, "Trundelo");
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(tables.notifiTitle[language], "Trundelo");
    // A position of 0 means that the text starts with the name, while the closing line of the
    // score story may carry it anywhere.
    EXPECT_EQ(tables.menuInforDetail[language].find("Trundelo"), 0u) << LanguageCode(language);
    EXPECT_NE(tables.menuInforEnd[language].find("Trundelo"), std::string::npos)
        << LanguageCode(language);
  }
}

TEST(LanguageTables, ScoreStoryOpeningIsEnglishExceptInVietnamese) {
  const Message& start = Tables().menuInforStart;
  for (int language = 0; language < kLanguageCount; ++language) {
    if (language == kVietnamese)
      EXPECT_NE(start[language], "I scored");
    else
      EXPECT_EQ(start[language], "I scored") << LanguageCode(language);
  }
}

TEST(LanguageTables, LanguageNamesCodesAndSupport) {
  const AllLanguages& tables = Tables();
  // The rows stand in the numeric order of Language, the same order as in LanguageCode, because
  // the loop uses one index for these rows and for the three lists in the tables.
  const std::pair<const char*, const char*> expected[kLanguageCount] = {
      {"English", "EN"}, {"Русский", "RU"}, {"Français", "FR"},  {"Deutsche", "DE"},
      {"Español", "ES"}, {"Português", "PT"}, {"عربى", "SA"},      {"日本語", "JP"},
      {"한국어", "KR"},  {"中文", "CN"},      {"Tiếng Việt", "VN"},
  };
  for (int language = 0; language < kLanguageCount; ++language) {
    EXPECT_EQ(tables.listLanguage[language], expected[language].first);
    EXPECT_EQ(tables.listLangShort[language], expected[language].second);
    EXPECT_TRUE(tables.listSupport[language]) << LanguageCode(language);
  }
}

// The missions dialog tells "accept" and "give up" apart by the button's text, in any language.
TEST(LanguageTables, AcceptAndCancelTextsNeverCoincide) {
  // Every accept text is compared with every cancel text, also across languages, so a match on the
  // button's text stays unambiguous whichever language either text came from.
  const AllLanguages& tables = Tables();
  for (const std::string& apply : tables.menuApply)
    for (const std::string& cancel : tables.menuCancel) EXPECT_NE(apply, cancel);
}

// Exactly one, so a translation phrased as a question would fail with a second mark. Only the
// ASCII character counts; a full-width question mark does not.
TEST(LanguageTables, WinCountPlaceholderAppearsOnceInEveryLanguage) {
  for (int language = 0; language < kLanguageCount; ++language)
    EXPECT_EQ(Count(Tables().playWinXTimes[language], '?'), 1) << LanguageCode(language);
}

TEST(LanguageTables, RewardNamesAndAmountsSurviveTranslation) {
  const AllLanguages& tables = Tables();
  for (int language = 0; language < kLanguageCount; ++language) {
    // The tags are part of the searched text, so the name has to be the coloured part. In the same
    // way an amount written with a separator, such as 5.000, would not match below.
    EXPECT_NE(tables.menuNoteShare[language].find("<color=green>Vavad</color>"), std::string::npos)
        << LanguageCode(language);
    EXPECT_NE(tables.playBonusContent[language].find("<color=orange>5000</color>"),
              std::string::npos)
        << LanguageCode(language);
    EXPECT_NE(tables.playBonusContent[language].find("<color=green>Ruviruvi DU</color>"),
              std::string::npos)
        << LanguageCode(language);
  }
}

// The share reward and the first-game-over gift are the second character and board (code "002").
TEST(LanguageTables, CatalogueNamesIncludeTheRewards) {
  // Index 1 is the second item, and the names are the ones that the share note and the bonus text
  // promise to the player.
  EXPECT_EQ(heroNames[1], "Vavad");
  EXPECT_EQ(boardNames[1], "Ruviruvi DU");
  // A set drops duplicates, so equal sizes mean that no two names are the same.
  EXPECT_EQ(std::set<std::string_view>(heroNames.begin(), heroNames.end()).size(),
            heroNames.size());
  EXPECT_EQ(std::set<std::string_view>(boardNames.begin(), boardNames.end()).size(),
            boardNames.size());
}

TEST(LanguageTables, DescriptionsNameTheirItemInEveryLanguage) {
  const AllLanguages& tables = Tables();
  for (std::size_t i = 0; i < heroNames.size(); ++i) {
    for (int language = 0; language < kLanguageCount; ++language) {
      const std::string& text = tables.heroInfoHero[i][language];
      // Without a line break find returns npos, and substr then gives the whole text. The label
      // before the name is translated, so only the end of the line is compared: "Name: Teresa"
      // ends with "Teresa".
      const std::string firstLine = text.substr(0, text.find('\n'));
      EXPECT_TRUE(firstLine.ends_with(heroNames[i])) << LanguageCode(language) << ": " << text;
    }
  }
  // A board's description has the bare name as its first line. Taking one character more than the
  // name includes the line break, so a longer name that merely begins the same way does not pass.
  for (std::size_t i = 0; i < boardNames.size(); ++i)
    for (int language = 0; language < kLanguageCount; ++language)
      EXPECT_EQ(tables.heroInfoHoverboard[i][language].substr(0, boardNames[i].size() + 1),
                std::string(boardNames[i]) + "\n")
          << LanguageCode(language);
  EXPECT_EQ(tables.heroInfoHero[0][0],
            "Name: Teresa\nOrigin: Egypt\nHeight: 150 cm\nWeight: 48 kg\n"
            "Hobbies: Mystical Adventures");
  EXPECT_EQ(tables.heroInfoHero[1][0],
            "Name: Vavad\nOrigin: Armenia\nSex: Male\nAge: 19\nHeight: 178 cm\nWeight: 70 kg\n"
            "Hobbies: Street Drumming");
  EXPECT_EQ(tables.heroInfoHoverboard[0][0], "Kareta\nLength: 75 cm\nWidth: 40 cm\nWeight: 3.5 kg");
  EXPECT_EQ(tables.heroInfoHoverboard[0][static_cast<int>(Language::German)],
            "Kareta\nLänge: 75 cm\nBreite: 40 cm\nGewicht: 3,5 kg");
}

// The numbers of a description, with a decimal comma read as a point.
std::vector<std::string> Numbers(const std::string& text) {
  // Answers false past the end, which is what stops the inner loops at the end of the text. The
  // cast is needed because bytes of non-ASCII characters can be negative as char, and std::isdigit
  // is undefined for such values.
  const auto isDigit = [&](std::size_t i) {
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
  };
  std::vector<std::string> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!isDigit(i)) {
      ++i;
      continue;
    }
    std::string number;
    while (isDigit(i)) number += text[i++];
    // A separator is taken only when a digit follows, so "3,5 kg" gives "3.5" while a full stop
    // after "19" ends the number. Reading text[i] at the very end is allowed: std::string returns
    // a null character there, and it matches neither separator.
    if ((text[i] == '.' || text[i] == ',') && isDigit(i + 1)) {
      number += '.';
      ++i;
      while (isDigit(i)) number += text[i++];
    }
    numbers.push_back(number);
  }
  return numbers;
}

TEST(LanguageTables, DescriptionsGiveTheSameMeasuresInEveryLanguage) {
  const AllLanguages& tables = Tables();
  for (const MessageList* list : {&tables.heroInfoHero, &tables.heroInfoHoverboard}) {
    for (const Message& description : *list) {
      // Guards against an empty comparison: if no number were found in the English text,
      // translations without numbers would pass unnoticed.
      ASSERT_FALSE(Numbers(description[0]).empty()) << description[0];
      for (int language = 0; language < kLanguageCount; ++language)
        EXPECT_EQ(Numbers(description[language]), Numbers(description[0]))
            << LanguageCode(language) << ": " << description[language];
    }
  }
}

TEST(LanguageLookup, BadIndexReadsEnglish) {
  const Message& message = Tables().menuPlay;
  // The addresses are compared, which shows that the lookup returns the stored English entry
  // itself and not a copy. kLanguageCount is the first index past the end, and the two extremes
  // would expose arithmetic on the index that overflows.
  for (int bad : {-1, kLanguageCount, kLanguageCount + 5, INT_MIN, INT_MAX})
    EXPECT_EQ(&Text(message, bad), &message[0]) << bad;
  for (int language = 0; language < kLanguageCount; ++language)
    EXPECT_EQ(&Text(message, language), &message[language]);
  EXPECT_EQ(Text(message, kVietnamese), "CHƠI");
}

TEST(SharedLanguageTables, FirstReadWithoutInitialiseUsesTheDefaultBonus) {
  // Runs in a fresh copy of the test program, where nothing has touched the tables yet.
  const std::string style = GTEST_FLAG_GET(death_test_style);
  // In this style the child starts the test program again and runs only this test up to the
  // statement below. A plain fork would inherit tables that earlier tests may already have
  // initialised.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The child reports through its exit code, 0 only when all three conditions hold. Whether the
  // tables are fresh must be read before Get, because Get itself initialises them.
  EXPECT_EXIT(
      {
        const bool fresh = !AllLanguages::IsInitialised();
        const bool hasDefault =
            AllLanguages::Get().menuNoteInvite[0].find("(300 coins/ friend)") != std::string::npos;
        std::exit(fresh && hasDefault && AllLanguages::IsInitialised() ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
  // The flag is global to the test program, so the earlier style is put back for the death tests
  // of other files.
  GTEST_FLAG_SET(death_test_style, style);
}

TEST(SharedLanguageTables, InitialiseRebuildsInPlaceAndKeepsResources) {
  AllLanguages::SetFonts({"FontA-EN", "FontA-RU"}, {"FontB-EN"});
  AllLanguages::SetFlagIcons({"FlagEN"});
  // Taken before the rebuild and used after it, as a screen holding on to a message would do. The
  // same address afterwards, now with the new number in the text, shows that the tables are
  // refilled and not replaced.
  const Message* note = &AllLanguages::Get().menuNoteInvite;

  AllLanguages::Initialise(725);
  EXPECT_TRUE(AllLanguages::IsInitialised());
  EXPECT_EQ(&AllLanguages::Get().menuNoteInvite, note);
  EXPECT_NE((*note)[0].find("(725 coins/ friend)"), std::string::npos);
  EXPECT_EQ(AllLanguages::Get().listFontLangA, (std::vector<FontHandle>{"FontA-EN", "FontA-RU"}));
  EXPECT_EQ(AllLanguages::Get().listFontLangB, std::vector<FontHandle>{"FontB-EN"});
  EXPECT_EQ(AllLanguages::Get().listIconLang, std::vector<IconHandle>{"FlagEN"});

  // The shared tables live as long as the process, so the default bonus and the empty fonts and
  // icons are restored for whichever test runs next.
  AllLanguages::Initialise(kDefaultCoinBonusInvite);
  EXPECT_NE((*note)[0].find("(300 coins/ friend)"), std::string::npos);
  AllLanguages::SetFonts({}, {});
  AllLanguages::SetFlagIcons({});
}

}  // namespace
}  // namespace localisation
