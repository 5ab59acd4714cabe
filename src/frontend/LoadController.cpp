// The loading scene's steps, each a timed call of the loader's own methods.
#include "frontend/LoadController.h"

#include <algorithm>

#include "core/Modules.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace {

// The pool build lives on the pool object; these two are the loader's only contact with it.
void StartPoolBuild(platform::GameObject& pool) {
  platform::Log().debug("LoadController: '{}' has no segment pool build yet; nothing to build", pool.name());
}

float ShareBuilt(const platform::GameObject&) { return 1.0f; }

}  // namespace

void LoadController::RegisterMethods(platform::MethodTable& t) {
  t.Add("CallStart", &LoadController::CallStart);
  t.Add("CallRun", &LoadController::CallRun);
  t.Add("CheckProgress", &LoadController::CheckProgress);
  t.Add("NextScene", &LoadController::NextScene);
}

void LoadController::CallStart() {
  Modules::poolTerrains = poolTerrains;
  Modules::poolOthers = poolOthers;
  Invoke("CallRun", kDelayRun);
}

void LoadController::CallRun() {
  // A missing pool object is a content error: the loader stops here.
  StartPoolBuild(*Modules::poolTerrains);
  Invoke("CheckProgress", kCheckInterval);
}

void LoadController::CheckProgress() {
  const float fill = ShareBuilt(*Modules::poolTerrains);
  imgProgress->SetFillAmount(fill);
  const float blend = std::clamp(fill, 0.0f, 1.0f);
  imgProgress->SetColor(colorStart + (colorEnd - colorStart) * blend);
  if (fill < 1.0f) {
    Invoke("CheckProgress", kCheckInterval);
    return;
  }
  effectPanel->SetActive(true);
  platform::Log().debug("LoadController: the closing effect of '{}' is not built yet", effectPanel->name());
  Invoke("NextScene", kDelayNextScene);
}

void LoadController::NextScene() {
  CancelInvoke();
  platform::Engine::Get().LoadScene(nameSceneLoad);
}
