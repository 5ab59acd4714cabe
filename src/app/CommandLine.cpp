// The command line through CLI11, with our own number checks (CLI11's let NaN, infinities and
// negative counts through, or print a bound of 300 digits) and one line for every bad use.
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>
#include <spdlog/fmt/fmt.h>

#include "content/GameScenes.h"
#include "platform/SettingsStore.h"
#include "platform/XdgFolders.h"

namespace app {
namespace {

// Digits only (no sign, no exponent, no spaces), at most `max`.
CLI::Validator WholeNumberUpTo(std::uint64_t max) {
  // CLI11 takes an empty string as acceptance and any other as the error message. The second
  // argument is the range shown in --help.
  return CLI::Validator(
      [max](std::string& text) -> std::string {
        std::uint64_t value = 0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars stops at the first character it cannot use, so "12x" is caught by `stop`
        // falling short of the end. A number beyond 64 bits sets `error`, and a minus sign is no
        // part of an unsigned number.
        if (text.empty() || error != std::errc() || stop != end || value > max)
          return fmt::format("'{}' is not a whole number from 0 to {}", text, max);
        return {};
      },
      fmt::format("0..{}", max));
}

// A finite decimal number from `low` to `high` (NaN and infinities are refused).
CLI::Validator NumberIn(double low, double high) {
  return CLI::Validator(
      [low, high](std::string& text) -> std::string {
        double value = 0.0;
        const char* end = text.data() + text.size();
        const auto [stop, error] = std::from_chars(text.data(), end, value);
        // from_chars reads "inf" and "nan" as valid numbers. NaN would also pass both range
        // comparisons, which are false for it, so isfinite has to refuse it. Exponents such as
        // "1e3" are accepted here, unlike in whole numbers.
        if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value) || value < low || value > high)
          return fmt::format("'{}' is not a number from {} to {}", text, low, high);
        return {};
      },
      fmt::format("{}..{}", low, high));
}

// Where a player's things live, for the end of --help.
std::string FilesFooter() {
  const std::string profile = platform::SettingsStore::DefaultDataDir().string();
  const std::filesystem::path config = platform::XdgConfigHome();
  // The footer shows the paths as they resolve for this user and environment. When there is no
  // configuration folder to name, the mapping file is shown with the variable's name instead.
  return fmt::format(
      "Files:\n"
      "  progress and settings  settings.store in the profile folder: --profile, else {0}\n"
      "  log                    trundelo.log in the profile folder (rotated past 2 MiB), and stderr\n"
      "  content                {1} (TRUNDELO_CONTENT_DIR overrides)\n"
      "  controller mappings    {2}, and SDL_GAMECONTROLLERCONFIG\n"
      "Exit status: 0 done, 1 a fault (content, a scenario or a failed input of it, the trace, no display),\n"
      "2 a bad command line.",
      profile, content::ContentFolder().string(),
      config.empty() ? "$XDG_CONFIG_HOME/trundelo/gamecontrollerdb.txt"
                     : (config / "trundelo" / "gamecontrollerdb.txt").string());
}

