// The frame-rate display and its clean-up.
#include "ui/frontend/DebugController.h"

#include <charconv>
#include <string_view>

#include "state/Modules.h"
#include "platform/Time.h"

void DebugController::RegisterMethods(platform::MethodTable& t) {
  t.Add("ShowFPS", &DebugController::ShowFPS);
  t.Add("ClearText", &DebugController::ClearText);
}

void DebugController::Awake() { Modules::textDebug = textDebug; }

void DebugController::Start() {
  if (checkFPS) InvokeRepeating("ShowFPS", 1.0f, 1.0f);
  InvokeRepeating("ClearText", 3.0f, 3.0f);
}

void DebugController::ShowFPS() {
  const float fps = 1.0f / platform::Time::SmoothDeltaTime();
  char digits[32];
  // The shortest text that reads back as the same float.
  const auto result = std::to_chars(digits, digits + sizeof digits, fps);
  scratch_.assign(textDebug->text());
  scratch_.append("\nFPS:");
  scratch_.append(digits, result.ptr);
  textDebug->SetText(scratch_);
}

void DebugController::ClearText() {
  const std::string& text = textDebug->text();
  // The last 30 lines start after the 30th line break counted from the end.
  int breaks = 0;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (text[i] != '\n' || ++breaks < kMaxLines) continue;
    scratch_.assign(text, i + 1, std::string::npos);
    textDebug->SetText(scratch_);
    return;
  }
}
