// The general helpers of Modules.
#include "state/ModulesHelpers.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <ctime>
#include <limits>
#include <string>

#include "state/ModulesProgress.h"
#include "state/ModulesRun.h"
#include "state/ModulesTunables.h"
#include "platform/Engine.h"
#include "platform/Layers.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/Time.h"

namespace Modules {

namespace {

// Counts the fixed time steps that cover a duration, searches and relayers object trees, works out
// how long a picked-up item lasts, keeps a moment as six integers in the settings store and prices
// a revive. Nothing here has state of its own: the functions work on the shared fields of Modules,
// and only SetAllowHoverbike writes one. SaveNewDateTime and LoadOldDateTime meet through one
// table of key suffixes, so a moment comes back only under the prefix it was saved with.
constexpr double kWholeTolerance = 1e-6;

// NaN must be kept out by the caller: it fails both comparisons and would reach the cast, which is
// undefined for it. Infinities are fine and give the int limits.
int SaturateToInt(double value) {
  if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
  if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

int SaturateToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

}  // namespace

int StepsCovering(double seconds, double stepSeconds) {
  if (!std::isfinite(stepSeconds) || !(stepSeconds > 0.0) || std::isnan(seconds)) return 0;
  const double steps = seconds / stepSeconds;
  const double whole = std::nearbyint(steps);
  // Absorbs rounding noise that ceil would turn into an extra step. One second over a step of
  // 0.02f gives about 50.000001, which counts as 50 rather than 51. The tolerance grows with the
  // count because the error does too.
  const bool nearlyWhole = std::abs(steps - whole) <= kWholeTolerance * std::max(1.0, std::abs(steps));
  return SaturateToInt(nearlyWhole ? whole : std::ceil(steps));
}

int SecondsToTimePerFrame(int seconds) {
  return StepsCovering(static_cast<double>(seconds), static_cast<double>(platform::Time::FixedDeltaTime()));
}

// Expects decimal digits only, since no character is checked: "" gives 0, and "-5" gives -3 * 10 +
// 5 = -25.
int IntParseFast(std::string_view value) {
  std::uint32_t number = 0;
  for (const char c : value) {
    const int difference = static_cast<int>(static_cast<unsigned char>(c)) - '0';
    number = number * 10u + static_cast<std::uint32_t>(difference);  // wraps modulo 2^32
  }
  return static_cast<int>(number);  // the two's complement reading of the 32 bits
}

// Searches depth first: a child's whole subtree comes before its next sibling, so a deep match
// under the first child wins over a direct second child. `obj` itself is not tested.
platform::GameObject* GetChildGameObject(const platform::GameObject& obj, std::string_view name) {
  for (const auto& child : obj.children()) {
    if (child->name() == name) return child.get();
    if (platform::GameObject* found = GetChildGameObject(*child, name)) return found;
  }
  return nullptr;
}

namespace {

void ApplyLayer(platform::GameObject& object, int layer, bool includeChildren) {
  object.SetLayer(layer);
  if (!includeChildren) return;
  for (const auto& child : object.children()) ApplyLayer(*child, layer, true);
}

}  // namespace

void SetLayer(platform::GameObject& parent, std::string_view layerName, bool includeChildren) {
  const int layer = platform::Layers::NameToLayer(layerName);
  if (layer < 0) {
    platform::Log().warn("no layer is named '{}'; '{}' keeps its layer", layerName, parent.name());
    return;
  }
  ApplyLayer(parent, layer, includeChildren);
}

// Both ends of the range move by the same amount, so its width stays: a base of {10, 15} at level
// 3 with 2 per level gives {16, 21}.
platform::Vec2 GetTimeItemUse(TypeItems codeItem) {
  platform::Vec2 base = timeUseSkis;
  int level = levelUpgradeSkis;
  switch (codeItem) {
    case TypeItems::sneaker: base = timeUsePower; level = levelUpgradePower; break;
    case TypeItems::magnet: base = timeUseMagnet; level = levelUpgradeMagnet; break;
    case TypeItems::jetpack: base = timeUseRocket; level = levelUpgradeRocket; break;
    case TypeItems::xpoint: base = timeUseXPoint; level = levelUpgradeXPoint; break;
    case TypeItems::hoverbike: base = timeUseCable; level = levelUpgradeCable; break;
    default: break;  // the hoverboard and every kind without a range of its own
  }
  const float added = timeAddPerLevel * static_cast<float>(level);
  return {base.x + added, base.y + added};
}

DateTime DateTime::Now() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

std::optional<std::int64_t> DateTime::ToUnixSeconds() const {
  std::tm fields{};
  // Widened to 64 bits first, so that a year near the lowest int cannot overflow in the
  // subtraction.
  fields.tm_year = SaturateToInt(static_cast<std::int64_t>(year) - 1900);
  fields.tm_mon = SaturateToInt(static_cast<std::int64_t>(month) - 1);
  fields.tm_mday = day;
  fields.tm_hour = hour;
  fields.tm_min = minute;
  fields.tm_sec = second;
  fields.tm_isdst = -1;  // whatever daylight saving time was in force then
  // -1 is also a valid result, the second before the epoch, so only errno tells a failure apart,
  // and it must be cleared beforehand.
  errno = 0;
  const std::time_t seconds = std::mktime(&fields);
  if (seconds == static_cast<std::time_t>(-1) && errno != 0) return std::nullopt;
  return static_cast<std::int64_t>(seconds);
}

namespace {

struct DateTimeEntry {
  const char* suffix;
  int DateTime::*component;
};

// The suffixes are part of the stored keys: renaming one makes values already saved under it read
// as absent.
constexpr DateTimeEntry kDateTimeEntries[] = {
    {"Year", &DateTime::year},     {"Month", &DateTime::month},   {"Day", &DateTime::day},
    {"Hour", &DateTime::hour},     {"Minute", &DateTime::minute}, {"Second", &DateTime::second},
};

platform::SettingsStore* FindStore() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine ? engine->FindSystem<platform::SettingsStore>() : nullptr;
}

std::string EntryKey(std::string_view prefix, const char* suffix) {
  std::string key(prefix);
  key += suffix;
  return key;
}

}  // namespace

void SaveNewDateTime(std::string_view firstSave) {
  platform::SettingsStore* store = FindStore();
  if (!store) {
    platform::Log().warn("no settings store: the date and time under '{}' are not saved", firstSave);
    return;
  }
  // Every change is written to the file at once, so the six entries are saved when this returns.
  const DateTime now = DateTime::Now();
  for (const DateTimeEntry& entry : kDateTimeEntries)
    store->SetInt(EntryKey(firstSave, entry.suffix), now.*entry.component);
}

// Starts from the current moment, which supplies the default for each absent entry; a partly
// stored date therefore comes back mixed with today's parts.
DateTime LoadOldDateTime(std::string_view firstSave) {
  DateTime loaded = DateTime::Now();
  const platform::SettingsStore* store = FindStore();
  if (!store) {
    platform::Log().warn("no settings store: the date and time under '{}' read as now", firstSave);
    return loaded;
  }
  for (const DateTimeEntry& entry : kDateTimeEntries) {
    int& component = loaded.*entry.component;
    component = SaturateToInt(store->GetInt(EntryKey(firstSave, entry.suffix), component));
  }
  return loaded;
}

bool InTutorial() { return gameGuide == "YES"; }

void SetAllowHoverbike(bool valueSet) { allowUseHoverbike = valueSet; }

// The price doubles with each count of timeSaveMe: 0 gives 1, 3 gives 8. Negative counts are
// priced as 0.
std::int64_t RevivePrice() {
  constexpr int kMaxPriceExponent = 62;  // 2^62 still fits the price's 64 bits
  const int exponent = std::clamp(timeSaveMe, 0, kMaxPriceExponent);
  return std::int64_t{1} << exponent;
}

}  // namespace Modules
