// The desktop reminders' commands, run by stand-in systemctl and systemd-run programs that write
// down their arguments: the unit replaced before each schedule, the calendar time, the
// repetition, the notification's command, arguments passed on unchanged, and no user manager.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/ChildProcess.h"
#include "platform/Reminders.h"
#include "support/TempFolder.h"

namespace {

using platform::ReminderNotice;
using platform::ReminderTiming;
using platform::SystemdReminders;

// One second before a year ends, so a delay of 1 already crosses into 2027 and shows up a wrong
// carry of minute, day, month or year.
constexpr std::int64_t kNow = 1798761599;  // 2026-12-31 23:59:59 UTC

class RemindersTest : public testing::Test {
 protected:
  RemindersTest() {
    std::filesystem::create_directories(folder / "runtime" / "systemd");
    WriteRecorder("systemctl");
    WriteRecorder("systemd-run");
  }
  ~RemindersTest() override {
    if (socket_ >= 0) close(socket_);
  }

  // A program that writes its name and each argument on a line of its own, then "--end".
  void WriteRecorder(const std::string& name) {
    const std::filesystem::path path = folder / name;
    std::ofstream script(path);
    // printf '%s\n' writes an argument unchanged, where echo may interpret backslashes. The log is
    // split by lines, so an argument holding a line break, or equal to "--end", would be read back
    // wrongly.
    script << "#!/bin/sh\n{ echo '" << name << "'; for a in \"$@\"; do printf '%s\\n' \"$a\"; done; echo --end; } >> '"
           << (folder / "commands.log").string() << "'\n";
    // Closing flushes the script and gives up the write handle; Linux refuses to execute a file
    // that is still open for writing.
    script.close();
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
  }

  // A listening socket where the user manager keeps its own.
  void StartUserManager() {
    socket_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = (folder / "runtime" / "systemd" / "private").string();
    // The strict comparison leaves room for the terminating zero, which copy() does not add and
    // the zeroed address supplies. ASSERT returns from this helper alone, so the calling test
    // still goes on.
    ASSERT_LT(path.size(), sizeof address.sun_path);
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  }

  // Programs, runtime folder and clock are all replaced, so the expected commands and times do not
  // depend on the machine's session or the current time.
  SystemdReminders::Options Options() const {
    SystemdReminders::Options options;
    options.systemctl = (folder / "systemctl").string();
    options.systemdRun = (folder / "systemd-run").string();
    options.runtimeDir = folder / "runtime";
    options.now = [] { return kNow; };
    return options;
  }

  // Each command run, as its name and arguments.
  std::vector<std::vector<std::string>> Commands() const {
    std::ifstream log(folder / "commands.log");
    // The list starts with one open command and an "--end" line opens the next, so an empty entry
    // is left at the end for pop_back. The lines "a", "x", "--end" give {a, x} and {}, then just
    // {a, x}. A missing log gives an empty list.
    std::vector<std::vector<std::string>> commands(1);
    for (std::string line; std::getline(log, line);) {
      if (line == "--end") commands.emplace_back();
      else commands.back().push_back(line);
    }
    commands.pop_back();
    return commands;
  }

  static ReminderNotice Notice(std::string title = "Trundelo", std::string text = "Come back!") {
    ReminderNotice notice;
    notice.title = std::move(title);
    notice.text = std::move(text);
    notice.largeIcon = "app_icon";
    return notice;
  }

  testing_support::TempFolder folder;
  int socket_ = -1;
};

using Command = std::vector<std::string>;

const Command kStop{"systemctl", "--user", "--quiet", "stop", "trundelo-reminder-1.timer",
                    "trundelo-reminder-1.service"};
// systemd keeps a failed transient unit loaded under its name, and systemd-run refuses a name
// still in use, so the failed state is reset before a new schedule.
const Command kReset{"systemctl", "--user", "--quiet", "reset-failed", "trundelo-reminder-1.timer",
                     "trundelo-reminder-1.service"};

TEST_F(RemindersTest, ARepeatingReminderReplacesTheUnitAndRunsNotifySendOnItsTimer) {
  StartUserManager();
  {
    SystemdReminders reminders(Options());
    reminders.ScheduleRepeating(1, 4 * 86400 + 3600, 4 * 86400 + 3600, Notice());
    // The log is read once this has returned and the object is gone, so no command can still be
    // adding to it.
    reminders.WaitUntilIdle();
  }
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0], kStop);
  EXPECT_EQ(commands[1], kReset);
  // The first run is an absolute time, kNow plus 4 days and 1 hour, and the repetition is the same
  // span in seconds: 4 * 86400 + 3600 = 349200. The first "--" ends systemd-run's options and the
  // second ends notify-send's, so a title starting with "-" is not taken for one.
  const Command run{"systemd-run", "--user", "--quiet", "--unit=trundelo-reminder-1",
                    "--description=Trundelo reminder", "--on-calendar=2027-01-05 00:59:59 UTC",
                    "--timer-property=OnUnitActiveSec=349200s", "--", "notify-send", "--app-name=Trundelo",
                    "--icon=trundelo", "--hint=string:sound-name:message-new-instant", "--", "Trundelo", "Come back!"};
  EXPECT_EQ(commands[2], run);
}

