// A frame of drawing at 480 x 800 offscreen: a track's worth of boxes in twenty materials, a
// hundred and fifty coins, a turning sky, thirty UI images and a score text counting up, the
// world sliding every frame.
#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

#include "DrawnFrames.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Materials.h"
#include "platform/MeshRenderer.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Renderer.h"
#include "platform/Screenshot.h"
#include "platform/Window.h"
#include "platform/WorldBending.h"

namespace {

using namespace platform;

// Slides its object toward the camera and back to the far end, as the track does.
class Slide : public ComponentT<Slide> {
 public:
  const char* TypeName() const override { return "Slide"; }
  void LateUpdate() override {
    transform().localPosition.z -= 20.0f * Time::DeltaTime();
    // Adding the full 300 instead of setting a fixed z keeps any overshoot, so the spacing between
    // pieces survives the jump: one at -10.2 lands at 289.8. The boxes (300 at 1 apart) and the
    // coins (150 at 2 apart) each fill exactly 300, so the loop closes without a gap or an
    // overlap. A change to either count or spacing needs this length changed too.
    if (transform().localPosition.z < -10.0f) transform().localPosition.z += 300.0f;
  }
};

// Turns the sky material as the sky rotation does.
class TurnSky : public ComponentT<TurnSky> {
 public:
  const char* TypeName() const override { return "TurnSky"; }
  void Update() override {
    // The angle is worked out afresh from the time since start, not added up frame by frame, so it
    // doesn't depend on the frame rate. Without a Materials system the update does nothing.
    if (auto* materials = Engine::Get().FindSystem<Materials>())
      materials->SetFloat("Sky", Materials::kRotation, Time::TimeSinceStart() * 2.0f);
  }
};

// Counts the score up every frame, as the heads-up display does (no allocation: a char buffer).
class ScoreCounter : public ComponentT<ScoreCounter> {
 public:
  const char* TypeName() const override { return "ScoreCounter"; }
  void Update() override {
    char digits[16];
    // The first update shows 7, as the addition comes before the conversion. to_chars writes no
    // terminating zero, so the text's length has to come from the returned end pointer.
    const auto end = std::to_chars(digits, digits + sizeof digits, score += 7).ptr;
    gameObject()->GetComponent<Text>()->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  long score = 0;
};

void BuildScene(Materials& materials) {
  GameObject* camera = GameObject::Create("Camera");
  // The camera stands at z = -6, ahead of the wrap point at -10, so a piece has passed it before
  // jumping to the far end.
  camera->transform().localPosition = Vec3(0.0f, 4.0f, -6.0f);
  camera->transform().localRotation = QuatFromEuler(Vec3(12.0f, 0.0f, 0.0f));
  camera->AddComponent<Camera>();

  // Each mesh is built once and shared by its objects: one for all 300 boxes, one for all 150
  // coins.
  auto box = std::make_shared<Mesh>(MeshPrimitives::Box(Vec4(1.0f)));
  auto coin = std::make_shared<Mesh>(MeshPrimitives::Cylinder(Vec4(1.0f, 0.85f, 0.1f, 1.0f), 12));
  auto sky = std::make_shared<Mesh>(MeshPrimitives::Ball(Vec4(0.5f, 0.7f, 1.0f, 1.0f), 2));
  for (int i = 0; i < 20; ++i)
    materials.SetColor("Track" + std::to_string(i),
                       Vec4(0.3f + 0.03f * static_cast<float>(i), 0.5f, 0.8f - 0.03f * static_cast<float>(i), 1.0f));
  for (int i = 0; i < 300; ++i) {
    GameObject* piece = GameObject::Create("Box");
    // Column repeats every 5 boxes, height every 4 and material every 20, so the 15 boxes of one
    // material share a column and a height. Box 7 stands at x = 0, z = 7, is scaled to 3.5 high
    // and uses Track7.
    piece->transform().localPosition = Vec3(static_cast<float>(i % 5) * 3.0f - 6.0f, 0.0f, static_cast<float>(i));
    piece->transform().localScale = Vec3(2.5f, 0.5f + static_cast<float>(i % 4), 3.0f);
    auto* r = piece->AddComponent<MeshRenderer>();
    r->mesh = box;
    r->material = "Track" + std::to_string(i % 20);
    piece->AddComponent<Slide>();
  }
  for (int i = 0; i < 150; ++i) {
    GameObject* c = GameObject::Create("Coin");
    c->transform().localPosition = Vec3(static_cast<float>(i % 3) * 2.0f - 2.0f, 1.0f, static_cast<float>(i) * 2.0f);
    c->transform().localScale = Vec3(0.8f, 0.1f, 0.8f);
    // The scale thins the coin along its local y; this quarter turn about x points that thin axis
    // down the track, so the flat face is toward the camera.
    c->transform().localRotation = QuatFromEuler(Vec3(90.0f, 0.0f, 0.0f));
    auto* r = c->AddComponent<MeshRenderer>();
    r->mesh = coin;
    r->material = "Coin";
    c->AddComponent<Slide>();
  }
  GameObject* skyObject = GameObject::Create("Sky");
  skyObject->transform().localScale = Vec3(700.0f);
  auto* skyRenderer = skyObject->AddComponent<MeshRenderer>();
  skyRenderer->mesh = sky;
  skyRenderer->material = "Sky";
  skyRenderer->unlit = true;
  // The sky is left out of the world bending that BM_RenderFrame switches on.
  skyRenderer->bends = false;
  skyObject->AddComponent<TurnSky>();

  GameObject* canvas = GameObject::Create("Hud");
  canvas->AddComponent<Canvas>();
  for (int i = 0; i < 30; ++i) {
    GameObject* icon = GameObject::Create("Icon", canvas);
    // Ten icons to a row, 45 apart and 40 wide: icon 23 gets x = 30 + 3 * 45 = 165 and y = 700 - 2
    // * 50 = 600.
    icon->AddComponent<RectTransform>()->Place(Vec2(0.0f), Vec2(40.0f),
                                               Vec2(30.0f + static_cast<float>(i % 10) * 45.0f,
                                                    700.0f - static_cast<float>(i / 10) * 50.0f));
    auto* image = icon->AddComponent<Image>();
    image->SetColor(Vec4(1.0f, 1.0f, 1.0f, 0.8f));
    if (i % 3 == 0) {
      image->fillMethod = FillMethod::radial360;
      image->SetFillAmount(0.6f);
    }
  }
  GameObject* score = GameObject::Create("Score", canvas);
  score->AddComponent<RectTransform>()->Place(Vec2(1.0f), Vec2(200.0f, 40.0f), Vec2(-110.0f, -30.0f));
  auto* text = score->AddComponent<Text>();
  text->fontSize = 28;
  text->alignment = UiAnchor::middleRight;
  // ScoreCounter fetches the Text from its own object without a null check, so both must sit on
  // this one.
  score->AddComponent<ScoreCounter>();
}

void BM_RenderFrame(benchmark::State& state) {
  std::unique_ptr<Window> window = Window::Open({.title = "bench", .hidden = true, .vsync = false, .offscreen = true});
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  {
    // The inner block destroys the engine, and the renderer it adopts, before the window that
    // provides their GL context.
    Engine engine;
    engine.AddSystem<InputSystem>();
    Materials& materials = engine.AddSystem<Materials>();
    auto& bending = engine.AddSystem<WorldBending>();
    bending.enabled = true;
    bending.bendY = -0.0008f;
    bending.biasY = 20.0f;
    std::unique_ptr<Renderer> created = Renderer::Create();
    if (!created) {
      state.SkipWithError("no renderer");
      return;
    }
    Renderer& renderer = engine.AdoptSystem(std::move(created));
    renderer.SetTarget(window->drawableWidth(), window->drawableHeight(), window->letterbox());
    renderer.SetTextDrawer(MakeLayoutTextDrawer());
    BuildScene(materials);
    // Pools and buffers reach their size; the text layout cache (256 entries) fills with scores.
    for (int i = 0; i < 300; ++i) engine.Frame(1.0f / 60.0f);
    // Waiting here keeps GPU work queued by the warm-up out of the measurement.
    renderer.WaitForGpu();
    // TRUNDELO_BENCH_SHOT=file.png keeps a picture of the scene measured.
    if (const char* shot = std::getenv("TRUNDELO_BENCH_SHOT"))
      SaveScreenshot(window->drawableWidth(), window->drawableHeight(), shot);
    const double allocationsPerFrame = bench::MeasureDrawnFrames(state, engine, renderer, *window);
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["meshes"] = renderer.stats().meshes;
    state.counters["vertices"] = renderer.stats().vertices;
    state.counters["heap_allocs_per_frame"] = benchmark::Counter(allocationsPerFrame);
  }
}
// The library may call the function several times while it looks for an iteration count that fills
// two seconds; each call builds the window, engine and scene anew and warms up again.
BENCHMARK(BM_RenderFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
