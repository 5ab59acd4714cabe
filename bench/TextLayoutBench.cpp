// Laying out menu texts: an unchanged text (copied from the layout cache, what most labels cost
// each frame) and texts laid out afresh (a changed label: markup, bidi, shaping, line breaking),
// in English with markup, Arabic and Japanese; and a score counter that changes every frame.
#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "platform/FontLibrary.h"
#include "platform/GlyphAtlas.h"
#include "platform/TextLayout.h"

namespace {

// Times calls of TextLayout::Layout and, in three of the four benchmarks, counts the heap
// allocations they make. Each benchmark builds its own font library, atlas and layout, then makes
// untimed calls first, so that set-up and first-time glyph work stay out of the result. The cached
// case repeats one text, the uncached ones alternate between two, and the score case counts
// upward. They share the style from StyleFor and reuse one quad vector and, for scores, one digit
// buffer.
struct MenuText {
  const char* family;
  const char* text;
};
// Two texts per language, so that a one-entry cache misses on every call.
constexpr std::array<std::array<MenuText, 2>, 3> kTexts{{
    {{{"Noto Sans", "Send out invitations to your friends <color=green>(300 coins/ friend)</color>. The more "
                    "friends you invite, the more coins you will get."},
      {"Noto Sans", "Click the button below to get free <color=green>HOVERBOARD</color>."}}},
    {{{"Noto Sans Arabic", "أرسل دعوات إلى أصدقائك (300 عملة / صديق). كلما دعوت المزيد من الأصدقاء، حصلت على المزيد."},
      {"Noto Sans Arabic", "انقر على الزر أدناه للحصول على لوح تزلج مجاني KEYS 2x."}}},
    {{{"Noto Sans CJK JP", "友達に招待状を送りましょう（友達1人につき300コイン）。招待する友達が多いほど、多くのコインがもらえます。"},
      {"Noto Sans CJK JP", "下のボタンをクリックして無料のホバーボードを手に入れましょう。"}}},
}};

platform::TextStyle StyleFor(const char* family) {
  platform::TextStyle style;
  style.font = platform::Font{family, 0};
  style.fontSize = 22;
  style.rectSize = {400.0f, 160.0f};
  return style;
}

// Averages the counter's growth over the iterations run: 500 allocations in 1000 iterations show
// as 0.5. `before` has to be read after the warm-up and just ahead of the timed loop, and this
// call has to follow the loop, or other allocations are charged to the layouts.
void ReportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs/layout"] = benchmark::Counter(
      static_cast<double>(bench::HeapAllocations() - before) / static_cast<double>(state.iterations()));
}

void BM_TextLayoutCached(benchmark::State& state) {
  // The argument picks the row of kTexts: 0 English, 1 Arabic, 2 Japanese. A new language needs a
  // row there and an Arg in both registrations.
  const auto& texts = kTexts[static_cast<std::size_t>(state.range(0))];
  platform::FontLibrary fonts;
  platform::GlyphAtlas atlas(fonts);
  platform::TextLayout layout(fonts, atlas);
  const platform::TextStyle style = StyleFor(texts[0].family);
  std::vector<platform::GlyphQuad> quads;
  layout.Layout(texts[0].text, style, quads);  // warm: shaped, rasterised, cached
  const std::uint64_t before = bench::HeapAllocations();
  for (auto _ : state) {
    // clear() keeps the vector's capacity, so storage grown during the warm-up is there for the
    // timed calls.
    quads.clear();
    benchmark::DoNotOptimize(layout.Layout(texts[0].text, style, quads));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_TextLayoutCached)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"language"});

void BM_TextLayoutUncached(benchmark::State& state) {
  const auto& texts = kTexts[static_cast<std::size_t>(state.range(0))];
  platform::FontLibrary fonts;
  platform::GlyphAtlas atlas(fonts);
  platform::TextLayout layout(fonts, atlas, 1);
  const platform::TextStyle style = StyleFor(texts[0].family);
  std::vector<platform::GlyphQuad> quads;
  for (const MenuText& text : texts) layout.Layout(text.text, style, quads);  // glyphs rasterised once
  const std::uint64_t before = bench::HeapAllocations();
  // The warm-up ended with text 1, so starting at 0 makes even the first timed call miss the
  // one-entry cache. The XOR below then gives 1, 0, 1 and so on.
  std::size_t next = 0;
  for (auto _ : state) {
    quads.clear();
    benchmark::DoNotOptimize(layout.Layout(texts[next].text, style, quads));
    next ^= 1;
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_TextLayoutUncached)->Arg(0)->Arg(1)->Arg(2)->ArgNames({"language"});

void BM_TextLayoutBestFitUncached(benchmark::State& state) {
  // Best fit is measured on the English pair alone, with sizes bounded to 10 to 40, and reports
  // time without an allocation count.
  const auto& texts = kTexts[0];
  platform::FontLibrary fonts;
  platform::GlyphAtlas atlas(fonts);
  platform::TextLayout layout(fonts, atlas, 1);
  platform::TextStyle style = StyleFor(texts[0].family);
  style.bestFit = true;
  style.minSize = 10;
  style.maxSize = 40;
  std::vector<platform::GlyphQuad> quads;
  for (const MenuText& text : texts) layout.Layout(text.text, style, quads);
  std::size_t next = 0;
  for (auto _ : state) {
    quads.clear();
    benchmark::DoNotOptimize(layout.Layout(texts[next].text, style, quads));
    next ^= 1;
  }
}
BENCHMARK(BM_TextLayoutBestFitUncached);

// The run's score label: a new number every frame.
void BM_TextLayoutScoreCounter(benchmark::State& state) {
  platform::FontLibrary fonts;
  platform::GlyphAtlas atlas(fonts);
  platform::TextLayout layout(fonts, atlas);
  const platform::TextStyle style = StyleFor("Noto Sans");
  std::vector<platform::GlyphQuad> quads;
  // Sixteen characters hold any 32-bit int: the longest, -2147483648, takes 11 and the terminator
  // one more.
  std::array<char, 16> digits{};
  for (int score = 0; score < 400; ++score) {  // warm: every entry of the cache holds a number
    std::snprintf(digits.data(), digits.size(), "%d", 100000 + score);
    quads.clear();
    layout.Layout(digits.data(), style, quads);
  }
  // Timed numbers start at 200001, clear of the warm-up's 100000 to 100399, so none of them was
  // laid out before. The warm-up has already used all ten digits.
  int score = 200000;
  const std::uint64_t before = bench::HeapAllocations();
  for (auto _ : state) {
    std::snprintf(digits.data(), digits.size(), "%d", ++score);
    quads.clear();
    benchmark::DoNotOptimize(layout.Layout(digits.data(), style, quads));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_TextLayoutScoreCounter);

}  // namespace
