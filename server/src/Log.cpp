/*
 * Builds one JSON object from an event and its fields and writes it as a line to standard error,
 * dropping levels below the logger's own. The text is complete before the mutex is taken, so
 * threads sharing a logger wait only for the write and flush, and their lines do not mix.
 */
#include "Log.h"

#include <chrono>
#include <cstdio>
#include <ctime>

namespace trundelo::server {
namespace {

constexpr const char* kLevelNames[] = {"debug", "info", "warn", "error"};

std::string TimeText() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const std::time_t seconds = system_clock::to_time_t(now);
  const auto millis = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d.%03dZ", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec, static_cast<int>(millis));
  return text;
}

}  // namespace

bool ParseLogLevel(std::string_view text, LogLevel& level) {
  for (int i = 0; i < 4; ++i)
    if (text == kLevelNames[i]) {
      level = static_cast<LogLevel>(i);
      return true;
    }
  return false;
}

void Logger::Write(LogLevel level, std::string_view event, nlohmann::json fields) {
  if (!Enabled(level)) return;
  nlohmann::json line = nlohmann::json::object();
  line["time"] = TimeText();
  line["level"] = kLevelNames[static_cast<int>(level)];
  line["event"] = event;
  // Fields are merged last, so one named "time", "level" or "event" replaces the value set above;
  // anything but an object is ignored.
  if (fields.is_object())
    for (auto& [key, value] : fields.items()) line[key] = std::move(value);
  // Invalid UTF-8 is replaced; the default handler would throw here.
  const std::string text = line.dump(-1, ' ', true, nlohmann::json::error_handler_t::replace) + "\n";
  std::lock_guard lock(mutex_);
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fflush(stderr);
}

}  // namespace trundelo::server