// The options are bound by reference, so parsing writes straight into `options`, and a field whose
// option is not given keeps its default. An option named in excludes() or needs() must have been
// added before, since CLI11 looks it up at that moment.
void AddOptions(CLI::App& app, Options& options) {
  app.set_version_flag("--version", "trundelo " TRUNDELO_VERSION);
  app.add_flag("--headless", options.headless, "Run without a window at a fixed frame time");
  app.add_flag("--offscreen", options.offscreen,
               "Draw into an invisible window (SDL's offscreen driver): screenshots without a display")
      ->excludes("--headless");
  // The validator takes no sign, so the -1 for "no limit" cannot be typed and always means that
  // the option was absent.
  app.add_option("--frames", options.frames, "Stop after this many frames")
      ->check(WholeNumberUpTo(kMaxFrames));
  // With the largest time and the smallest frame time, 1,000,000 / 0.001 gives 1,000,000,000
  // frames, which is just kMaxFrames. Changing one of these bounds changes that result.
  app.add_option("--seconds", options.seconds, "Stop after this many seconds of game time")
      ->check(NumberIn(0.0, kMaxSeconds))->excludes("--frames");
  // The lower bound also keeps zero out, by which the frame limit's division would fail.
  app.add_option("--frame-time", options.frameTime,
                 "Frame time in seconds: fixed in headless and screenshot runs, the frame-rate cap in a window")
      ->check(NumberIn(kMinFrameTime, kMaxFrameTime));
  // At this maximum the comparison in the validator can't fail; a larger seed is refused by the
  // overflow error of from_chars.
  app.add_option("--seed", options.seed, "Seed of the game's random generator")
      ->check(WholeNumberUpTo(UINT64_MAX));
  app.add_option("--profile", options.profile, "Folder of the settings store and the log (a player profile)");
  app.add_flag("--silent", options.silent, "No sound output (headless runs never have one)");
  app.add_flag("--check-content", options.checkContent, "Validate the game's content, report every fault and exit");
  app.add_option("--screenshot", options.screenshot, "Write the picture of the last frame to this PNG file")
      ->excludes("--headless");
  // This tests just that the file exists. Its contents are read later, and their problems are
  // reported with exit status 1 instead of 2.
  app.add_option("--scenario", options.scenario, "Scenario file (JSON): fields, settings, inputs and trace requests")
      ->check(CLI::ExistingFile);
  app.add_option("--trace", options.trace, "Write the trace as JSON lines to this file");
  app.add_flag("--bot", options.bot, "Let the built-in bot play");
  app.add_flag("--accept-revives", options.acceptRevives, "The bot buys revives when it has the keys")->needs("--bot");
  // The names are those spdlog's from_str knows. It turns an unknown name into "off", so a
  // misspelt level that got past this check would silence the log.
  app.add_option("--log-level", options.logLevel, "Least important messages logged (default info)")
      ->check(CLI::IsMember({"trace", "debug", "info", "warn", "error", "off"}));
  // There is no default here: an empty string tells InstallAdvertising that the choice falls to
  // the settings entry or the kind of run.
  app.add_option("--ads", options.ads,
                 "Advertising: house (the game's own adverts), none, or house adverts that fail: load-fails, "
                 "show-fails, closed-early (default: the settings entry HouseAds, else house in a shown window)")
      ->check(CLI::IsMember({"house", "none", "serves", "load-fails", "show-fails", "closed-early"}));
  app.footer(FilesFooter());
}

// CLI11's message on one line, naming the program and where to look.
void ReportBadUse(const CLI::ParseError& error) {
  std::string message = error.what();
  // Some CLI11 messages span several lines; joining them keeps the report to a single line on
  // stderr.
  for (char& c : message)
    if (c == '\n') c = ' ';
  std::fprintf(stderr, "trundelo: %s (see --help)\n", message.c_str());
}

}  // namespace

std::optional<int> ParseCommandLine(int argc, char** argv, Options& options) {
  CLI::App app{"Trundelo: run three lanes, dodge, jump, roll, and beat your rivals' best."};
  // A fixed name makes the usage text the same whatever path the program was started by.
  app.name("trundelo");
  AddOptions(app, options);
  // The help and version requests are themselves kinds of ParseError, so their handlers must come
  // first, or --help would be reported as a bad command line. For them app.exit prints the text
  // and returns 0.
  try {
    app.parse(argc, argv);
  } catch (const CLI::CallForHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app.exit(version);
  } catch (const CLI::ParseError& error) {
    ReportBadUse(error);
    return 2;
  }
  // The picture is taken at the last frame of a limited run, so without a limit it would never be
  // written. Negative values mean "not given", hence an explicit --frames 0 is left as it is.
  if (!options.screenshot.empty() && options.frames < 0 && options.seconds < 0.0) options.frames = 1;
  return std::nullopt;
}

}  // namespace app
