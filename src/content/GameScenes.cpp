// Scene builders of the game. The loading scene fills a progress bar and switches to
// "MainGame", whose main page waits for the player on the menu.
#include "content/GameScenes.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"

namespace content {

using namespace platform;

namespace {

// Advances the loading bar over a short time, then opens the game scene.
class LoadingProgress : public ComponentT<LoadingProgress> {
 public:
  const char* TypeName() const override { return "LoadingProgress"; }
  float progress = 0.0f;
  float secondsToLoad = 0.5f;

  void Update() override {
    progress = std::min(1.0f, progress + Time::DeltaTime() / secondsToLoad);
    if (progress >= 1.0f && !switched_) {
      switched_ = true;
      Engine::Get().LoadScene(kMainGameScene);
    }
  }

 private:
  bool switched_ = false;
};

void BuildLoadingScene() {
  GameObject* canvas = GameObject::Create("CanvasLoading");
  GameObject* bar = GameObject::Create("LoadingBar", canvas);
  bar->AddComponent<LoadingProgress>();
  Log().info("scene '{}' ready", kLoadingScene);
}

void BuildMainGameScene() {
  GameObject* canvas = GameObject::Create("Canvas");
  GameObject::Create("PageMainGame", canvas);
  Log().info("scene '{}' ready: main page on the menu", kMainGameScene);
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
  engine.RegisterScene(kLoadingScene, BuildLoadingScene);
  engine.RegisterScene(kMainGameScene, BuildMainGameScene);
}

}  // namespace content
