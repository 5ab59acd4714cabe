// The game's built-in texts: every message the player reads, in each of the eleven languages,
// plus the language names, short codes and per-language resource lists.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "state/LanguageCodes.h"

namespace localisation {

// The fixed language order; the value is the index into every message list.
enum class Language : int {
  English = 0,
  Russian,
  French,
  German,
  Spanish,
  Portuguese,
  Arabic,
  Japanese,
  Korean,
  Chinese,
  Vietnamese,
};

inline constexpr int kLanguageCount = Modules::kLanguageCodeCount;

// One message: its text in each language, in language order.
using Message = std::array<std::string, kLanguageCount>;
// A numbered list of messages (character descriptions, package names ...).
using MessageList = std::vector<Message>;

// Resource handles for the per-language flag icons and fonts. For now these are names (an icon
// resource name, a font family name) that start-up code fills in; a real handle type can
// replace them without touching the texts.
using IconHandle = std::string;
using FontHandle = std::string;

inline constexpr std::string_view kGameName = "Trundelo";
// Coins per invited friend used when the tables are first read before Initialise().
inline constexpr int kDefaultCoinBonusInvite = 300;

// The names of the seven characters and ten boards, in catalogue order. They are proper names:
// every language writes them the same way, and the descriptions below start with them.
inline constexpr std::array<std::string_view, 7> heroNames = {
    "Teresa", "Vavad", "Mika", "Kofi", "Aiko", "Rafael", "Lenka"};
inline constexpr std::array<std::string_view, 10> boardNames = {
    "Kareta",    "Ruviruvi DU", "Zephyra",     "Blitz Tomo", "Nebulon",
    "Koru Wave", "Tundra X",    "Sparrowtail", "Magmar",     "Solstice"};

// Every single-message field, grouped by the screen that shows it. Used to declare the fields
// and to list them for code that walks all messages.
#define TRUNDELO_LANGUAGE_MESSAGES(X)                                                          \
  X(menuWaitMoment) X(menuTapToPlay) X(menuGetFree) X(menuOn) X(menuOff) X(menuLow)            \
  X(menuMedium) X(menuHigh) X(menuFriend) X(menuCountry) X(menuApply) X(menuCancel)            \
  X(menuUpVideo) X(menuMissions) X(menuChallenge) X(menuTitleMissions) X(menuTitleChallenge)   \
  X(menuNoMissions) X(menuNoChallenge) X(menuNoteMissions) X(menuNoteChallenge) X(menuTopRun)  \
  X(menuHero) X(menuShop) X(menuOnline) X(menuPlay) X(menuGetHoverboard) X(menuGetKeys)        \
  X(menuShare) X(menuButtonShare) X(menuNoteShare) X(menuInvite) X(menuButtonInvite)           \
  X(menuNoteInvite) X(menuFindOpponents) X(menuRate) X(menuButtonRate) X(menuNoteRate)         \
  X(menuNoteHoverboard) X(menuNoteKeys) X(menuPleaseWait) X(menuClickView) X(menuSetting)      \
  X(menuLanguage) X(menuBGMusic) X(menuActionSound) X(menuLevelEffect) X(menuSkyEffect)        \
  X(menuSensitivity) X(menuSpeedJump) X(menuCompititor) X(menuCurvedWorld)                     \
  X(menuPrivacyPolicy) X(menuQuitGame) X(menuInforDetail) X(menuInforStart) X(menuInforEnd)    \
  X(menuMessageInvite) X(menuTitleInvite)                                                      \
  X(playBonus) X(playRoad) X(playWinTop) X(playLoseTop) X(playWinDown) X(playLoseDown)         \
  X(playYouWin) X(playYouLose) X(playCoins) X(playWinXTimes) X(playBonusTitle)                 \
  X(playBonusButton) X(playBonusContent) X(playHighScore) X(playSwipeLeft) X(playSwipeRight)   \
  X(playSwipeUp) X(playSwipeDown) X(playUseHoverboard) X(playUseHoverbike) X(playBeginMove)    \
  X(playSaveMe) X(playSetting) X(playGoHome) X(playStartIn) X(playKeyNeed)                     \
  X(heroCharacters) X(heroHoverboard) X(heroNotEnough) X(heroSelected) X(heroUnlocked)         \
  X(topScore) X(topNoName) X(topDoubleCoin) X(topLoading) X(topTopFriend) X(topTopCountry)     \
  X(topTopWorld) X(topTopMultiplayer) X(topLoginFacebook) X(topNoteGetStart) X(topNoteGetEnd)  \
  X(shopButtonBuy) X(shopBuyItem) X(shopUpgrades) X(shopBuyCoin) X(shopBuyKey)                 \
  X(shopSingleUse) X(shopTotal) X(shopUseRight) X(shopNotEnough) X(shopMaxLevel)               \
  X(shopMaxNumber) X(shopStartPurchase) X(shopEndCoinPurchase) X(shopEndKeysPurchase)          \
  X(shopHoverboard) X(shopChestBox) X(shopHeadStart) X(shopScoreBooster) X(shopJetpack)        \
  X(shopSneaker) X(shopCoinMagnet) X(shop2xMultiplier) X(shopHoverbike) X(shopDetailUpgrades)  \
  X(shopDetailHoverboard) X(shopDetailChestbox) X(shopDetailHeadstart)                         \
  X(shopDetailScoreBooster)                                                                    \
  X(otherNewHighScore) X(otherTapContinue) X(otherTapOpen)                                     \
  X(menuLocation)                                                                            \
  X(notifiTitle) X(notifiContent)                                                            \
  X(adsAdvert) X(adsRewardIn) X(adsClosesIn) X(adsWatchToEnd) X(adsPromoCharacter)            \
  X(adsPromoBoard) X(adsPromoShop)

// The table holder. One instance lives for the whole program; screens read it through Get():
//   Text(AllLanguages::Get().menuTapToPlay, indexLanguage)
// Texts are filled once and then only read (from the game thread). Only the three resource
// lists are set later, by start-up code.
struct AllLanguages {
  std::string gameName{kGameName};

