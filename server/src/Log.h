// Structured logs: one JSON object per line on standard error. Every value is escaped by the JSON
// writer (non-ASCII and control characters included), so nothing a client sends reaches the log
// raw.
#pragma once

#include <nlohmann/json.hpp>

#include <mutex>
#include <string>
#include <string_view>

namespace trundelo::server {

enum class LogLevel { debug = 0, info = 1, warn = 2, error = 3 };

// "debug", "info", "warn" or "error"; false for anything else.
bool ParseLogLevel(std::string_view text, LogLevel& level);

class Logger {
 public:
  explicit Logger(LogLevel level = LogLevel::info) : level_(level) {}
  bool Enabled(LogLevel level) const { return level >= level_; }
  // Writes {"time", "level", "event", ...fields}.
  void Write(LogLevel level, std::string_view event, nlohmann::json fields = nlohmann::json::object());

 private:
  LogLevel level_;
  std::mutex mutex_;
};

}  // namespace trundelo::server
