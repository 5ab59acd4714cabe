// The frame-rate display: appends the frame rate to a debug text every second and keeps the
// text to its last 30 lines.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Text.h"

class DebugController : public platform::ComponentT<DebugController> {
 public:
  static constexpr int kMaxLines = 30;

  platform::Ref<platform::Text> textDebug{"textDebug"};
  bool checkFPS = true;

  // Publishes the text as Modules::textDebug.
  void Awake() override;
  // ShowFPS every second from 1 s on (when checkFPS); ClearText every 3 s from 3 s on.
  void Start() override;

  // Appends "\nFPS:" and 1 / the smoothed frame time.
  void ShowFPS();
  // More than 30 lines: keeps only the last 30, joined by line breaks without a trailing one.
  void ClearText();

  static void RegisterMethods(platform::MethodTable& t);
  const char* TypeName() const override { return "DebugController"; }

 private:
  std::string scratch_;  // reused by both steps
};
