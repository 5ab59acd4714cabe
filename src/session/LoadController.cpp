// The loading scene's steps, each a timed call of the loader's own methods.
#include "session/LoadController.h"

#include <algorithm>

#include "state/Modules.h"
#include "world/cosmetic/RunEffectPanel.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "world/track/CreatePoolTerrains.h"

namespace {

// The pool component on the pool object; without one the loader meets a content error.
CreatePoolTerrains& PoolOf(platform::GameObject& pool) {
  auto* component = pool.GetComponent<CreatePoolTerrains>();
  if (!component) throw platform::ContentError("'" + pool.name() + "' carries no CreatePoolTerrains");
  return *component;
}

}  // namespace

void LoadController::RegisterMethods(platform::MethodTable& t) {
  t.Add("CallStart", &LoadController::CallStart);
  t.Add("CallRun", &LoadController::CallRun);
  t.Add("CheckProgress", &LoadController::CheckProgress);
  t.Add("NextScene", &LoadController::NextScene);
}

void LoadController::CallStart() {
  startedAt_ = platform::Time::TimeSinceStartPrecise();
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  Invoke("CallRun", kDelayRun);
}

void LoadController::Update() {
  if (!firstFrameShown_) {
    firstFrameShown_ = true;
    return;
  }
  if (preparedSteps_ == preparations.size()) return;
  constexpr double kTolerance = 1e-6;  // frames of 1/60 s add up to a step's time in floats
  if (platform::Time::TimeSinceStartPrecise() - startedAt_ + kTolerance < preparations[preparedSteps_].after) return;
  preparations[preparedSteps_++].run();
}

void LoadController::FinishPreparations() {
  while (preparedSteps_ < preparations.size()) preparations[preparedSteps_++].run();
}

void LoadController::CallRun() {
  FinishPreparations();
  // A missing pool object is a content error: the loader stops here.
  PoolOf(*Modules::poolTerrains).CallStart();
  Invoke("CheckProgress", kCheckInterval);
}

void LoadController::CheckProgress() {
  const float fill = PoolOf(*Modules::poolTerrains).GetPercent();
  imgProgress->SetFillAmount(fill);
  const float blend = std::clamp(fill, 0.0f, 1.0f);
  imgProgress->SetColor(colorStart + (colorEnd - colorStart) * blend);
  if (fill < 1.0f) {
    Invoke("CheckProgress", kCheckInterval);
    return;
  }
  PoolOf(*Modules::poolTerrains).ReleaseTemplates();
  effectPanel->SetActive(true);
  auto* closing = effectPanel->GetComponent<RunEffectPanel>();
  if (closing == nullptr) throw platform::ContentError("effect panel '" + effectPanel->name() + "' has no RunEffectPanel");
  closing->CallClose();
  Invoke("NextScene", kDelayNextScene);
}

void LoadController::NextScene() {
  CancelInvoke();
  platform::Engine::Get().LoadScene(nameSceneLoad);
}