  std::vector<IconHandle> listIconLang;   // flag icon per language (may hold fewer entries)
  std::vector<FontHandle> listFontLangA;  // font for titles, buttons and short labels
  std::vector<FontHandle> listFontLangB;  // font for running text

  std::array<bool, kLanguageCount> listSupport{};  // whether a language may be chosen
  Message listLanguage;   // each language's name, written in that language
  Message listLangShort;  // two-letter codes, as stored in the settings

#define TRUNDELO_DECLARE_MESSAGE(name) Message name;
  TRUNDELO_LANGUAGE_MESSAGES(TRUNDELO_DECLARE_MESSAGE)
#undef TRUNDELO_DECLARE_MESSAGE

  MessageList heroInfoHero;        // one description per character, in catalogue order
  MessageList heroInfoHoverboard;  // one description per board, in catalogue order
  MessageList shopPackage;         // the three purchase packages
  MessageList otherNameItemBonus;  // names of the five reward kinds
  MessageList otherInfoItemBonus;  // descriptions of the five reward kinds

  // Builds a complete table. `coinBonusInvite` goes into the invitation note.
  static AllLanguages Build(int coinBonusInvite);

  // Fills the shared table; the game calls it once at start-up with its invitation bonus. A
  // later call rebuilds the texts in place (references to fields stay valid) and keeps the
  // resource lists.
  static void Initialise(int coinBonusInvite);
  static bool IsInitialised();

  // The shared table. Read before Initialise(), it is built with kDefaultCoinBonusInvite.
  static const AllLanguages& Get();

  // Start-up code hands over the resource lists, one entry per language in language order.
  static void SetFlagIcons(std::vector<IconHandle> icons);
  static void SetFonts(std::vector<FontHandle> fontsA, std::vector<FontHandle> fontsB);

  // Every single-message field with its name, in declaration order.
  struct NamedMessage {
    std::string_view name;
    Message AllLanguages::*field;
  };
  static std::span<const NamedMessage> MessageFields();
};

// The entry of `message` for a language; an index outside the table reads English.
const std::string& Text(const Message& message, int languageIndex);

}  // namespace localisation
