#include "HeadlessPlay.h"

#include <chrono>

#include "AllocationCounter.h"
#include "content/GameScenes.h"
#include "platform/ContentError.h"
#include "platform/Layers.h"
#include "platform/Random.h"
#include "platform/StandardEngine.h"
#include "platform/WebClient.h"
#include "sim/Scenario.h"
#include "state/Modules.h"

namespace bench {

namespace {
using Clock = std::chrono::steady_clock;
double MicrosBetween(Clock::time_point from, Clock::time_point to) {
  return std::chrono::duration<double, std::micro>(to - from).count();
}
}  // namespace

// Added right after the simulator, so it thinks at the same point of the frame as there.
class HeadlessPlay::TimedBot : public platform::EngineSystem {
 public:
  TimedBot(sim::Simulator& simulator, sim::Bot& bot, double letGoAfterSeconds)
      : simulator_(simulator), bot_(bot), letGoAfterSeconds_(letGoAfterSeconds) {}
  void OnPhase(platform::EnginePhase phase, float) override {
    if (phase != platform::EnginePhase::frameStart || simulator_.GestureRunning()) return;
    if (LetGo()) {
      Wander();
      return;
    }
    const std::uint64_t allocationsBefore = MainThreadHeapAllocations();
    const auto start = Clock::now();
    try {
      bot_.Think(simulator_);
    } catch (const platform::ContentError&) {
    }
    spentMicros += MicrosBetween(start, Clock::now());
    allocations += MainThreadHeapAllocations() - allocationsBefore;
  }
  double spentMicros = 0.0;
  std::uint64_t allocations = 0;

 private:
  bool LetGo() {
    if (Modules::statusGame != StatusGame::play) {
      playSince_ = -1.0;
      return false;
    }
    if (playSince_ < 0.0) playSince_ = simulator_.clock();
    return letGoAfterSeconds_ > 0.0 && simulator_.clock() - playSince_ > letGoAfterSeconds_;
  }

  // Without the bot the runner keeps to a lane it may never crash in: it changes lanes now and
  // then, two to the left and two to the right, as a player not looking would.
  void Wander() {
    if (simulator_.clock() < nextWander_) return;
    nextWander_ = simulator_.clock() + kWanderSeconds;
    simulator_.Swipe(wanderStep_++ % 4 < 2 ? "left" : "right");
  }
  static constexpr double kWanderSeconds = 0.8;

  sim::Simulator& simulator_;
  sim::Bot& bot_;
  double nextWander_ = 0.0;
  int wanderStep_ = 0;
  double letGoAfterSeconds_;
  double playSince_ = -1.0;
};

HeadlessPlay::HeadlessPlay(const std::filesystem::path& profile, HeadlessPlayOptions options)
    : options_(options), bot_(sim::BotOptions{false, true}) {
  std::filesystem::remove_all(profile);
  Modules::ResetAllForTests();
  platform::Random::Seed(options.seed);
  engine_ = std::make_unique<platform::Engine>();
  platform::AddStandardSystems(*engine_, {profile, platform::AudioOutput::none, platform::SaveMode::background});
  auto read = sim::ParseScenario(R"({"modules": {"gameGuide": "NO"}})");
  simulator_ = &engine_->AddSystem<sim::Simulator>(std::move(read.scenario), nullptr, kFrame);
  timedBot_ = &engine_->AddSystem<TimedBot>(*simulator_, bot_, options.letGoAfterSeconds);
  simulator_->ApplyBeforeStart();
  content::RegisterGameScenes(*engine_);
  engine_->LoadScene(content::kLoadingScene);
  engine_->Frame(0.0f);
}

HeadlessPlay::~HeadlessPlay() {
  engine_.reset();
  platform::Layers::ResetToDefaults();
}

void HeadlessPlay::RunUntil(double seconds) {
  while (clock() < seconds) Frame();
}

PlayFrame HeadlessPlay::Frame() {
  const bool playingBefore = Modules::statusGame == StatusGame::play;
  // The ramp would raise it again by a step before clamping; holding it before every frame keeps
  // the world at its top speed. A bonus flight holds the world still (speed 0): left alone.
  if (options_.topSpeed && playingBefore && Modules::speedGame > 0.0f) Modules::speedGame = Modules::maxSpeedGame;
  const double botBefore = timedBot_->spentMicros;
  const std::uint64_t botAllocationsBefore = timedBot_->allocations;
  const std::uint64_t allocationsBefore = MainThreadHeapAllocations();
  const auto* web = engine_->FindSystem<platform::WebClient>();
  const std::uint64_t repliesBefore = web != nullptr ? web->RepliesDelivered() : 0;
  const auto start = Clock::now();
  engine_->Frame(kFrame);
  const auto end = Clock::now();
  PlayFrame frame;
  frame.botAllocations = timedBot_->allocations - botAllocationsBefore;
  frame.allocations = MainThreadHeapAllocations() - allocationsBefore - frame.botAllocations;
  frame.botMicros = timedBot_->spentMicros - botBefore;
  frame.micros = MicrosBetween(start, end) - frame.botMicros;
  frame.play = playingBefore && Modules::statusGame == StatusGame::play;
  frame.webReply = web != nullptr && web->RepliesDelivered() != repliesBefore;
  return frame;
}

}  // namespace bench