TEST_F(RemindersTest, ASingleReminderKeepsItsTimingAndTextsPassUnchanged) {
  StartUserManager();
  {
    SystemdReminders reminders(Options());
    ReminderNotice notice = Notice("-n $HOME", "100% `id` ; rm -rf \"/\" $(true)");
    notice.sound = false;
    notice.largeIcon.clear();
    reminders.ScheduleOnce(1, 1, notice, ReminderTiming::exact);
    reminders.ScheduleOnce(1, 60, Notice(), ReminderTiming::inexact);
    reminders.WaitUntilIdle();
  }
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 6u);
  const Command exact{"systemd-run", "--user", "--quiet", "--unit=trundelo-reminder-1",
                      "--description=Trundelo reminder", "--on-calendar=2027-01-01 00:00:00 UTC",
                      "--timer-property=AccuracySec=1s", "--", "notify-send", "--app-name=Trundelo", "--",
                      // '$' doubled: the service manager turns "$$" back into "$" and expands nothing
                      "-n $$HOME", "100% `id` ; rm -rf \"/\" $$(true)"};
  EXPECT_EQ(commands[2], exact);
  // The second schedule of the same id stops and resets the first before it runs.
  EXPECT_EQ(commands[3], kStop);
  EXPECT_EQ(commands[4], kReset);
  // The delay of 60 gives 00:00:59. With inexact timing no AccuracySec property is added, so the
  // "--" follows the calendar time directly at index 6.
  EXPECT_EQ(commands[5][5], "--on-calendar=2027-01-01 00:00:59 UTC");
  EXPECT_EQ(commands[5][6], "--");
}

TEST_F(RemindersTest, CancelStopsAndResetsTheUnit) {
  StartUserManager();
  {
    SystemdReminders reminders(Options());
    reminders.Cancel(1);
    reminders.WaitUntilIdle();
  }
  const auto commands = Commands();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0], kStop);
  EXPECT_EQ(commands[1], kReset);
}

TEST_F(RemindersTest, WithoutAUserManagerNothingRuns) {
  SystemdReminders::Options options = Options();
  for (const std::filesystem::path& runtime : {folder / "runtime", folder / "nowhere"}) {
    options.runtimeDir = runtime;
    SystemdReminders reminders(options);
    EXPECT_FALSE(reminders.HasUserManager());
    reminders.Cancel(1);
    reminders.ScheduleRepeating(1, 100, 100, Notice());
    reminders.WaitUntilIdle();
  }
  // A plain file where the socket belongs is no user manager either.
  std::ofstream(folder / "runtime" / "systemd" / "private") << "";
  SystemdReminders reminders(Options());
  EXPECT_FALSE(reminders.HasUserManager());
  reminders.ScheduleOnce(1, 100, Notice(), ReminderTiming::inexact);
  reminders.WaitUntilIdle();
  // The recorders create the log on their first run, so its absence proves that none of the three
  // objects started either program.
  EXPECT_FALSE(std::filesystem::exists(folder / "commands.log"));
}

TEST_F(RemindersTest, AMissingProgramOrAFailedScheduleLeavesTheGameRunning) {
  StartUserManager();
  SystemdReminders::Options options = Options();
  options.systemctl = (folder / "no-such-systemctl").string();
  // /bin/false starts and exits with 1, while the systemctl path cannot be started, so one
  // schedule meets both kinds of failure.
  options.systemdRun = "/bin/false";
  SystemdReminders reminders(options);
  reminders.ScheduleRepeating(1, 100, 100, Notice());
  reminders.WaitUntilIdle();
  EXPECT_FALSE(std::filesystem::exists(folder / "commands.log"));
  // RunCommand hands back the program's exit status; -1 stands for a program that could not be
  // started and for an empty command.
  EXPECT_EQ(platform::RunCommand({"/bin/false"}), 1);
  EXPECT_EQ(platform::RunCommand({"/bin/true"}), 0);
  EXPECT_EQ(platform::RunCommand({(folder / "no-such-program").string()}), -1);
  EXPECT_EQ(platform::RunCommand({}), -1);
}

TEST(ReminderCalendarTest, CalendarTimesCrossDayMonthAndYearEndsInUtc) {
  EXPECT_EQ(SystemdReminders::CalendarTime(kNow), "2026-12-31 23:59:59 UTC");
  EXPECT_EQ(SystemdReminders::CalendarTime(kNow + 1), "2027-01-01 00:00:00 UTC");
  // kNow + 1 is 2027-01-01; 365 days back is 2026-01-01, and 58 days on from there is 28 February.
  EXPECT_EQ(SystemdReminders::CalendarTime(kNow + 1 - 365 * 86400 + 58 * 86400), "2026-02-28 00:00:00 UTC");
  EXPECT_EQ(SystemdReminders::CalendarTime(kNow + 1 + 31 * 86400 + 28 * 86400), "2027-03-01 00:00:00 UTC");
  // Four years of 365 days plus one day for the leap year 2028 reach 2031-01-01, and 59 days more
  // reach 1 March.
  EXPECT_EQ(SystemdReminders::CalendarTime(kNow + 1 + 4 * 365 * 86400 + 86400 + 59 * 86400), "2031-03-01 00:00:00 UTC");
}

}  // namespace
