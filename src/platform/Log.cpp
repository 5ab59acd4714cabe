// The shared "trundelo" logger: a fixed list of thread-safe sinks (stderr, the movable log file and
// test captures), so moving the file never touches the logger's own sink list.
#include "platform/Log.h"

#include <mutex>
#include <system_error>

#include <spdlog/pattern_formatter.h>
#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/dist_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace platform {
namespace {

// %* is the message with its control characters escaped (EscapeForLog): a profile name, a reply
// or a file name holding a line feed can never split or forge a log line.
constexpr const char* kPattern = "[%Y-%m-%d %H:%M:%S.%e] [%l] %*";

class EscapedMessage : public spdlog::custom_flag_formatter {
 public:
  void format(const spdlog::details::log_msg& msg, const std::tm&, spdlog::memory_buf_t& dest) override {
    const std::string escaped = EscapeForLog(std::string_view(msg.payload.data(), msg.payload.size()));
    dest.append(escaped.data(), escaped.data() + escaped.size());
  }
  std::unique_ptr<custom_flag_formatter> clone() const override { return std::make_unique<EscapedMessage>(); }
};

std::unique_ptr<spdlog::formatter> LineFormatter() {
  auto formatter = std::make_unique<spdlog::pattern_formatter>();
  formatter->add_flag<EscapedMessage>('*').set_pattern(kPattern);
  return formatter;
}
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
    logger->set_formatter(LineFormatter());
    logger->set_level(spdlog::level::info);
    // Every message reaches the file at once: a player's log is complete while the game runs
    // and after a crash. The log is quiet in steady play, so this costs nothing per frame.
    logger->flush_on(spdlog::level::trace);
  }
};

// Built on first use, so logging works during static initialisation and before InitLog.
LogState& State() {
  static LogState state;
  return state;
}

}  // namespace

spdlog::logger& Log() { return *State().logger; }

std::string EscapeForLog(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '\\') {
      out += "\\\\";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (byte < 0x20 || byte == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  return out;
}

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
    sink->set_formatter(LineFormatter());
    state.file->set_sinks({sink});
  } catch (const spdlog::spdlog_ex& ex) {
    state.logger->error("Cannot open the log file '{}': {}", file.string(), ex.what());
  }
}

void CloseLogFile() {
  // Flushed before the sink is dropped, so buffered info messages reach the file.
  State().file->flush();
  State().file->set_sinks({});
}

// Set on the console sink alone; the logger's own info level still filters first, for every sink.
void SetStderrLogLevel(spdlog::level::level_enum level) { State().console->set_level(level); }

// base_sink holds mutex_ while it calls sink_it_, so sink_it_ must not lock it again; Snapshot is
// called from outside and has to.
class LogCapture::Sink : public spdlog::sinks::base_sink<std::mutex> {
 public:
  std::vector<Message> Snapshot() {
    std::lock_guard<std::mutex> lock(mutex_);
    return messages_;
  }

 protected:
  void sink_it_(const spdlog::details::log_msg& msg) override {
    // The payload is a view of the logger's buffer, valid only during this call, hence the copy.
    messages_.push_back({msg.level, std::string(msg.payload.data(), msg.payload.size())});
  }
  void flush_() override {}

 private:
  std::vector<Message> messages_;  // guarded by base_sink's mutex_
};

// Shared with the dist sink until the destructor removes it there; messages logged earlier are not
// captured.
LogCapture::LogCapture() : sink_(std::make_shared<Sink>()) { State().captures->add_sink(sink_); }

LogCapture::~LogCapture() { State().captures->remove_sink(sink_); }

std::vector<LogCapture::Message> LogCapture::Messages() const { return sink_->Snapshot(); }

bool LogCapture::Contains(spdlog::level::level_enum level, std::string_view fragment) const {
  // Searches a copy, so logging from other threads is not held up meanwhile.
  for (const Message& message : sink_->Snapshot()) {
    if (message.level >= level && message.text.find(fragment) != std::string::npos) return true;
  }
  return false;
}

}  // namespace platform
