// The reminder that brings the player back: at every start it replaces the pending reminder with
// one a few days ahead, on a weekday reminders may fall on, at that weekday's time of day,
// repeating unless told otherwise.
#pragma once

#include <cstdint>
#include <ctime>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace platform {
class Reminders;
}

// One weekday's reminder rule (the game's own record, Monday first).
struct DayOfWeek {
  std::string dayName;
  bool alowRemind = true;
  std::string time;  // date-time text; only its hour, minute and second are used
};

class CallNotifications : public platform::ComponentT<CallNotifications> {
 public:
  static constexpr int kNotificationId = 1;

  const char* TypeName() const override { return "CallNotifications"; }

  std::vector<DayOfWeek> dayOfWeek;  // seven entries, index 0 Monday ... 6 Sunday
  int minDate = 4;                   // at least this many days after today, 1 to 7
  std::int64_t timeDelay = 0;        // the reminder's delay in seconds, computed at start
  bool loopRemind = true;

  // When the reminder falls, seen from `now` (local time).
  struct Plan {
    int days = 0;           // whole days ahead
    int weekday = 0;        // the reminder's weekday, 0 Monday ... 6 Sunday
    std::int64_t seconds = 0;  // its time of day minus now's, negative when earlier in the day
    std::int64_t delay = 0;    // days * 86400 + seconds
  };
  // The plan for this component's rules; pure.
  Plan PlanFrom(const std::tm& now) const;

  // The extra days after the target weekday (index s, Monday first) until an allowed weekday:
  // the disallowed entries from s on before the first allowed one; up to the following Monday
  // when none follows; none when the target weekday itself is allowed.
  int CountToDate(int s) const;

  // The time of day of `text` in seconds (hour, minute, second of "[YYYY-MM-DD ]HH:MM[:SS]" or
  // "[YYYY-MM-DDT]HH:MM[:SS]"); 0 (midnight) for text that does not parse.
  static std::int64_t SecondsOfDay(const std::string& text);

  // Cancels reminder 1 and schedules it anew from the local time now.
  void Start() override;
  // The same from `now`, on `reminders` (tests give both).
  void ScheduleFrom(const std::tm& now, platform::Reminders& reminders);
};
