// Small components and helpers shared by the engine layer's tests.
#pragma once

#include <string>
#include <vector>

#include "platform/Engine.h"

namespace enginetest {

using namespace platform;

// Records every lifecycle callback into a shared journal as "name:Callback".
class Recorder : public ComponentT<Recorder> {
 public:
  // A default-constructed Recorder has a null journal_, so Note records nothing.
  Recorder() = default;
  Recorder(std::vector<std::string>* journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  const char* TypeName() const override { return "Recorder"; }

  void Awake() override { Note("Awake"); }
  void OnEnable() override { Note("OnEnable"); }
  void Start() override { Note("Start"); }
  void FixedUpdate() override { Note("FixedUpdate"); }
  void Update() override { Note("Update"); }
  void LateUpdate() override { Note("LateUpdate"); }
  void OnDisable() override { Note("OnDisable"); }
  void OnDestroy() override { Note("OnDestroy"); }

  // Writes label_, a colon and the callback, so label "a" gives "a:Update". Quiet mode drops only
  // the three per-frame callbacks, so lifecycle entries still appear. The names are wrapped in
  // std::string because comparing bare char pointers would compare addresses, not text.
  void Note(const char* what) {
    if (journal_ && (!quietFrames_ || (std::string(what) != "Update" && std::string(what) != "LateUpdate" &&
                                       std::string(what) != "FixedUpdate")))
      journal_->push_back(label_ + ":" + what);
  }
  void SetQuietFrames(bool quiet) { quietFrames_ = quiet; }

 private:
  // Not owned. The vector must outlive the component, since OnDestroy still writes to it.
  std::vector<std::string>* journal_ = nullptr;
  std::string label_;
  bool quietFrames_ = false;
};

constexpr float kFrame = 1.0f / 60.0f;

// Every frame gets the same dt, and a count of zero or less runs none.
inline void RunFrames(Engine& engine, int frames, float dt = kFrame) {
  for (int i = 0; i < frames; ++i) engine.Frame(dt);
}

}  // namespace enginetest
