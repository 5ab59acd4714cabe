#include "platform/Log.h"

#include <spdlog/sinks/stdout_color_sinks.h>

namespace platform {

spdlog::logger& Log() {
  static std::shared_ptr<spdlog::logger> logger = spdlog::stderr_color_mt("trundelo");
  return *logger;
}

void InitLog(const std::filesystem::path&) {}

}  // namespace platform
