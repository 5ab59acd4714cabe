// The table holder: builds the tables, keeps the shared instance and answers lookups.
#include "ui/localisation/AllLanguages.h"

#include <utility>

#include "ui/localisation/AllLanguagesContent.h"

namespace localisation {
namespace {

struct SharedTables {
  AllLanguages tables;
  bool initialised = false;
};

// A function-local static is built on the first call, so code that runs during static
// initialisation finds it ready too.
SharedTables& Shared() {
  static SharedTables shared;
  return shared;
}

// Reads the shared tables, building them with the default bonus on first use.
AllLanguages& SharedInitialised() {
  SharedTables& shared = Shared();
  // Initialise reaches the tables through Shared(), not through this function, so the call does
  // not recurse.
  if (!shared.initialised) AllLanguages::Initialise(kDefaultCoinBonusInvite);
  return shared.tables;
}

void FillLanguageList(AllLanguages& tables) {
  tables.listSupport.fill(true);
  tables.listLanguage = {
      "English",     // EN
      "Русский",     // RU
      "Français",    // FR
      "Deutsche",    // DE
      "Español",     // ES
      "Português",   // PT
      "عربى",        // SA
      "日本語",      // JP
      "한국어",      // KR
      "中文",        // CN
      "Tiếng Việt",  // VN
  };
  tables.listLangShort = Modules::kLanguageShortCodes;
}

}  // namespace

namespace detail {

// Each language sets the words around `middle` itself: "Get " + "300" + " coins" gives "Get 300
// coins". The exact length is reserved first, so the appends do not reallocate.
Message Compose(const Message& before, std::string_view middle, const Message& after) {
  Message joined;
  for (int i = 0; i < kLanguageCount; ++i) {
    joined[i].reserve(before[i].size() + middle.size() + after[i].size());
    joined[i].append(before[i]).append(middle).append(after[i]);
  }
  return joined;
}

}  // namespace detail

// Starts from a new table each time; FillDescriptions appends, so filling the same table twice
// would double its lists.
AllLanguages AllLanguages::Build(int coinBonusInvite) {
  AllLanguages tables;
  FillLanguageList(tables);
  detail::FillMenuTexts(tables, coinBonusInvite);
  detail::FillPlayTexts(tables);
  detail::FillShopTexts(tables);
  detail::FillDescriptions(tables);
  detail::FillDeviceTexts(tables);
  detail::FillAdsTexts(tables);
  return tables;
}

// Builds the new texts aside, then moves the resource lists over before the assignment, which
// would otherwise replace them. The strings and message lists get new contents, so a pointer to
// characters or to a list entry must not be kept across a call.
void AllLanguages::Initialise(int coinBonusInvite) {
  SharedTables& shared = Shared();
  AllLanguages built = Build(coinBonusInvite);
  built.listIconLang = std::move(shared.tables.listIconLang);
  built.listFontLangA = std::move(shared.tables.listFontLangA);
  built.listFontLangB = std::move(shared.tables.listFontLangB);
  shared.tables = std::move(built);
  shared.initialised = true;
}

bool AllLanguages::IsInitialised() { return Shared().initialised; }

const AllLanguages& AllLanguages::Get() { return SharedInitialised(); }

// Icons set before Initialise() build the tables with the default bonus; the later call replaces
// the texts and keeps the icons.
void AllLanguages::SetFlagIcons(std::vector<IconHandle> icons) {
  SharedInitialised().listIconLang = std::move(icons);
}

void AllLanguages::SetFonts(std::vector<FontHandle> fontsA, std::vector<FontHandle> fontsB) {
  AllLanguages& tables = SharedInitialised();
  tables.listFontLangA = std::move(fontsA);
  tables.listFontLangB = std::move(fontsB);
}

std::span<const AllLanguages::NamedMessage> AllLanguages::MessageFields() {
#define TRUNDELO_NAME_MESSAGE(name) NamedMessage{#name, &AllLanguages::name},
  static const NamedMessage fields[] = {TRUNDELO_LANGUAGE_MESSAGES(TRUNDELO_NAME_MESSAGE)};
#undef TRUNDELO_NAME_MESSAGE
  return fields;
}

// Returns a reference into `message`, which must outlive its use; -1 and 11 both read entry 0.
const std::string& Text(const Message& message, int languageIndex) {
  if (languageIndex < 0 || languageIndex >= kLanguageCount) languageIndex = 0;
  return message[static_cast<std::size_t>(languageIndex)];
}

}  // namespace localisation
