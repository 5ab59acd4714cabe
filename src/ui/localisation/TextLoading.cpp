// The loading label's steps, run as timed calls by name.
#include "ui/localisation/TextLoading.h"

#include "state/Modules.h"
#include "ui/localisation/AllLanguages.h"

namespace {
constexpr float kFirstStepDelay = 0.25f;
constexpr float kStepInterval = 1.0f;
constexpr int kMaxDots = 3;
}  // namespace

void TextLoading::RegisterMethods(platform::MethodTable& t) {
  t.Add("CallStart", &TextLoading::CallStart);
  t.Add("UpdateText", &TextLoading::UpdateText);
}

void TextLoading::CallStart() {
  originText = localisation::Text(localisation::AllLanguages::Get().topLoading, Modules::indexLanguage);
  // Each step books the next one, so a step left from an earlier start would run beside the new
  // chain and the dots would advance twice as fast.
  CancelInvoke("UpdateText");
  numDots = 0;
  Invoke("UpdateText", kFirstStepDelay);
}

void TextLoading::UpdateText() {
  ++numDots;
  // From 3 the count goes to 4 and straight back to 0, which shows the bare word for one step.
  if (numDots > kMaxDots || numDots < 0) numDots = 0;
  shown_.assign(originText);
  shown_.append(static_cast<std::size_t>(numDots), '.');
  textLoading->SetText(shown_);
  Invoke("UpdateText", kStepInterval);
}
