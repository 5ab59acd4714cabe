/*
 * Drives a headless run from the engine's frame phases. At the start of a frame it advances the
 * clock, sets the scenario's fields again once the game scene is active, runs the inputs now due,
 * lets the bot act if no gesture is queued, and traces. Field, button, message and Modules inputs
 * act at once, while gestures append steps to pointerQueue_, which the end of the frame hands to
 * the input system and the UI. A failed input is counted and the run goes on. ApplyBeforeStart
 * comes before the first frame.
 */
#include "sim/Simulator.h"

#include <cstdio>
#include <stdexcept>
#include <string>
#include <utility>

#include "content/GameScenes.h"
#include "state/Modules.h"
#include "session/ModulesLifecycle.h"
#include "state/ModulesRegistry.h"
#include "state/ModulesSave.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/online/ModulesAds.h"
#include "ui/progression/ModulesMissions.h"
#include "platform/Button.h"
#include "platform/ContentError.h"
#include "platform/FixedFormat.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "platform/Text.h"
#include "platform/UiEventSystem.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "sim/Bot.h"

namespace sim {

using platform::GameObject;
using platform::Vec2;

namespace {

constexpr float kSwipeLength = 140.0f;  // reference pixels: well past any threshold
// Seconds from the first press to the second press, not from the first release.
constexpr double kDoubleTapGap = 0.1;

// The y axis points up, so "up" is positive. Text other than the three names tested here gives a
// downward swipe.
Vec2 SwipeVector(const std::string& direction) {
  if (direction == "left") return {-kSwipeLength, 0.0f};
  if (direction == "right") return {kSwipeLength, 0.0f};
  if (direction == "up") return {0.0f, kSwipeLength};
  return {0.0f, -kSwipeLength};
}

// Six significant digits, not six decimals: 123.4567 is written as 123.457 and 1234.5678 as
// 1234.57.
void AppendNumber(std::string& out, double value) {
  char buffer[32];
  out.append(platform::FormatInto(buffer, "%.6g", value));
}

void AppendVector(std::string& out, platform::Vec3 v) {
  out += '[';
  AppendNumber(out, v.x);
  out += ',';
  AppendNumber(out, v.y);
  out += ',';
  AppendNumber(out, v.z);
  out += ']';
}

void AppendJsonString(std::string& out, const std::string& text) {
  out += '"';
  for (char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (static_cast<unsigned char>(c) < 0x20) {
      char escaped[8];
      out.append(platform::FormatInto(escaped, "\\u%04x", static_cast<unsigned>(static_cast<unsigned char>(c))));
    } else {
      out += c;
    }
  }
  out += '"';
}


// The pursuer is reached through the main page on the main camera; without that page, or before it
// has one, the result is null and the trace shows null.
GameObject* Pursuer() {
  PageMainGame* page = PageMainGame::OnMainCamera();
  return page != nullptr ? page->createEnemyLeft.Get() : nullptr;
}

bool NoArguments(const std::vector<std::string>& args, const char* name) {
  if (args.empty()) return true;
  platform::Log().error("scenario: {} takes no arguments", name);
  return false;
}

}  // namespace

Simulator::Simulator(Scenario scenario, std::ostream* trace, float frameTime)
    : scenario_(std::move(scenario)), trace_(trace), frameTime_(frameTime) {
  // Room for ordinary gestures and trace lines is set aside here, so that the frames of a run need
  // not grow these buffers until they exceed it.
  pointerQueue_.reserve(64);
  line_.reserve(512);
  // Wraps an operation without arguments or result: it fails when arguments are given and
  // otherwise counts as done, since the operation itself reports nothing.
  auto plain = [](const char* name, void (*operation)()) {
    return [name, operation](const std::vector<std::string>& args) {
      if (!NoArguments(args, name)) return false;
      operation();
      return true;
    };
  };
  // Not wrapped by plain, because HandleReborn returns a result: a false from it makes the
  // scenario input count as failed.
  RegisterOperation("HandleReborn", [](const std::vector<std::string>& args) {
    return NoArguments(args, "HandleReborn") && Modules::HandleReborn();
  });
  RegisterOperation("HandleGameOver", plain("HandleGameOver", Modules::HandleGameOver));
  RegisterOperation("RebornGame", plain("RebornGame", Modules::RebornGame));
  RegisterOperation("ResetGame", plain("ResetGame", Modules::ResetGame));
  RegisterOperation("ShowBonusFirst", plain("ShowBonusFirst", Modules::ShowBonusFirst));
  RegisterOperation("UpdateIndexRunTerrain", plain("UpdateIndexRunTerrain", Modules::UpdateIndexRunTerrain));
  RegisterOperation("SaveSettingValue", plain("SaveSettingValue", Modules::SaveSettingValue));
  RegisterOperation("CheckShowAds", plain("CheckShowAds", Modules::CheckShowAds));
  // BonusMissionsChallenge(index, title, value[, x, y, z]): a reward shown at the point.
  RegisterOperation("BonusMissionsChallenge", [](const std::vector<std::string>& args) {
    if (args.size() != 3 && args.size() != 6) {
      platform::Log().error("scenario: BonusMissionsChallenge takes index, title, value and optionally x, y, z");
      return false;
    }
    int index = 0, value = 0;
    platform::Vec3 at(0.0f);
    // stoi and stof throw invalid_argument for text that is no number and out_of_range for one too
    // large. Both derive from logic_error, so one handler covers them, and the reward is not given
    // with half-read values.
    try {
      index = std::stoi(args[0]);
      value = std::stoi(args[2]);
      // With three arguments the point stays at the origin.
      if (args.size() == 6) at = platform::Vec3(std::stof(args[3]), std::stof(args[4]), std::stof(args[5]));
    } catch (const std::logic_error&) {
      platform::Log().error("scenario: BonusMissionsChallenge's index, value and point must be numbers");
      return false;
    }
    Modules::BonusMissionsChallenge(index, args[1], value, at);
    return true;
  });
}

Simulator::~Simulator() = default;

// Registering a name a second time replaces the earlier operation, so a caller can override one
// set up by the constructor.
void Simulator::RegisterOperation(std::string name, Operation operation) {
  operations_[std::move(name)] = std::move(operation);
}

void Simulator::ApplyBeforeStart() {
  if (auto* store = platform::Engine::Get().FindSystem<platform::SettingsStore>()) {
    for (const auto& setting : scenario_.settings) {
      if (const auto* number = std::get_if<std::int64_t>(&setting.value))
        store->SetInt(setting.key, *number);
      else
        store->SetString(setting.key, std::get<std::string>(setting.value));
    }
  }
  // Faults in the fields are logged and counted here; the second pass in ApplyFields relies on
  // that.
  for (const auto& [name, value] : scenario_.modules)
    if (!Modules::SetFieldText(name, value)) {
      platform::Log().error("scenario: cannot set {} to '{}'", name, value);
      ++failedInputs_;
    }
}

// The game scene loads the stored progress at its creation: the scenario's fields are set again
// right after that, before the main page starts, so that they win over stored values.
void Simulator::ApplyFields() {
  // The flag is raised on the first frame that finds the game scene active, so a later reload of
  // that scene does not put the scenario's starting values over those of the run.
  if (fieldsApplied_ || platform::Engine::Get().activeSceneName() != content::kMainGameScene) return;
  fieldsApplied_ = true;
  // The result is not checked, as ApplyBeforeStart has already reported a field that cannot be
  // set; one bad field thus counts once.
  for (const auto& [name, value] : scenario_.modules) Modules::SetFieldText(name, value);
}

void Simulator::OnPhase(platform::EnginePhase phase, float deltaTime) {
  // Pointer events are handed over at the end of a frame: the input system takes them in at the
  // start of the next one, and the UI dispatches them in that same frame, as from a window.
  if (phase == platform::EnginePhase::frameEnd) {
    FeedPointer();
    return;
  }
  if (phase != platform::EnginePhase::frameStart) return;
  (void)deltaTime;  // scaled: zero while paused, when the simulator's clock still runs
  // The count starts at -1, so the first frame is 0 at time 0. The clock is multiplied out from
  // the count instead of summed up, which keeps rounding errors from growing over a long run.
  ++frame_;
  clock_ = static_cast<double>(frame_) * static_cast<double>(frameTime_);
  ApplyFields();
  // A scenario or the bot meeting broken content is reported like a failing callback.
  try {
    // Inputs come before the bot: a gesture they queue in this frame already holds the bot back,
    // so the two do not mix their pointer steps. An exception here also skips the bot for this
    // frame.
    RunDueInputs();
    if (bot_ != nullptr && !GestureRunning()) bot_->Think(*this);
  } catch (const platform::ContentError& error) {
    platform::Log().error("simulator at {:.3f} s: {}", clock_, error.what());
    ++failedInputs_;
  }
  // Outside the try block, so a frame with broken content is still traced. Inputs that act at once
  // already show in this line, while a gesture queued now has not reached the game yet.
  TraceFrame();
}

void Simulator::RunDueInputs() {
  // Relies on the inputs being sorted by time, as the loop stops at the first one not yet due.
  // Several due inputs run in order within one frame. The index moves on before Run is entered, so
  // an input that throws is not repeated on the next frame. The small tolerance admits a time that
  // rounding puts just after the clock.
  auto& inputs = scenario_.inputs;
  while (nextInput_ < inputs.size() && inputs[nextInput_].at <= clock_ + 1e-9) Run(inputs[nextInput_++]);
}

void Simulator::Run(const ScheduledInput& input) {
  switch (input.kind) {
    case InputKind::tap: Tap(input.point); return;
    case InputKind::swipe: Swipe(input.direction); return;
    case InputKind::doubleTap: {
      Tap(input.point);
      // Rounded to the nearest frame: at 0.02 s a frame, 0.1 s gives 5, so the second press comes
      // on the fifth frame after the first and its release on the sixth.
      const auto gap = static_cast<std::int64_t>(kDoubleTapGap / frameTime_ + 0.5);
      pointerQueue_.push_back({frame_ + gap, PointerStep::Kind::down, input.point});
      pointerQueue_.push_back({frame_ + gap + 1, PointerStep::Kind::up, input.point});
      return;
    }
    case InputKind::press: Press(input.point, input.hold); return;
    case InputKind::back: Back(); return;
    case InputKind::button: {
      GameObject* object = GameObject::Find(input.object);
      auto* button = object != nullptr ? object->GetComponent<platform::Button>() : nullptr;
      // A missing object, an object without a Button and a click that is refused all end in the
      // same message and count as one failed input.
      if (button == nullptr || !button->Click()) {
        platform::Log().error("scenario at {:.3f} s: no clickable button '{}'", input.at, input.object);
        ++failedInputs_;
      }
      return;
    }
    case InputKind::call: {
      GameObject* object = GameObject::Find(input.object);
      if (object == nullptr) {
        platform::Log().error("scenario at {:.3f} s: no object '{}'", input.at, input.object);
        ++failedInputs_;
        return;
      }
      if (!object->SendMessage(input.method, input.arg)) ++failedInputs_;  // logged by SendMessage
      return;
    }
    case InputKind::modules: {
      const auto found = operations_.find(input.method);
      if (found == operations_.end()) {
        platform::Log().error("scenario at {:.3f} s: no Modules operation '{}'", input.at, input.method);
        ++failedInputs_;
        return;
      }
      // False covers both wrong arguments and an operation that reports it did nothing; the
      // message, if there is one, comes from the operation.
      if (!found->second(input.args)) ++failedInputs_;
      return;
    }
    case InputKind::set: SetField(input); return;
    case InputKind::drag: Drag(input.point, input.angle, input.length, input.duration); return;
    case InputKind::give: Give(input); return;
  }
}

// Press and release fall on different frames, so the game has a frame in which it sees the pointer
// held.
void Simulator::Tap(Vec2 point) {
  pointerQueue_.push_back({frame_, PointerStep::Kind::down, point});
  pointerQueue_.push_back({frame_ + 1, PointerStep::Kind::up, point});
}

// Takes four frames. A swipe to the left presses at (240, 400), moves to (170, 400) and (100,
// 400), and is released there a frame later, so the game sees the full path while the pointer is
// still held.
void Simulator::Swipe(const std::string& direction) {
  const Vec2 start(240.0f, 400.0f);
  const Vec2 path = SwipeVector(direction);
  pointerQueue_.push_back({frame_, PointerStep::Kind::down, start});
  pointerQueue_.push_back({frame_ + 1, PointerStep::Kind::move, start + path * 0.5f});
  pointerQueue_.push_back({frame_ + 2, PointerStep::Kind::move, start + path});
  pointerQueue_.push_back({frame_ + 3, PointerStep::Kind::up, start + path});
}

void Simulator::Press(Vec2 point, double holdSeconds) {
  // Rounded to the nearest frame, 0.1 s at 0.02 s a frame being 5. A hold of 0 still releases one
  // frame after the press, because of the lower bound below.
  const auto frames = static_cast<std::int64_t>(holdSeconds / frameTime_ + 0.5);
  pointerQueue_.push_back({frame_, PointerStep::Kind::down, point});
  pointerQueue_.push_back({frame_ + std::max<std::int64_t>(frames, 1), PointerStep::Kind::up, point});
}

// The point has no meaning for key steps; FeedPointer passes on just the key.
void Simulator::Back() {
  pointerQueue_.push_back({frame_, PointerStep::Kind::backDown, Vec2(0.0f)});
  pointerQueue_.push_back({frame_ + 1, PointerStep::Kind::backUp, Vec2(0.0f)});
}

void Simulator::FeedPointer() {
  platform::InputSystem* input = Input();
  // With no input system the steps are dropped, not kept: a queue that never drained would leave
  // GestureRunning true and the bot idle for good.
  if (input == nullptr) {
    pointerQueue_.clear();
    return;
  }
  // Steps for later frames are moved to the front in place and in order; kept cannot overtake the
  // step being read. Due steps are handed over in the order they were queued, as the queue is not
  // sorted by frame. Nothing called in this loop may queue a step, since a growing vector would
  // invalidate the iteration.
  std::size_t kept = 0;
  for (const PointerStep& step : pointerQueue_) {
    if (step.frame > frame_) {
      pointerQueue_[kept++] = step;
      continue;
    }
    // As from a window: the raw input in screen pixels, the UI's in canvas pixels.
    const Vec2 screen = ToScreen(step.point);
    platform::UiEventSystem* ui = platform::Engine::Get().FindSystem<platform::UiEventSystem>();
    switch (step.kind) {
      case PointerStep::Kind::down:
        input->PointerDown(0, screen);
        if (ui != nullptr) ui->PointerDown(0, step.point);
        break;
      case PointerStep::Kind::move:
        input->PointerMove(0, screen);
        if (ui != nullptr) ui->PointerMove(0, step.point);
        break;
      case PointerStep::Kind::up:
        input->PointerUp(0, screen);
        if (ui != nullptr) ui->PointerUp(0, step.point);
        break;
      case PointerStep::Kind::backDown: input->KeyDown(platform::Key::escape); break;
      case PointerStep::Kind::backUp: input->KeyUp(platform::Key::escape); break;
    }
  }
  // Shrinking keeps the storage for the next gesture. An empty queue after this is what ends
  // GestureRunning.
  pointerQueue_.resize(kept);
}

// Scales each axis by screen size over KTCScenes. If that is 480 x 800 and the screen 960 x 1600,
// (240, 400) becomes (480, 800). Without an input system the factors are 1 and the point is
// unchanged.
Vec2 Simulator::ToScreen(Vec2 reference) const {
  const platform::InputSystem* input = Input();
  const float w = input ? static_cast<float>(input->screenWidth()) : Modules::KTCScenes.x;
  const float h = input ? static_cast<float>(input->screenHeight()) : Modules::KTCScenes.y;
  return {reference.x * w / Modules::KTCScenes.x, reference.y * h / Modules::KTCScenes.y};
}

platform::InputSystem* Simulator::Input() const { return platform::Engine::Get().FindSystem<platform::InputSystem>(); }

// ---- Trace ----

void Simulator::TraceFrame() {
  // WriteLine uses the stream without a check of its own and depends on this one.
  if (trace_ == nullptr) return;
  const int status = static_cast<int>(Modules::statusGame);
  // lastStatus_ starts at -1, so the first traced frame counts as a change for a status other than
  // -1.
  if (status != lastStatus_) {
    lastStatus_ = status;
    WriteLine("statusGame");
  }
  const auto& at = scenario_.trace.at;
  // The first test guards the remainder against a division by zero when no interval is asked for.
  // Frame 0 is a multiple too: an interval of 60 samples frames 0, 60 and 120.
  bool due = scenario_.trace.every > 0 && frame_ % scenario_.trace.every == 0;
  // Times passed since the last frame are all used up by a single sample. They are read in order,
  // so they have to be ascending: a late time placed first holds back the earlier ones behind it.
  while (nextTraceAt_ < at.size() && at[nextTraceAt_] <= clock_ + 1e-9) {
    ++nextTraceAt_;
    due = true;
  }
  // A frame that is due and also changes the status gets two lines, the change first.
  if (due) WriteLine("sample");
}

void Simulator::WriteLine(const char* event) {
  line_.clear();
  line_ += "{\"frame\":";
  line_ += std::to_string(frame_);
  line_ += ",\"t\":";
  AppendNumber(line_, clock_);
  // The event goes in unescaped, so callers must pass plain words that need no escaping in JSON.
  line_ += ",\"event\":\"";
  line_ += event;
  line_ += "\",\"statusGame\":";
  line_ += std::to_string(static_cast<int>(Modules::statusGame));
  for (const std::string& name : scenario_.trace.fields) {
    if (name == "statusGame") continue;  // always written, as a number
    line_ += ',';
    AppendJsonString(line_, name);
    line_ += ':';
    // ValueOf has to return a complete JSON value, quotes included, as it is inserted as it
    // stands.
    line_ += ValueOf(name);
  }
  line_ += "}\n";
  trace_->write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

std::string Simulator::ValueOf(const std::string& name) const {
  std::string out;
  if (name.rfind("hero.", 0) == 0) {
    const HeroController* hero = HeroController::Running();
    if (hero == nullptr) return "null";
    if (name == "hero.statusHero") return std::to_string(static_cast<int>(hero->statusHero));
    if (name == "hero.lane") return std::to_string(hero->numberLaneOld);
    if (name == "hero.mesAniRunNow") return std::to_string(static_cast<int>(hero->mesAniRunNow));
    // A hero name not matched above ends here and gives the position.
    AppendVector(out, hero->transform().position());
    return out;
  }
  if (name == "pursuer.position") {
    const GameObject* pursuer = Pursuer();
    if (pursuer == nullptr) return "null";
    AppendVector(out, pursuer->transform().position());
    return out;
  }
  // The names with special meaning are tried before the Modules fields, so a field of the same
  // name would be hidden by them.
  if (RunTraceValue(name, out)) return out;
  if (IsTextOrSettingTrace(name)) return TextOrSettingValue(name);
  const auto text = Modules::GetFieldText(name);
  if (!text) return "null";
  // Fields are written as JSON strings even when they hold numbers, unlike statusGame, because
  // GetFieldText supplies text.
  AppendJsonString(out, *text);
  return out;
}

namespace {

// The first object of that name that shows text, looked for among the shown objects first and
// then among every object of the scene.
const platform::Text* NamedText(std::string_view name) {
  if (const GameObject* shown = GameObject::Find(name))
    if (const auto* text = shown->GetComponent<platform::Text>()) return text;
  for (const auto& root : platform::Engine::Get().roots(platform::RootList::scene)) {
    // A root offers one candidate, itself or the match found below it. If that has no Text, the
    // search goes on with the next root.
    GameObject* found = root->name() == name ? root.get() : root->FindDescendant(name, true);
    if (found != nullptr)
      if (const auto* text = found->GetComponent<platform::Text>()) return text;
  }
  return nullptr;
}

}  // namespace

// A name without the text prefix is taken to be a setting, so the caller must have checked it with
// IsTextOrSettingTrace.
std::string Simulator::TextOrSettingValue(const std::string& name) {
  std::string out;
  if (name.compare(0, kTraceTextPrefix.size(), kTraceTextPrefix) == 0) {
    const platform::Text* text = NamedText(std::string_view(name).substr(kTraceTextPrefix.size()));
    if (text == nullptr) return "null";
    AppendJsonString(out, text->text());
    return out;
  }
  const std::string_view key = std::string_view(name).substr(kTraceSettingPrefix.size());
  const auto* store = platform::Engine::Get().FindSystem<platform::SettingsStore>();
  if (store == nullptr || !store->HasKey(key)) return "null";
  // An integer entry reads as the fallback when asked for a string.
  constexpr std::string_view kNotText = "\x01";
  const std::string value = store->GetString(key, kNotText);
  if (value != kNotText) {
    AppendJsonString(out, value);
    return out;
  }
  // Written without quotes, so a trace tells the number 5 from the text "5".
  return std::to_string(store->GetInt(key));
}

}  // namespace sim
