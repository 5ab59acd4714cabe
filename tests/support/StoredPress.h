// The settings entries of a date-time stored with Modules::SaveNewDateTime, for scenarios that
// start with a free-reward dialog's last press at a chosen moment.
#pragma once

#include <ctime>
#include <string>

namespace testing_support {

// The six entries (JSON, without braces) of a press stored under `key` `secondsAgo` before now
// (negative: in the future), in local time as the game stores it.
inline std::string StoredPress(const char* key, long secondsAgo) {
  const std::time_t at = std::time(nullptr) - secondsAgo;
  std::tm local{};
  localtime_r(&at, &local);
  const std::string k = std::string("\"") + key;
  return k + "Year\": " + std::to_string(local.tm_year + 1900) + ", " + k + "Month\": " +
         std::to_string(local.tm_mon + 1) + ", " + k + "Day\": " + std::to_string(local.tm_mday) + ", " + k +
         "Hour\": " + std::to_string(local.tm_hour) + ", " + k + "Minute\": " + std::to_string(local.tm_min) + ", " +
         k + "Second\": " + std::to_string(local.tm_sec);
}

}  // namespace testing_support
