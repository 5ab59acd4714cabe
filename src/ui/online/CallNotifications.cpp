// The reminder's day and time rules, and its hand-over to the device's reminders.
#include "ui/online/CallNotifications.h"

#include <algorithm>
#include <cctype>
#include <chrono>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Reminders.h"
#include "state/Modules.h"
#include "ui/localisation/AllLanguages.h"

namespace {

constexpr int kDaysInWeek = 7;
constexpr std::int64_t kSecondsPerDay = 86400;

// Reads one or two digits at `at` into `value`; false when there is none.
bool ReadNumber(const std::string& text, std::size_t& at, int digits, int& value) {
  value = 0;
  int read = 0;
  // isdigit is undefined for negative values, which a plain char may hold for bytes above 127;
  // hence the cast.
  while (at < text.size() && read < digits && std::isdigit(static_cast<unsigned char>(text[at]))) {
    value = value * 10 + (text[at] - '0');
    ++at;
    ++read;
  }
  return read > 0;
}

// The clock part "H:MM[:SS]" of `text` from `at` to its end.
bool ReadClock(const std::string& text, std::size_t at, std::int64_t& seconds) {
  int hour = 0;
  int minute = 0;
  int second = 0;
  if (!ReadNumber(text, at, 2, hour) || at >= text.size() || text[at] != ':') return false;
  ++at;
  if (!ReadNumber(text, at, 2, minute)) return false;
  if (at < text.size() && text[at] == ':') {
    ++at;
    if (!ReadNumber(text, at, 2, second)) return false;
  }
  // Nothing may follow the clock: "08:30 PM" fails as a whole instead of being read as 08:30, and
  // SecondsOfDay then gives midnight.
  if (at != text.size() || hour > 23 || minute > 59 || second > 59) return false;
  // "9:05:30" gives 32400 + 300 + 30 = 32730.
  seconds = hour * 3600 + minute * 60 + second;
  return true;
}

// A leading date "YYYY-MM-DD" (or with '/') followed by ' ' or 'T'; where the clock starts.
std::size_t AfterDate(const std::string& text) {
  // Ten characters of date and one separator; the length test also makes the fixed indexes below
  // valid. The result 0 means no date, so the clock is read from the beginning of the text.
  if (text.size() < 11) return 0;
  for (std::size_t i : {4u, 7u}) {
    if (text[i] != '-' && text[i] != '/') return 0;
  }
  for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u}) {
    if (!std::isdigit(static_cast<unsigned char>(text[i]))) return 0;
  }
  return (text[10] == ' ' || text[10] == 'T') ? 11 : 0;
}

std::tm LocalNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  return local;
}

// The texts are looked up when the reminder is scheduled, so a change of language shows in it only
// after the next scheduling.
platform::ReminderNotice Notice() {
  using localisation::AllLanguages;
  platform::ReminderNotice notice;
  notice.title = localisation::Text(AllLanguages::Get().notifiTitle, Modules::indexLanguage);
  notice.text = localisation::Text(AllLanguages::Get().notifiContent, Modules::indexLanguage);
  notice.colour = {255, 68, 68, 255};
  notice.sound = notice.vibration = notice.light = true;
  notice.largeIcon = "app_icon";
  return notice;
}

}  // namespace

std::int64_t CallNotifications::SecondsOfDay(const std::string& text) {
  std::int64_t seconds = 0;
  if (ReadClock(text, AfterDate(text), seconds)) return seconds;
  return 0;
}

int CallNotifications::CountToDate(int s) const {
  auto allowed = [this](int index) {
    // A weekday missing from a short list counts as disallowed, which keeps the index in range.
    return index < static_cast<int>(dayOfWeek.size()) && dayOfWeek[static_cast<std::size_t>(index)].alowRemind;
  };
  int disallowed = 0;
  // With s = 4 (Friday), Friday and Saturday disallowed and Sunday allowed, the result is 2.
  for (int index = s; index < kDaysInWeek; ++index) {
    if (allowed(index)) return disallowed;
    ++disallowed;
  }
  return disallowed;  // none allowed to the week's end: the following Monday
}

CallNotifications::Plan CallNotifications::PlanFrom(const std::tm& now) const {
  // The clamp keeps m between 1 and 13, so that one subtraction of 7 is enough and s stays within
  // 0 to 6.
  const int ahead = std::clamp(minDate, 1, kDaysInWeek);
  const int today = now.tm_wday;  // Sunday 0 ... Saturday 6
  // tm_wday has Sunday as 0, while dayOfWeek has Monday as 0. Wednesday (3) plus 4 gives m = 7 and
  // s = 6, Sunday; Saturday (6) plus 4 gives 10, reduced to 3, and s = 2, Wednesday.
  int m = ahead + today;
  if (m >= 8) m -= kDaysInWeek;
  const int s = m - 1;  // the target weekday, Monday first
  Plan plan;
  const int extra = CountToDate(s);
  plan.days = ahead + extra;
  // Skipping past Sunday wraps to Monday: s = 5 with 2 extra days gives 7, hence 0.
  plan.weekday = (s + extra) % kDaysInWeek;
  const std::size_t entry = static_cast<std::size_t>(plan.weekday);
  const std::int64_t at = entry < dayOfWeek.size() ? SecondsOfDay(dayOfWeek[entry].time) : 0;
  // At 18:00 with a reminder at 08:00 this is -36000; four days ahead the delay is 345600 - 36000
  // = 309600. As at least one whole day is added, a reminder for midnight planned at 23:59:59 the
  // day before still lies one second ahead.
  plan.seconds = at - (now.tm_hour * 3600 + now.tm_min * 60 + now.tm_sec);
  plan.delay = plan.days * kSecondsPerDay + plan.seconds;
  return plan;
}

void CallNotifications::Start() {
  auto* reminders = platform::Engine::Get().FindSystem<platform::Reminders>();
  if (reminders == nullptr) {
    platform::Log().info("CallNotifications: no reminders on this device; no reminder is scheduled");
    return;
  }
  ScheduleFrom(LocalNow(), *reminders);
}

void CallNotifications::ScheduleFrom(const std::tm& now, platform::Reminders& reminders) {
  if (minDate < 1 || minDate > kDaysInWeek)
    platform::Log().warn("CallNotifications: minDate {} is outside 1..7; using {}", minDate,
                         std::clamp(minDate, 1, kDaysInWeek));
  // The fixed identifier is what lets this start find the reminder left by an earlier one; without
  // the cancel, switching from repeating to single could leave the old one pending.
  reminders.Cancel(kNotificationId);
  const Plan plan = PlanFrom(now);
  timeDelay = plan.delay;
  platform::Log().info("=====\nRimind after: {} days count down: {} secs\n======", plan.days, timeDelay);
  const platform::ReminderNotice notice = Notice();
  if (loopRemind) reminders.ScheduleRepeating(kNotificationId, timeDelay, timeDelay, notice);
  else reminders.ScheduleOnce(kNotificationId, timeDelay, notice, platform::ReminderTiming::inexact);
}
