// The scenario inputs that act on a running game (a Modules field set at any moment, a drag of a
// given length, direction and duration, a pickup given to the runner) and the trace values of
// the run's power-up panels and track.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "content/TrackContentValidator.h"
#include "sim/Simulator.h"
#include "state/Modules.h"
#include "state/ModulesRegistry.h"
#include "ui/frontend/PanelShowUseItem.h"
#include "world/runner/HeroController.h"
#include "world/track/TerrainController.h"
#include "world/track/TerrainInformation.h"
#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace sim {

using platform::Vec2;

namespace {

// A negative result from snprintf, its error signal, counts as zero characters, so nothing is
// appended.
void AppendFloat(std::string& out, float value) {
  char buffer[32];
  const int written = std::snprintf(buffer, sizeof buffer, "%.3f", static_cast<double>(value));
  out.append(buffer, static_cast<std::size_t>(std::max(written, 0)));
}

// A JSON list of texts.
void AppendCodes(std::string& out, const std::vector<std::string>& codes) {
  // Quotes, backslashes and control characters are dropped rather than escaped, which keeps the
  // list valid JSON: a code a"b is written as "ab".
  out += '[';
  for (std::size_t i = 0; i < codes.size(); ++i) {
    if (i > 0) out += ',';
    out += '"';
    for (char c : codes[i])
      if (c != '"' && c != '\\' && static_cast<unsigned char>(c) >= 0x20) out += c;
    out += '"';
  }
  out += ']';
}

// The track scheduler is a component on the main camera's object, so null comes back when there is
// no main camera or when its object carries no scheduler.
const TerrainController* Scheduler() {
  const platform::Camera* camera = platform::Camera::Main();
  return camera != nullptr ? camera->gameObject()->GetComponent<TerrainController>() : nullptr;
}

// Empty pieces are skipped: "a;;b;" gives a and b. After the last piece find returns npos, which
// min cuts to the text's length; begin then passes the end and the loop stops.
std::vector<std::string> SplitCodes(const std::string& joined) {
  std::vector<std::string> codes;
  std::size_t begin = 0;
  while (begin < joined.size()) {
    const std::size_t end = std::min(joined.find(';', begin), joined.size());
    if (end > begin) codes.push_back(joined.substr(begin, end - begin));
    begin = end + 1;
  }
  return codes;
}

}  // namespace

// A field that cannot be set is logged and counted in failedInputs_, and the run goes on.
void Simulator::SetField(const ScheduledInput& input) {
  if (Modules::SetFieldText(input.field, input.value)) return;
  platform::Log().error("scenario at {:.3f} s: cannot set {} to '{}'", input.at, input.field, input.value);
  ++failedInputs_;
}

// An unknown item name and a missing runner are handled alike, with one message and one failed
// input, before anything on the hero is touched.
void Simulator::Give(const ScheduledInput& input) {
  HeroController* hero = HeroController::Running();
  const auto kind = content::TypeItemFromName(input.field);
  if (hero == nullptr || !kind) {
    platform::Log().error("scenario at {:.3f} s: no running runner to give '{}' to", input.at, input.field);
    ++failedInputs_;
    return;
  }
  if (*kind == TypeItems::challenge) {
    // A given letter is the next one the word still needs, as a placed letter would be.
    const std::size_t next = Modules::listTextColect.size();
    // With 2 letters collected of a required 5, the index is 2 and the letter the third one. Once
    // the word is complete the index is -1 and the letter empty. Both are set before
    // RunFunctionItem is called with the item.
    hero->indexChallenge = next < Modules::listTextRequire.size() ? static_cast<int>(next) : -1;
    hero->valueChallenge = next < Modules::listTextRequire.size() ? Modules::listTextRequire[next] : std::string();
  }
  hero->RunFunctionItem(*kind, hero->transform().position().x, false);
}

void Simulator::Drag(Vec2 from, double angleDegrees, double length, double duration) {
  const double radians = angleDegrees * std::numbers::pi / 180.0;
  const Vec2 path(static_cast<float>(std::cos(radians) * length), static_cast<float>(std::sin(radians) * length));
  // The duration is rounded to whole frames, with at least one move: 0.1 s at a frame time of 0.02
  // s gives 5 moves on the five frames after the press, and the release on the sixth.
  const auto steps = std::max<std::int64_t>(1, static_cast<std::int64_t>(std::nearbyint(duration / frameTime_)));
  pointerQueue_.push_back({frame_, PointerStep::Kind::down, from});
  // Each point is a fraction of the whole path from the start, so rounding does not add up and the
  // last move lands on the full length.
  for (std::int64_t k = 1; k <= steps; ++k)
    pointerQueue_.push_back({frame_ + k, PointerStep::Kind::move, from + path * (static_cast<float>(k) / static_cast<float>(steps))});
  // Released a frame after it arrives, as a finger lifts: the page reads the held pointer there.
  pointerQueue_.push_back({frame_ + steps + 1, PointerStep::Kind::up, from + path});
}

// True means that a complete JSON value was appended to out. On false out is untouched, which lets
// ValueOf go on using the same string for its later lookups.
bool Simulator::RunTraceValue(const std::string& name, std::string& out) const {
  if (name == "powerUpPanels") {
    std::vector<PanelShowUseItem*> panels;
    if (const platform::GameObject* items = Modules::containMesItems.Get())
      items->GetComponentsInChildren<PanelShowUseItem>(panels, false);
    out += '[';
    for (std::size_t i = 0; i < panels.size(); ++i) {
      if (i > 0) out += ',';
      const platform::Vec3 at = panels[i]->transform().localPosition;
      out += "{\"item\":" + std::to_string(static_cast<int>(panels[i]->codeItemNow)) +
             ",\"slot\":" + std::to_string(panels[i]->numberSlot) + ",\"position\":[";
      AppendFloat(out, at.x);
      out += ',';
      AppendFloat(out, at.y);
      out += "]}";
    }
    out += ']';
    return true;
  }
  if (name == "terrain.shown" || name == "terrain.pending") {
    const TerrainController* scheduler = Scheduler();
    // Null stands for no scheduler at all, which a trace can tell from the empty list of a
    // scheduler without segments.
    if (scheduler == nullptr) {
      out += "null";
      return true;
    }
    std::vector<std::string> codes;
    if (name == "terrain.shown") {
      // A segment whose reference gives no object is skipped, so the list can be shorter than
      // listShowTerrain.
      for (const auto& segment : scheduler->listShowTerrain)
        if (const TerrainInformation* info = segment.Get()) codes.push_back(info->codeTerrain);
    } else {
      // The waiting codes are held as one text joined with semicolons, unlike the shown segments,
      // which are objects.
      codes = SplitCodes(scheduler->listCodeTerrain);
    }
    AppendCodes(out, codes);
    return true;
  }
  return false;
}

}  // namespace sim
