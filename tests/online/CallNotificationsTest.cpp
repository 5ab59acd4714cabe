// The reminder's day and time rules (target weekday, disallowed days, the following Monday, the
// time of day), its notice, and the replace-on-start rule, against a recording reminders double.
#include <gtest/gtest.h>

#include <array>
#include <ctime>
#include <string>

#include "content/GameScenes.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "state/Modules.h"
#include "support/TestReminders.h"
#include "ui/online/CallNotifications.h"

namespace {

using testing_support::TestReminders;

// Local midnight-based time on a calendar day, normalised (weekday filled in).
std::tm Day(int year, int month, int day, int hour = 12, int minute = 0, int second = 0) {
  // Passing tm_isdst as -1 makes mktime work out daylight saving for that date. mktime also
  // rewrites the struct in place, so a day past the month's end rolls over: Day(2026, 12, 37)
  // becomes 6 January 2027. The weekday in the result is as reliable as the date.
  std::tm t{};
  t.tm_year = year - 1900;
  t.tm_mon = month - 1;
  t.tm_mday = day;
  t.tm_hour = hour;
  t.tm_min = minute;
  t.tm_sec = second;
  t.tm_isdst = -1;
  std::mktime(&t);
  return t;
}

// The weekday (Monday 0) `days` after `start`, by the calendar.
int WeekdayAfter(std::tm start, int days) {
  // `start` is a copy, so the caller's date stays as it was. The daylight saving flag is reset
  // because the new day may lie on the other side of a clock change, and a stale flag could shift
  // the hour.
  start.tm_mday += days;
  start.tm_isdst = -1;
  std::mktime(&start);
  // tm_wday counts from Sunday 0 while the rules count from Monday 0: Sunday gives (0 + 6) % 7 = 6
  // and Monday (1 + 6) % 7 = 0.
  return (start.tm_wday + 6) % 7;
}

// Fills the week list in index order, Monday first, and leaves minDate at the component's default.
// Tests that don't set minDate therefore depend on that default, which their expected dates show
// to be four days.
CallNotifications Rules(const std::array<bool, 7>& allowed, const std::array<const char*, 7>& times) {
  CallNotifications rules;
  for (std::size_t day = 0; day < 7; ++day) rules.dayOfWeek.push_back({"day" + std::to_string(day), allowed[day], times[day]});
  return rules;
}

constexpr std::array<bool, 7> kAll{true, true, true, true, true, true, true};
constexpr std::array<const char*, 7> kNoon{"12:00:00", "12:00:00", "12:00:00", "12:00:00",
                                           "12:00:00", "12:00:00", "12:00:00"};
// A different time on each weekday, to see which entry a plan reads.
constexpr std::array<const char*, 7> kHourly{"2020-01-01 08:00:00", "09:00:00", "10:00:00", "11:00:00",
                                             "12:00:00",            "13:00:00", "14:00:00"};

// One planning example. `minDate` is the least number of days ahead; `days` and `weekday` (Monday
// 0) are what the plan must give.
struct PlanCase {
  const char* name;
  std::tm now;
  std::array<bool, 7> allowed;
  int minDate;
  int days;
  int weekday;
};

// The search starts at today plus minDate and moves forward day by day, but not past Sunday. If it
// finds no allowed day by then, the plan takes the following Monday without looking at Monday's
// own flag. From Sunday 27 December with minDate 4 the target is Thursday; with Thursday to Sunday
// blocked the plan is Monday, 8 days away.
TEST(CallNotificationsTest, TheReminderFallsOnTheFirstAllowedWeekdayFromTheTarget) {
  const PlanCase cases[] = {
      {"Sunday, every day allowed: Thursday", Day(2026, 12, 27), kAll, 4, 4, 3},
      {"Sunday, Thursday not allowed: Friday", Day(2026, 12, 27), {true, true, true, false, true, true, true}, 4, 5, 4},
      {"Sunday, nothing allowed from Thursday: the next Monday",
       Day(2026, 12, 27), {true, true, true, false, false, false, false}, 4, 8, 0},
      {"nothing allowed at all: the next Monday anyway",
       Day(2026, 12, 27), {false, false, false, false, false, false, false}, 4, 8, 0},
      {"Friday: Tuesday across the week's end", Day(2027, 1, 1), kAll, 4, 4, 1},
      {"Friday, Tuesday not allowed: Wednesday", Day(2027, 1, 1), {true, false, true, true, true, true, true}, 4, 5, 2},
      {"Saturday, a week ahead: Saturday", Day(2027, 1, 2), kAll, 7, 7, 5},
      {"Monday, one day ahead: Tuesday", Day(2027, 1, 4), kAll, 1, 1, 1},
      {"Wednesday 31st of the month, Sunday allowed only: Sunday", Day(2027, 3, 31),
       {false, false, false, false, false, false, true}, 4, 4, 6},
      {"Wednesday 31st of the month, Saturday allowed only: the Monday after", Day(2027, 3, 31),
       {false, false, false, false, false, true, false}, 4, 5, 0},
  };
  for (const PlanCase& c : cases) {
    CallNotifications rules = Rules(c.allowed, kNoon);
    rules.minDate = c.minDate;
    const CallNotifications::Plan plan = rules.PlanFrom(c.now);
    EXPECT_EQ(plan.days, c.days) << c.name;
    EXPECT_EQ(plan.weekday, c.weekday) << c.name;
    // Checks `days` and `weekday` against each other through mktime, so a wrong expectation in the
    // table can't hide a plan whose two values disagree.
    EXPECT_EQ(WeekdayAfter(c.now, plan.days), plan.weekday) << c.name << ": the calendar agrees";
  }
}

// Sweeps 14 start days, 8 rules and 7 values of minDate, 784 plans in all, checking properties
// that must hold for each rather than fixed answers.
TEST(CallNotificationsTest, EveryStartDayAndRuleLandsOnAnAllowedDayOrTheNextMonday) {
  // Two weeks across a year's end, every rule with one weekday not allowed, every minDate.
  for (int offset = 0; offset < 14; ++offset) {
    // Offsets from 8 upwards give December days past 31, which Day rolls over into January.
    const std::tm now = Day(2026, 12, 24 + offset, 9);
    // -1 stands for a rule with no blocked weekday.
    for (int blocked = -1; blocked < 7; ++blocked) {
      std::array<bool, 7> allowed = kAll;
      if (blocked >= 0) allowed[static_cast<std::size_t>(blocked)] = false;
      for (int minDate = 1; minDate <= 7; ++minDate) {
        CallNotifications rules = Rules(allowed, kNoon);
        rules.minDate = minDate;
        const CallNotifications::Plan plan = rules.PlanFrom(now);
        const std::string what = "start +" + std::to_string(offset) + " blocked " + std::to_string(blocked) +
                                 " minDate " + std::to_string(minDate);
        EXPECT_GE(plan.days, minDate) << what;
        EXPECT_EQ(WeekdayAfter(now, plan.days), plan.weekday) << what;
        // Monday is exempt because the fallback picks it even when its flag is off.
        EXPECT_TRUE(allowed[static_cast<std::size_t>(plan.weekday)] || plan.weekday == 0) << what;
        // The delay is whole days of 86400 seconds plus the signed difference between the
        // reminder's time of day and the present one.
        EXPECT_EQ(plan.delay, plan.days * 86400 + plan.seconds) << what;
        EXPECT_EQ(plan.seconds, 3 * 3600) << what << ": noon seen from nine";
      }
    }
  }
}

// `seconds` is the reminder's time of day minus the current one, so it goes negative when the
// reminder is due earlier in the day than now. The delay stays positive because at least one whole
// day is added to it.
TEST(CallNotificationsTest, TheTimeOfDayIsTheReminderWeekdays) {
  CallNotifications rules = Rules(kAll, kHourly);
  // Tuesday 20:00: the target is Saturday (index 5, 13:00), seven hours earlier in the day.
  CallNotifications::Plan plan = rules.PlanFrom(Day(2027, 1, 5, 20));
  EXPECT_EQ(plan.weekday, 5);
  EXPECT_EQ(plan.seconds, -7 * 3600);
  // 345600 - 25200 = 320400 seconds, which is Saturday at 13:00.
  EXPECT_EQ(plan.delay, 4 * 86400 - 7 * 3600);
  // Sunday 07:30:15: Thursday at 11:00, later in the day.
  plan = rules.PlanFrom(Day(2027, 1, 3, 7, 30, 15));
  EXPECT_EQ(plan.weekday, 3);
  // 39600 - 27015 = 12585 seconds on top of the four days.
  EXPECT_EQ(plan.seconds, 11 * 3600 - (7 * 3600 + 30 * 60 + 15));
  // The following Monday reads Monday's entry (a date-time text).
  rules.dayOfWeek[3].alowRemind = rules.dayOfWeek[4].alowRemind = rules.dayOfWeek[5].alowRemind =
      rules.dayOfWeek[6].alowRemind = false;
  plan = rules.PlanFrom(Day(2027, 1, 3, 8));
  EXPECT_EQ(plan.days, 8);
  // Monday's entry is for 08:00 and the start is at 08:00, so the difference is zero and the delay
  // is exactly eight days.
  EXPECT_EQ(plan.seconds, 0);
}

// A date before the time is skipped, whether a space or a T follows it, and seconds may be left
// out: "7:05" gives 7 * 3600 + 5 * 60 = 25500. A field out of range, a sign, trailing text or a
// missing minute part rejects the whole text, which then counts as midnight, 0.
TEST(CallNotificationsTest, TimeTextsGiveTheirSecondsAndAnythingElseMidnight) {
  const std::pair<const char*, std::int64_t> cases[] = {
      {"18:30:00", 66600},  {"2020-01-01 07:05:09", 25509}, {"2020/01/01 23:59:59", 86399},
      {"2020-01-01T06:00", 21600}, {"7:05", 25500},           {"00:00:01", 1},
      {"", 0},              {"evening", 0},                 {"24:00:00", 0},
      {"12:60:00", 0},      {"12:00:61", 0},                {"12:00:00 PM", 0},
      {"12", 0},            {"-1:00:00", 0},                {"2020-01-01", 0},
  };
  for (const auto& [text, seconds] : cases) EXPECT_EQ(CallNotifications::SecondsOfDay(text), seconds) << '"' << text << '"';
}

TEST(CallNotificationsTest, AMissingOrShortWeekListNeverReadsPastItsEnd) {
  CallNotifications rules;  // no entries: nothing is allowed, no time is set
  CallNotifications::Plan plan = rules.PlanFrom(Day(2027, 1, 3, 6));
  EXPECT_EQ(plan.days, 8);
  // With no time entry the reminder is taken as midnight, six hours before the 06:00 start.
  EXPECT_EQ(plan.seconds, -6 * 3600);
  rules.minDate = 0;  // outside 1..7: taken as 1
  plan = rules.PlanFrom(Day(2027, 1, 3, 6));
  EXPECT_GE(plan.days, 1);
  rules.minDate = 99;
  plan = rules.PlanFrom(Day(2027, 1, 3, 6));
  // Checked as a lower bound because the search may still move on from the target day, here to the
  // following Monday.
  EXPECT_GE(plan.days, 7);
}

// Takes the reminder from the built game scene, so the day list, texts and flags under test are
// the ones the game uses.
class CallNotificationsSceneTest : public ModulesFixture {
 protected:
  CallNotifications& BuiltReminder() {
    content::BuildCountryAndReminder();
    auto* reminder = platform::GameObject::Find("CallNotifications")->GetComponent<CallNotifications>();
    EXPECT_NE(reminder, nullptr);
    return *reminder;
  }
  platform::Engine engine;
  // Handed to ScheduleFrom directly, so what the tests read is exactly what that call did.
  TestReminders reminders;
};

// The cancel must come before the schedule under the same id, otherwise it would remove the
// reminder just set. The repeat interval equals the first delay.
TEST_F(CallNotificationsSceneTest, EachStartCancelsReminderOneAndSchedulesItRepeating) {
  CallNotifications& reminder = BuiltReminder();
  ASSERT_EQ(reminder.dayOfWeek.size(), 7u);
  reminder.ScheduleFrom(Day(2027, 1, 3, 10), reminders);
  ASSERT_EQ(reminders.calls.size(), 2u);
  EXPECT_EQ(reminders.calls[0].call, "cancel");
  EXPECT_EQ(reminders.calls[0].id, 1);
  const TestReminders::Entry& scheduled = reminders.calls[1];
  EXPECT_EQ(scheduled.call, "repeating");
  EXPECT_EQ(scheduled.id, 1);
  EXPECT_EQ(scheduled.delay, reminder.timeDelay);
  EXPECT_EQ(scheduled.interval, reminder.timeDelay);
  // 345600 + 66600 - 36000 = 376200 seconds.
  EXPECT_EQ(reminder.timeDelay, 4 * 86400 + (18 * 3600 + 30 * 60) - 10 * 3600);  // Thursday evening
  EXPECT_EQ(scheduled.notice.title, "Trundelo");
  EXPECT_EQ(scheduled.notice.text, "You can be the best! Hurry back and put your skills at test!");
  EXPECT_EQ(scheduled.notice.colour, (std::array<std::uint8_t, 4>{255, 68, 68, 255}));
  EXPECT_TRUE(scheduled.notice.sound && scheduled.notice.vibration && scheduled.notice.light);
  EXPECT_EQ(scheduled.notice.largeIcon, "app_icon");

  // A second start (a day later) replaces it: still one reminder pending, further away.
  reminder.ScheduleFrom(Day(2027, 1, 4, 10), reminders);
  EXPECT_EQ(reminders.calls.size(), 4u);
  EXPECT_EQ(reminders.calls[2].call, "cancel");
  // `calls` keeps the full history while `pending` holds what is still due by id, so the second
  // start leaves four calls but one pending reminder.
  ASSERT_EQ(reminders.pending.size(), 1u);
  EXPECT_EQ(reminders.pending.at(1).delay, 4 * 86400 + (18 * 3600 + 30 * 60) - 10 * 3600);  // Friday evening
}

TEST_F(CallNotificationsSceneTest, WithoutRepeatingItIsOneInexactReminderInTheLanguageOfTheGame) {
  CallNotifications& reminder = BuiltReminder();
  reminder.loopRemind = false;
  // Set after the scene is built and before scheduling, which shows that the text is chosen when
  // ScheduleFrom runs. The title doesn't change with the language.
  Modules::indexLanguage = 2;  // French
  reminder.ScheduleFrom(Day(2027, 1, 3, 10), reminders);
  ASSERT_EQ(reminders.calls.size(), 2u);
  EXPECT_EQ(reminders.calls[1].call, "once");
  EXPECT_EQ(reminders.calls[1].timing, platform::ReminderTiming::inexact);
  EXPECT_EQ(reminders.calls[1].delay, reminder.timeDelay);
  EXPECT_EQ(reminders.calls[1].notice.text,
            "Vous pouvez être le meilleur ! Revenez vite mettre vos talents à l'épreuve !");
  EXPECT_EQ(reminders.calls[1].notice.title, "Trundelo");
}

}  // namespace
