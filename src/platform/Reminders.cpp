// Reminders on a Linux desktop: a transient systemd user timer per reminder, whose service shows
// a freedesktop notification with notify-send. The timer belongs to the user's service manager,
// so it fires whether or not the game runs.
#include "platform/Reminders.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <system_error>

#include "platform/ChildProcess.h"
#include "platform/Log.h"

namespace platform {
namespace {

// Seconds rather than milliseconds, because CalendarTime writes whole seconds. This is the default
// for options_.now.
std::int64_t WallClockSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A configured folder wins over the environment. An unset and an empty XDG_RUNTIME_DIR both give
// an empty path, which HasUserManager takes as no user manager.
std::filesystem::path RuntimeDir(const std::filesystem::path& configured) {
  if (!configured.empty()) return configured;
  const char* dir = std::getenv("XDG_RUNTIME_DIR");
  return (dir != nullptr && dir[0] != '\0') ? std::filesystem::path(dir) : std::filesystem::path();
}

}  // namespace

SystemdReminders::SystemdReminders() : SystemdReminders(Options{}) {}

SystemdReminders::SystemdReminders(Options options) : options_(std::move(options)) {
  // The clock is filled in before any schedule can call it; an empty std::function would throw
  // when called.
  if (!options_.now) options_.now = WallClockSeconds;
  try {
    worker_ = std::thread([this] { WorkerLoop(); });
  } catch (const std::system_error& error) {
    Log().error("reminders: no worker thread ({}); reminders are not scheduled", error.what());
  }
}

// quit_ is set under the mutex so the worker cannot test it, miss the notification and then sleep
// forever. The join blocks until the queue is drained; without a worker there is nothing to join.
SystemdReminders::~SystemdReminders() {
  {
    std::lock_guard lock(mutex_);
    quit_ = true;
  }
  changed_.notify_all();
  if (worker_.joinable()) worker_.join();
}

// Looks only for the socket and does not connect. It is asked again on each Cancel and Schedule,
// so a manager that starts later is noticed.
bool SystemdReminders::HasUserManager() const {
  const std::filesystem::path dir = RuntimeDir(options_.runtimeDir);
  if (dir.empty()) return false;
  struct stat info {};
  return ::stat((dir / "systemd" / "private").c_str(), &info) == 0 && S_ISSOCK(info.st_mode);
}

// Written in UTC, so the local zone and daylight saving cannot shift it: 86400 gives "1970-01-02
// 00:00:00 UTC". Empty when gmtime_r cannot represent the time.
std::string SystemdReminders::CalendarTime(std::int64_t epochSeconds) {
  const std::time_t time = static_cast<std::time_t>(epochSeconds);
  std::tm utc{};
  if (::gmtime_r(&time, &utc) == nullptr) return {};
  char text[40];
  const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S UTC", &utc);
  return std::string(text, length);
}

// For example, "Win $5" becomes "Win $$5".
std::string SystemdReminders::WithoutExpansion(const std::string& text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    escaped += c;
    if (c == '$') escaped += '$';
  }
  return escaped;
}

// The name depends only on prefix and id, so a later run of the game can find and cancel a timer
// set by an earlier one.
std::string SystemdReminders::UnitName(int id) const { return options_.unitPrefix + std::to_string(id); }

std::vector<SystemdReminders::Command> SystemdReminders::CancelCommands(int id) const {
  const std::string timer = UnitName(id) + ".timer";
  const std::string service = UnitName(id) + ".service";
  // Stop comes first, then reset-failed clears a failed state that would keep the unit, and so its
  // name, loaded.
  return {{options_.systemctl, "--user", "--quiet", "stop", timer, service},
          {options_.systemctl, "--user", "--quiet", "reset-failed", timer, service}};
}

SystemdReminders::Command SystemdReminders::NotifyCommand(const ReminderNotice& notice) const {
  const std::string icon = notice.largeIcon == "app_icon" ? options_.applicationIcon : notice.largeIcon;
  Command command{options_.notifySend, "--app-name=" + WithoutExpansion(options_.applicationName)};
  if (!icon.empty()) command.push_back("--icon=" + WithoutExpansion(icon));
  if (notice.sound) command.emplace_back("--hint=string:sound-name:message-new-instant");
  command.emplace_back("--");  // a title starting with '-' stays a title
  command.push_back(WithoutExpansion(notice.title));
  command.push_back(WithoutExpansion(notice.text));
  return command;
}

