// The loader of the loading scene: publishes the segment pool and the raised-pickup generator,
// builds the pool behind a progress bar, plays the closing effect and opens the game scene.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"

class LoadController : public platform::ComponentT<LoadController> {
 public:
  static constexpr float kDelayRun = 1.0f;        // from the scene's start to the pool build
  static constexpr float kCheckInterval = 0.02f;  // between two looks at the build's progress
  static constexpr float kDelayNextScene = 1.2f;  // the closing effect's time

  std::string nameSceneLoad = "MainGame";
  platform::Ref<platform::GameObject> poolTerrains{"poolTerrains"};
  platform::Ref<platform::GameObject> poolOthers{"poolOthers"};
  platform::Ref<platform::Image> imgProgress{"imgProgress"};
  platform::Vec4 colorStart{1.0f};
  platform::Vec4 colorEnd{1.0f};
  platform::Ref<platform::GameObject> effectPanel{"effectPanel"};
  // A piece of set-up work, and how long into the first wait it waits (what it needs may be
  // made meanwhile on another thread: it then seldom waits for it).
  struct Preparation {
    std::function<void()> run;
    float after = 0.0f;  // seconds from the scene's start
  };
  // Set-up work the screen's look does not need (templates, pools), done while the first wait
  // runs so that the wait hides it: one step a frame from the scene's second frame on (the first
  // shows the screen at once), in order, each once its time has come. Game time, so that a
  // headless run does the same in the same frames. CallRun first does whatever is left, since
  // the build needs it.
  std::vector<Preparation> preparations;

  // The loading scene's start calls CallStart.
  void Start() override { CallStart(); }
  // The next preparation step, from the second frame on.
  void Update() override;

  // Publishes both pool objects, then CallRun after 1 s.
  void CallStart();
  // Starts the pool build on Modules::poolTerrains, then CheckProgress after 0.02 s.
  void CallRun();
  // Fills the bar by the share of segments built, blending its colour; again after 0.02 s until
  // full, then shows the closing effect and NextScene after 1.2 s.
  void CheckProgress();
  // Drops every pending timed call of this loader and loads nameSceneLoad in place of this scene.
  void NextScene();

  static void RegisterMethods(platform::MethodTable& t);
  const char* TypeName() const override { return "LoadController"; }

 private:
  void FinishPreparations();

  bool firstFrameShown_ = false;
  std::size_t preparedSteps_ = 0;
  double startedAt_ = 0.0;  // game time of CallStart
};
