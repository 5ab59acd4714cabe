// Drawing the game's outlined labels at 480 x 800 offscreen: a score counting up every frame,
// coins, a big countdown number, a title and a prompt, each with its outline and shadow as the
// scene builders give them, over a plain canvas. Reports ms per frame (GPU finished), draw calls,
// the UI elements drawn and heap allocations per frame.
#include <benchmark/benchmark.h>

#include <charconv>
#include <memory>
#include <string_view>

#include "DrawnFrames.h"
#include "content/SceneWidgets.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/RectTransform.h"
#include "platform/Renderer.h"
#include "platform/Text.h"
#include "platform/Window.h"

namespace {

using namespace platform;
namespace widgets = content::widgets;

// Counts the score up every frame without allocating, as the heads-up display does.
class CountUp : public ComponentT<CountUp> {
 public:
  const char* TypeName() const override { return "CountUp"; }
  void Update() override {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, score += 7).ptr;
    gameObject()->GetComponent<Text>()->SetText(std::string_view(digits, static_cast<std::size_t>(end - digits)));
  }
  long score = 1000000;
};

void BuildLabels() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  Text* score = widgets::Label(canvas, "Score", Vec2(1.0f), Vec2(200.0f, 48.0f), Vec2(-108.0f, -80.0f), 40);
  widgets::AddOutline(*score, 2.5f);
  score->gameObject()->AddComponent<CountUp>();
  Text* coins = widgets::Label(canvas, "Coins", Vec2(1.0f), Vec2(96.0f, 34.0f), Vec2(-56.0f, -130.0f), 26,
                               widgets::palette::kSun);
  coins->SetText("1234");
  widgets::AddOutline(*coins, 1.5f);
  Text* number = widgets::Label(canvas, "Number", Vec2(0.5f), Vec2(180.0f, 170.0f), Vec2(0.0f, 40.0f), 130,
                                widgets::palette::kSun);
  number->SetText("3");
  widgets::AddOutline(*number, 4.0f);
  Text* title = widgets::Label(canvas, "Title", Vec2(0.5f, 1.0f), Vec2(300.0f, 50.0f), Vec2(0.0f, -240.0f), 32);
  title->SetText("SETTINGS");
  widgets::AddOutline(*title, 2.0f);
  Text* prompt = widgets::Label(canvas, "Prompt", Vec2(0.5f, 0.0f), Vec2(310.0f, 56.0f), Vec2(0.0f, 200.0f), 40);
  prompt->SetText("Tap to play");
  widgets::AddOutline(*prompt, 2.5f);
  Text* caption = widgets::Label(canvas, "Caption", Vec2(0.5f, 0.0f), Vec2(200.0f, 40.0f), Vec2(0.0f, 120.0f), 22);
  caption->SetText("Resume in");
  widgets::AddShadow(*caption, Vec2(1.0f, -2.0f));
}

void BM_RenderOutlinedLabels(benchmark::State& state) {
  std::unique_ptr<Window> window = Window::Open({.title = "bench", .hidden = true, .vsync = false});
  if (!window) {
    state.SkipWithError("no GL context");
    return;
  }
  {
    Engine engine;
    engine.AddSystem<InputSystem>();
    std::unique_ptr<Renderer> created = Renderer::Create();
    if (!created) {
      state.SkipWithError("no renderer");
      return;
    }
    Renderer& renderer = engine.AdoptSystem(std::move(created));
    renderer.SetTarget(window->drawableWidth(), window->drawableHeight(), window->letterbox());
    renderer.SetTextDrawer(MakeLayoutTextDrawer());
    BuildLabels();
    for (int i = 0; i < 300; ++i) engine.Frame(1.0f / 60.0f);  // the layout cache fills with scores
    renderer.WaitForGpu();
    const double allocationsPerFrame = bench::MeasureDrawnFrames(state, engine, renderer, *window);
    state.counters["draw_calls"] = renderer.drawCalls();
    state.counters["ui_elements"] = renderer.stats().uiElements;
    state.counters["heap_allocs_per_frame"] = benchmark::Counter(allocationsPerFrame);
  }
}
BENCHMARK(BM_RenderOutlinedLabels)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