void SystemdReminders::Cancel(int id) {
  if (!HasUserManager()) {
    Log().debug("reminders: no user service manager; no reminder {} to cancel", id);
    return;
  }
  Enqueue(CancelCommands(id));
}

void SystemdReminders::ScheduleOnce(int id, std::int64_t delaySeconds, const ReminderNotice& notice,
                                    ReminderTiming timing) {
  // The due time is fixed at the call, not when the worker gets to it. A delay of 0 or less
  // becomes 1, since a calendar time already past would not fire.
  std::vector<std::string> timer{"--on-calendar=" + CalendarTime(options_.now() + std::max<std::int64_t>(delaySeconds, 1))};
  // systemd may otherwise delay a timer by up to a minute to group wake-ups. Both exact timings
  // are treated alike here.
  if (timing != ReminderTiming::inexact) timer.emplace_back("--timer-property=AccuracySec=1s");
  Schedule(id, std::move(timer), notice);
}

void SystemdReminders::ScheduleRepeating(int id, std::int64_t firstDelaySeconds, std::int64_t intervalSeconds,
                                         const ReminderNotice& notice) {
  const std::int64_t first = std::max<std::int64_t>(firstDelaySeconds, 1);
  const std::int64_t interval = std::max<std::int64_t>(intervalSeconds, 1);
  Schedule(id,
           {"--on-calendar=" + CalendarTime(options_.now() + first),
            "--timer-property=OnUnitActiveSec=" + std::to_string(interval) + "s"},
           notice);
}

void SystemdReminders::Schedule(int id, std::vector<std::string> timerArguments, const ReminderNotice& notice) {
  if (!HasUserManager()) {
    Log().info("reminders: no user service manager (no systemd/private socket in the runtime folder); "
               "reminder {} is not scheduled",
               id);
    return;
  }
  // The old timer of this id goes first: systemd refuses a second unit of the same name.
  std::vector<Command> commands = CancelCommands(id);
  // No --collect: a repeating timer must find its service again after each run.
  Command run{options_.systemdRun, "--user", "--quiet", "--unit=" + UnitName(id),
              "--description=" + WithoutExpansion(options_.applicationName) + " reminder"};
  // Timer options must stand before the "--", after which systemd-run reads the command to run.
  for (std::string& argument : timerArguments) run.push_back(std::move(argument));
  run.emplace_back("--");
  for (std::string& argument : NotifyCommand(notice)) run.push_back(std::move(argument));
  commands.push_back(std::move(run));
  // Stop, reset and run are queued in one call, so commands from another thread cannot come
  // between them.
  Enqueue(std::move(commands));
}

void SystemdReminders::Enqueue(std::vector<Command> commands) {
  {
    std::lock_guard lock(mutex_);
    for (Command& command : commands) queue_.push_back(std::move(command));
  }
  // The worker and WaitUntilIdle share this condition variable, so waking just one thread could
  // wake the wrong one.
  changed_.notify_all();
}

void SystemdReminders::WaitUntilIdle() {
  std::unique_lock lock(mutex_);
  // An empty queue is not enough: the worker takes a command out before running it, and running_
  // covers that gap.
  changed_.wait(lock, [this] { return (queue_.empty() && !running_) || !worker_.joinable(); });
}

void SystemdReminders::WorkerLoop() {
  std::unique_lock lock(mutex_);
  while (true) {
    changed_.wait(lock, [this] { return quit_ || !queue_.empty(); });
    // Tests the queue, not quit_, so commands still waiting at shutdown are run first.
    if (queue_.empty()) return;  // quit once the queue is done
    Command command = std::move(queue_.front());
    queue_.pop_front();
    running_ = true;
    // Unlocked while the process runs, so callers can go on queueing without waiting for it.
    lock.unlock();
    const int status = RunCommand(command);
    // A stop or reset of a unit that does not exist fails; only a failed schedule matters.
    if (status != 0 && command.front() == options_.systemdRun)
      Log().warn("reminders: '{}' failed (status {}); no reminder is pending", options_.systemdRun, status);
    else if (status == 0 && command.front() == options_.systemdRun)
      Log().info("reminders: {} scheduled", command[3].substr(7));
    lock.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace platform
