// The whole game headless with the bot playing, as the benchmarks of play measure it: the bot is
// called where the simulator would call it (at the start of a frame, after the scenario's
// inputs) but timed apart, so that a frame's cost is the game's alone; the speed can be held at
// the ramp's ceiling; and each frame says whether it was a frame of play (in play before and
// after it), what it cost and what its thread allocated at the malloc level (worker threads'
// allocations, off the frame, are left out).
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "platform/Engine.h"
#include "sim/Bot.h"
#include "sim/Simulator.h"

namespace bench {

struct PlayFrame {
  bool play = false;           // in play before and after the frame
  double micros = 0.0;         // the frame's wall time without the bot's
  double botMicros = 0.0;
  std::uint64_t allocations = 0;     // the game's, without the bot's
  std::uint64_t botAllocations = 0;
  bool webReply = false;       // a web reply (from a worker thread) was handled in the frame
};

struct HeadlessPlayOptions {
  std::uint64_t seed = 11;
  bool topSpeed = true;        // the game speed held at its ceiling (maxSpeedGame) during play
  // Above 0: the bot lets go of the controls after this many seconds of play in a row and the
  // runner changes lanes blindly until it crashes; the bot takes over again after the crash (the
  // save-me offer, the end pages, the next run): for measures of the ends of runs.
  double letGoAfterSeconds = 0.0;
};

class HeadlessPlay {
 public:
  static constexpr float kFrame = 1.0f / 60.0f;

  explicit HeadlessPlay(const std::filesystem::path& profile, HeadlessPlayOptions options = {});
  ~HeadlessPlay();
  HeadlessPlay(const HeadlessPlay&) = delete;
  HeadlessPlay& operator=(const HeadlessPlay&) = delete;

  // Runs frames until the simulator's clock reaches `seconds`.
  void RunUntil(double seconds);
  PlayFrame Frame();

  double clock() const { return simulator_->clock(); }
  platform::Engine& engine() { return *engine_; }
  sim::Bot& bot() { return bot_; }

 private:
  class TimedBot;

  HeadlessPlayOptions options_;
  std::unique_ptr<platform::Engine> engine_;
  sim::Simulator* simulator_ = nullptr;
  TimedBot* timedBot_ = nullptr;
  sim::Bot bot_;
};

}  // namespace bench
