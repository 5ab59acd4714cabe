// The engine's log: spdlog to stderr and, once a data directory is known, to a log file there.
#pragma once

#include <filesystem>

#include <spdlog/spdlog.h>

namespace platform {

// The shared logger. Usable before InitLog (it then writes to stderr only).
spdlog::logger& Log();

// Adds the log file "trundelo.log" in `dataDir` (created when missing). Safe to call again with
// another folder: the file sink moves there.
void InitLog(const std::filesystem::path& dataDir);

}  // namespace platform
