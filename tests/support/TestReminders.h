// Reminders that only record what would be scheduled: every call in order, and the reminders
// pending as a device keeps them (one per id, replaced by a new schedule, removed by a cancel).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/Reminders.h"

namespace testing_support {

class TestReminders : public platform::Reminders {
 public:
  struct Entry {
    std::string call;  // "cancel", "once" or "repeating"
    int id = 0;
    std::int64_t delay = 0;
    std::int64_t interval = 0;  // repeating only
    platform::ReminderNotice notice;
    platform::ReminderTiming timing = platform::ReminderTiming::inexact;
  };
  std::vector<Entry> calls;
  std::map<int, Entry> pending;

  void Cancel(int id) override {
    calls.push_back({"cancel", id});
    pending.erase(id);
  }
  void ScheduleOnce(int id, std::int64_t delay, const platform::ReminderNotice& notice,
                    platform::ReminderTiming timing) override {
    Record({"once", id, delay, 0, notice, timing});
  }
  void ScheduleRepeating(int id, std::int64_t first, std::int64_t interval,
                         const platform::ReminderNotice& notice) override {
    Record({"repeating", id, first, interval, notice});
  }

 private:
  void Record(const Entry& entry) {
    calls.push_back(entry);
    pending[entry.id] = entry;
  }
};

}  // namespace testing_support
