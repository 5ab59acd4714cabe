// A player for headless runs: it reads the track ahead lane by lane (barriers by their colliders'
// boxes, pickups by their positions), changes lanes, jumps and rolls to survive and collect,
// calls the hoverboard when cornered, and accepts or declines revives. From the menu it taps to
// play; after a run it goes back to the menu and plays again.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Math.h"

class BarrierInformation;
class ItemInformation;
class HeroController;

namespace sim {

class Simulator;

struct BotOptions {
  bool acceptRevives = false;
  bool restartRuns = true;
};

class Bot {
 public:
  explicit Bot(BotOptions options);

  // One decision, once a frame while no gesture of the bot is still being performed.
  void Think(Simulator& simulator);

  int runsStarted() const { return runsStarted_; }
  int revivesAccepted() const { return revivesAccepted_; }
  // Seconds of play of each finished run (to a crash that ended it).
  const std::vector<double>& runSeconds() const { return runSeconds_; }

 private:
  struct Obstacle {
    float nearZ, farZ, bottom, top;
    int lane;
    bool ramp;       // a ramp onto a train roof, or that roof: the runner runs up and along it
    bool slowOnly;   // slows, never crashes
  };
  struct LaneView {
    const Obstacle* first = nullptr;  // the nearest obstacle ahead in the lane
    int pickups = 0;                  // pickups ahead in the lane
    bool below = false;               // something lies lower than the feet ahead (seen mid-air)
  };

  void Scan(float lookAhead, float planAhead, float heroY);
  void MarkRoofs();
  bool HeadForRamp(Simulator& simulator, const HeroController& hero, int lane, float speed);
  void ChooseMove(Simulator& simulator, int lane);
  bool LaneClear(int lane, float within) const;
  float OpenAhead(int lane) const;
  void InMenu(Simulator& simulator);
  void AfterCrash(Simulator& simulator);
  void EndPages(Simulator& simulator);
  void FollowTutorial(Simulator& simulator, const HeroController& hero);

  BotOptions options_;
  std::vector<Obstacle> obstacles_;
  std::vector<BarrierInformation*> barriers_;  // scan storage, reused
  std::vector<ItemInformation*> items_;
  std::array<LaneView, 3> lanes_{};
  float lookAhead_ = 0.0f;  // obstacles beyond this count only for planning
  double waitUntil_ = 0.0;
  double runStart_ = -1.0;
  double overSince_ = -1.0;
  int runsStarted_ = 0;
  bool wasStarting_ = false;
  int revivesAccepted_ = 0;
  std::vector<double> runSeconds_;
};

}  // namespace sim
