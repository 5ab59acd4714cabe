// The game's command line: its options, their bounds and the texts of --help and --version.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace app {

// Bounds of the numbers the command line takes: far beyond any real run, small enough that a
// frame count derived from them always fits.
inline constexpr std::int64_t kMaxFrames = 1'000'000'000;
inline constexpr double kMaxSeconds = 1'000'000.0;  // about eleven days of game time
inline constexpr double kMinFrameTime = 0.001;
inline constexpr double kMaxFrameTime = 0.5;

struct Options {
  bool headless = false;
  bool offscreen = false;      // a window on SDL's offscreen driver: drawn, never shown
  std::int64_t frames = -1;    // -1: no frame limit
  double seconds = -1.0;       // -1: no time limit
  double frameTime = 1.0 / 60.0;
  std::uint64_t seed = 0;
  std::string profile;
  bool checkContent = false;
  std::string scenario;
  std::string trace;
  bool bot = false;
  bool acceptRevives = false;
  bool silent = false;
  std::string screenshot;
  std::string logLevel = "info";
  // The advertising network: "house" (the house adverts), "none", or the house adverts failing
  // as "load-fails", "show-fails" or "closed-early"; empty: the settings entry "HouseAds", else
  // "house" in a shown window and "none" in headless and offscreen runs.
  std::string ads;
};

// Reads the command line into `options`. Returns the exit status when the program is to stop
// here: 0 after --help or --version (printed on stdout), 2 for a bad command line (one line on
// stderr saying what is wrong); nothing when the game is to run.
std::optional<int> ParseCommandLine(int argc, char** argv, Options& options);

}  // namespace app
