// The headless simulator's driver: applies a scenario's settings and fields, plays its inputs as
// real pointer and key events at their times, and writes the trace as JSON lines. It runs at the
// start of every frame, before the game reads its input.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "sim/Scenario.h"

namespace sim {

class Bot;

class Simulator : public platform::EngineSystem {
 public:
  using Operation = std::function<bool(const std::vector<std::string>& args)>;

  // `trace` may be null (no trace); it must outlive the simulator.
  Simulator(Scenario scenario, std::ostream* trace, float frameTime);
  ~Simulator() override;

  // Writes the scenario's settings-store entries and Modules fields; call before the first frame.
  void ApplyBeforeStart();
  void OnPhase(platform::EnginePhase phase, float deltaTime) override;

  // Modules operations a scenario may call by name; the common ones are registered already.
  void RegisterOperation(std::string name, Operation operation);
  void SetBot(Bot* bot) { bot_ = bot; }

  // Gestures, in reference-canvas pixels (480 x 800, y up), spread over the coming frames.
  void Tap(platform::Vec2 point);
  void Swipe(const std::string& direction);
  void Press(platform::Vec2 point, double holdSeconds);
  void Back();
  // A drag from `from` at `angleDegrees` (0 right, 90 up), `length` reference pixels long: it
  // moves every frame for `duration` seconds and is released on the next frame.
  void Drag(platform::Vec2 from, double angleDegrees, double length, double duration);
  bool GestureRunning() const { return !pointerQueue_.empty(); }

  double clock() const { return clock_; }
  std::int64_t frame() const { return frame_; }
  int failedInputs() const { return failedInputs_; }

 private:
  // One step of a gesture (or of the back key), handed to the input at the end of its frame.
  struct PointerStep {
    std::int64_t frame;
    enum class Kind : std::uint8_t { down, move, up, backDown, backUp } kind;
    platform::Vec2 point;  // reference pixels (pointer steps)
  };

  void ApplyFields();
  void RunDueInputs();
  void Run(const ScheduledInput& input);
  // The inputs that act on a running game (ScenarioActions.cpp): a Modules field set, a pickup
  // given to the runner.
  void SetField(const ScheduledInput& input);
  void Give(const ScheduledInput& input);
  // The run's panels and track as trace values (RunTraceValues); false for another name.
  bool RunTraceValue(const std::string& name, std::string& out) const;
  void FeedPointer();
  void TraceFrame();
  void WriteLine(const char* event);
  std::string ValueOf(const std::string& name) const;
  // The JSON value of a "text.<object>" or "setting.<key>" trace name.
  static std::string TextOrSettingValue(const std::string& name);
  platform::Vec2 ToScreen(platform::Vec2 reference) const;
  platform::InputSystem* Input() const;

  Scenario scenario_;
  std::ostream* trace_;
  float frameTime_;
  double clock_ = 0.0;
  std::int64_t frame_ = -1;
  std::size_t nextInput_ = 0;
  std::size_t nextTraceAt_ = 0;
  std::vector<PointerStep> pointerQueue_;
  std::map<std::string, Operation> operations_;
  Bot* bot_ = nullptr;
  bool fieldsApplied_ = false;
  int lastStatus_ = -1;
  int failedInputs_ = 0;
  std::string line_;  // reused storage of the trace line
};

}  // namespace sim
