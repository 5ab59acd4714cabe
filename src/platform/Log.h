// The engine's log: spdlog to stderr and, once a data directory is known, to a log file there.
// Every message is written through at once (the file is never behind the game).
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <spdlog/spdlog.h>

namespace platform {

// The shared logger. Usable before InitLog (it then writes to stderr only). Every line it writes
// has its message escaped with EscapeForLog.
spdlog::logger& Log();

// `text` with backslashes, line feeds, carriage returns, tabs and other control bytes written as
// \\, \n, \r, \t and \xNN: one log line stays one line whatever outside text it quotes. Bytes
// from 0x80 up (UTF-8) stay as they are.
std::string EscapeForLog(std::string_view text);

// Adds the log file "trundelo.log" in `dataDir` (created when missing; appended to, and rotated
// past 2 MiB). Safe to call again with another folder: the file sink moves there. When the folder or file cannot be made, the error is
// logged and the log goes on to stderr alone.
void InitLog(const std::filesystem::path& dataDir);

// Stops writing the log file (the log goes on to stderr).
void CloseLogFile();

// Messages below `level` are not written to stderr; the log file and captures still get them.
// The tests keep the console quiet this way.
void SetStderrLogLevel(spdlog::level::level_enum level);

// While alive, keeps a copy of every message the shared logger passes on, so a test can check
// that a fault was reported. Thread-safe.
class LogCapture {
 public:
  struct Message {
    spdlog::level::level_enum level;
    std::string text;
  };

  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  std::vector<Message> Messages() const;
  // Whether a message of at least `level` containing `fragment` was logged.
  bool Contains(spdlog::level::level_enum level, std::string_view fragment) const;

 private:
  class Sink;
  std::shared_ptr<Sink> sink_;
};

}  // namespace platform
