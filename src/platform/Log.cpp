// The shared "trundelo" logger: a fixed list of thread-safe sinks (stderr, the movable log file and
// test captures), so moving the file never touches the logger's own sink list.
#include "platform/Log.h"

#include <mutex>
#include <system_error>

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {
namespace {

constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %v";
// The log file is appended to across runs and kept small: past 2 MiB it rotates to
// trundelo.1.log and trundelo.2.log.
constexpr std::size_t kFileLimit = 2 * 1024 * 1024;
constexpr std::size_t kKeptFiles = 2;

struct LogState {
  std::shared_ptr<spdlog::sinks::stderr_sink_mt> console =
      std::make_shared<spdlog::sinks::stderr_sink_mt>();
  std::shared_ptr<spdlog::sinks::dist_sink_mt> file = std::make_shared<spdlog::sinks::dist_sink_mt>();
  std::shared_ptr<spdlog::sinks::dist_sink_mt> captures =
      std::make_shared<spdlog::sinks::dist_sink_mt>();
  std::shared_ptr<spdlog::logger> logger;

  LogState() {
    logger = std::make_shared<spdlog::logger>(
        "trundelo", spdlog::sinks_init_list{console, file, captures});
    logger->set_pattern(kPattern);
    logger->set_level(spdlog::level::info);
    // Every message reaches the file at once: a player's log is complete while the game runs
    // and after a crash. The log is quiet in steady play, so this costs nothing per frame.
    logger->flush_on(spdlog::level::trace);
  }
};

LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

spdlog::logger& Log() { return *State().logger; }

void InitLog(const std::filesystem::path& dataDir) {
  LogState& state = State();
  std::error_code error;
  std::filesystem::create_directories(dataDir, error);
  if (error) {
    state.logger->error("Cannot create the log folder '{}': {}", dataDir.string(), error.message());
    return;
  }
  const std::filesystem::path file = dataDir / "trundelo.log";
  try {
    auto sink = std::make_shared<spdlog::sinks::rotating_file_sink_mt>(file.string(), kFileLimit, kKeptFiles);
    sink->set_pattern(kPattern);
    state.file->set_sinks({sink});
  } catch (const spdlog::spdlog_ex& ex) {
    state.logger->error("Cannot open the log file '{}': {}", file.string(), ex.what());
  }
}

void CloseLogFile() {
  State().file->flush();
  State().file->set_sinks({});
}

void SetStderrLogLevel(spdlog::level::level_enum level) { State().console->set_level(level); }

class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<Message> Snapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    messages_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<Message> messages_;  // guarded by base_sink's mutex_
};

LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { State().captures->add_sink(sink_); }

LogCapture::~LogCapture() { State().captures->remove_sink(sink_); }

std::vector<LogCapture::Message> LogCapture::Messages() const { return sink_->Snapshot(); }

bool LogCapture::Contains(spdlog::level::level_enum level, std::string_view fragment) const {
  for (const Message& message : sink_->Snapshot()) {
    if (message.level >= level && message.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace platform
