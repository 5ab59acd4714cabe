// Local reminders: a notification the device shows at a later time, also when the game is not
// running, single or repeating, cancelled by its id. SystemdReminders serves Linux desktops with
// a transient systemd user timer; NullReminders (headless runs) schedules nothing.
#pragma once

#include <array>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform {

// What the reminder shows. Colour, vibration and light are phone features a desktop notification
// has no place for; the desktop keeps the title, text, icon and sound.
struct ReminderNotice {
  std::string title;
  std::string text;
  std::array<std::uint8_t, 4> colour{255, 255, 255, 255};  // red, green, blue, alpha
  bool sound = true;
  bool vibration = true;
  bool light = true;
  std::string largeIcon;  // "app_icon": the game's own icon
};

// How closely a single reminder keeps its time.
enum class ReminderTiming : int { inexact = 0, exact = 1, exactAllowWhileIdle = 2 };

class Reminders {
 public:
  virtual ~Reminders() = default;

  // Each call only queues its work: none waits for the system.
  virtual void Cancel(int id) = 0;
  virtual void ScheduleOnce(int id, std::int64_t delaySeconds, const ReminderNotice& notice,
                            ReminderTiming timing) = 0;
  // First shown after `firstDelaySeconds`, then every `intervalSeconds`.
  virtual void ScheduleRepeating(int id, std::int64_t firstDelaySeconds, std::int64_t intervalSeconds,
                                 const ReminderNotice& notice) = 0;
};

class NullReminders : public Reminders {
 public:
  void Cancel(int) override {}
  void ScheduleOnce(int, std::int64_t, const ReminderNotice&, ReminderTiming) override {}
  void ScheduleRepeating(int, std::int64_t, std::int64_t, const ReminderNotice&) override {}
};

// One transient user timer per reminder id, "<unitPrefix><id>.timer", starting the service of the
// same name that runs notify-send. A schedule of an id first stops and resets whatever that id
// had, so a new start of the game replaces the pending reminder. The commands run in order on a
// worker thread, each started directly (no shell) with its arguments as a vector.
class SystemdReminders : public Reminders {
 public:
  struct Options {
    std::string unitPrefix = "trundelo-reminder-";
    std::string systemdRun = "systemd-run";  // found on PATH
    std::string systemctl = "systemctl";
    std::string notifySend = "notify-send";
    std::string applicationName = "Trundelo";
    std::string applicationIcon = "trundelo";  // the icon "app_icon" stands for
    // The user service manager's runtime folder ($XDG_RUNTIME_DIR when empty); without its
    // "systemd/private" socket there is no user manager and nothing is scheduled.
    std::filesystem::path runtimeDir;
    // The wall clock, seconds since the epoch (tests fix it).
    std::function<std::int64_t()> now;
  };

  SystemdReminders();
  explicit SystemdReminders(Options options);
  // Finishes the commands already queued.
  ~SystemdReminders() override;
  SystemdReminders(const SystemdReminders&) = delete;
  SystemdReminders& operator=(const SystemdReminders&) = delete;

  void Cancel(int id) override;
  void ScheduleOnce(int id, std::int64_t delaySeconds, const ReminderNotice& notice, ReminderTiming timing) override;
  void ScheduleRepeating(int id, std::int64_t firstDelaySeconds, std::int64_t intervalSeconds,
                         const ReminderNotice& notice) override;

  // Whether a user service manager answers here (its socket exists).
  bool HasUserManager() const;
  // Blocks until every queued command has run (tests).
  void WaitUntilIdle();

  // The calendar time systemd reads for `epochSeconds`: "YYYY-MM-DD HH:MM:SS UTC".
  static std::string CalendarTime(std::int64_t epochSeconds);
  // `text` as a command argument the service manager passes on unchanged ("$" doubled).
  static std::string WithoutExpansion(const std::string& text);

 private:
  using Command = std::vector<std::string>;
  std::string UnitName(int id) const;
  std::vector<Command> CancelCommands(int id) const;
  Command NotifyCommand(const ReminderNotice& notice) const;
  void Schedule(int id, std::vector<std::string> timerArguments, const ReminderNotice& notice);
  void Enqueue(std::vector<Command> commands);
  void WorkerLoop();

  Options options_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::deque<Command> queue_;
  bool running_ = false;  // the worker is running a command
  bool quit_ = false;
  std::thread worker_;
};

}  // namespace platform
