// Cost of the screens' look components every frame: an outlined score counting up (the outline
// is the label's own, drawn by the renderer), a fill bar following a draining power-up and a
// button's pressed scale, with the heap allocations they make (none once the texts have grown).
#include <array>
#include <charconv>
#include <string_view>

#include <benchmark/benchmark.h>

#include "AllocationCounter.h"
#include "content/SceneWidgets.h"
#include "content/SpriteAtlas.h"
#include "platform/Button.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace {

using namespace platform;
namespace widgets = content::widgets;

constexpr float kFrame = 1.0f / 60.0f;

// A sliced bar sprite, so that the fill bar takes its nine-sliced form.
content::SpriteAtlas BarAtlas() {
  return content::SpriteAtlas::Parse(
             R"({"texture": "t.png", "width": 64, "height": 64, "sprites": {
                   "BarFill": {"rect": [0, 0, 48, 24], "border": [12, 12, 12, 12]}}})",
             "bench-atlas.json")
      .atlas;
}

void BM_OutlinedScoreAndBars(benchmark::State& state) {
  content::SpriteAtlas::ReplaceGame(BarAtlas());
  Engine engine;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  Text* score = widgets::Label(canvas, "Score", Vec2(1.0f), Vec2(200.0f, 48.0f), Vec2(-100.0f, -24.0f), 40);
  widgets::AddOutline(*score, 2.5f);
  Text* coins = widgets::Label(canvas, "Coins", Vec2(1.0f), Vec2(100.0f, 34.0f), Vec2(-50.0f, -70.0f), 26);
  widgets::AddOutline(*coins, 1.5f);
  std::array<Image*, 4> bars{};
  for (std::size_t i = 0; i < bars.size(); ++i)
    bars[i] = widgets::AddFillBar(*widgets::Rect(canvas, "Bar", Vec2(0.0f), Vec2(76.0f, 14.0f),
                                                 Vec2(100.0f, 100.0f + 50.0f * static_cast<float>(i))),
                                  widgets::palette::kMint);
  widgets::ButtonTo(canvas, "Pause", Vec2(0.0f, 1.0f), Vec2(64.0f), Vec2(44.0f, -44.0f), nullptr, "");
  std::array<char, 16> digits{};
  auto show = [&](long long value) {
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    score->SetText(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
    coins->SetText(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data()) / 2 + 1));
  };
  long long points = 1000000;
  for (int i = 0; i < 60; ++i) {
    show(++points);
    engine.Frame(kFrame);
  }

  const std::uint64_t before = bench::HeapAllocations();
  std::int64_t frames = 0;
  for (auto _ : state) {
    show(++points);
    for (std::size_t i = 0; i < bars.size(); ++i)
      bars[i]->SetFillAmount(1.0f - static_cast<float>((frames + static_cast<std::int64_t>(i) * 97) % 600) / 600.0f);
    engine.Frame(kFrame);
    ++frames;
  }
  const std::uint64_t after = bench::HeapAllocations();
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(after - before) / static_cast<double>(frames ? frames : 1));
  content::SpriteAtlas::ReplaceGame({});
}
BENCHMARK(BM_OutlinedScoreAndBars)->Unit(benchmark::kMicrosecond);

}  // namespace
