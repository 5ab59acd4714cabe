// General helpers of Modules used across the game: durations in physics steps, the fast decimal
// reader, child search and layers in a hierarchy, power-up durations, and a date-time kept in
// the settings store.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "state/TypeItems.h"
#include "platform/GameObject.h"
#include "platform/Math.h"

namespace Modules {

// Number of physics steps in `seconds`: seconds / step length, rounded up.
int SecondsToTimePerFrame(int seconds);

// Steps of `stepSeconds` that cover `seconds`, the fraction rounded up. A fraction within a
// millionth (relative) of a whole number counts as whole, so that the step length's float
// representation (0.02 is not exact) never adds a step. Saturates at the int range; a step that
// is not positive and finite, or NaN seconds, gives 0.
int StepsCovering(double seconds, double stepSeconds);

// Digit by digit: n = n * 10 + (c - '0') for every byte c, without a sign, validation or
// overflow check: "" gives 0, and a non-digit adds its own code difference ("-5" gives -25), a
// meaningless but harmless number. The arithmetic wraps modulo 2^32 (done in unsigned, then read
// as a signed 32-bit value), so a huge number never overflows a signed integer.
int IntParseFast(std::string_view value);

// The first descendant of `obj` named `name`, depth-first, each child's own name tested before
// its children are searched; nullptr when there is none. `obj` itself is not a candidate.
// Inactive descendants are found too.
platform::GameObject* GetChildGameObject(const platform::GameObject& obj, std::string_view name);

// Puts `parent` on the layer named `layerName` and, with `includeChildren`, every descendant,
// recursively, in child order. An unknown layer name is logged and changes nothing.
void SetLayer(platform::GameObject& parent, std::string_view layerName, bool includeChildren);

// Duration range (x shortest, y longest) in seconds of a power-up at its current upgrade level:
// the kind's level-0 range with timeAddPerLevel x level added to both ends. Kinds without a range
// of their own (the hoverboard, the trampoline, ...) use the hoverboard's.
platform::Vec2 GetTimeItemUse(TypeItems codeItem);

// Whether the tutorial is still to be completed (`gameGuide` is "YES").
bool InTutorial();

// The in-run head-start permission (`allowUseHoverbike`); the head-start buttons show their lock
// while it is refused.
void SetAllowHoverbike(bool valueSet);

// Keys for the next revive of this run: 2 to the power timeSaveMe (1, 2, 4, 8 ...). A negative
// count costs as the first revive; counts past 62 cost 2^62, beyond any stock of keys.
std::int64_t RevivePrice();

// A local calendar date and time, to the second (month 1 to 12, hour 0 to 23).
struct DateTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;

  static DateTime Now();
  // Seconds since the Unix epoch, reading the fields as local time. Fields out of their range
  // carry over (month 13 is January of the next year); nullopt when the date cannot be
  // represented.
  std::optional<std::int64_t> ToUnixSeconds() const;

  friend bool operator==(const DateTime&, const DateTime&) = default;
};

// Stores the current local date and time in the engine's settings store as six integer entries
// named `firstSave` + "Year", "Month", "Day", "Hour", "Minute", "Second". Without a store it
// logs and stores nothing.
void SaveNewDateTime(std::string_view firstSave);

// Reads the six entries back; each absent entry takes the corresponding component of the current
// local time (so with nothing stored, or without a store, the result is now). Stored values are
// taken unchecked, saturated to the int range.
DateTime LoadOldDateTime(std::string_view firstSave);

}  // namespace Modules
