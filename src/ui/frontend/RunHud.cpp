/*
 * Turns the run's score, coins and multiplier into label text: LateUpdate compares each value with
 * the last one shown, and OnEnable forces a rewrite so that the labels match again after the HUD
 * was off. The three share one character buffer, so each text goes to its label before the next is
 * formatted.
 */
#include "ui/frontend/RunHud.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "platform/Time.h"
#include "state/Modules.h"

namespace {

// Writes `prefix` then `value` into `buffer`; the text always fits (an int has at most 11 chars).
std::string_view IntText(std::array<char, 48>& buffer, std::string_view prefix, int value) {
  char* end = std::copy(prefix.begin(), prefix.end(), buffer.data());
  end = std::to_chars(end, buffer.data() + buffer.size(), value).ptr;
  return std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
}

void Write(const platform::Ref<platform::Text>& label, std::string_view text) {
  if (platform::Text* widget = label.Get()) widget->SetText(text);
}

}  // namespace

std::string_view RunHud::FormatScore(float score, std::array<char, 48>& buffer) {
  // 1234.5 rounds to 1234 and prints as 0001234; 12345678 keeps its eight digits.
  const double rounded = std::nearbyint(static_cast<double>(score));
  const int length = std::snprintf(buffer.data(), buffer.size(), "%07.0f", rounded);
  if (length <= 0) return {};
  // A longer text (not possible for a finite float) is cut at the buffer's end, never read past it.
  return std::string_view(buffer.data(), std::min(static_cast<std::size_t>(length), buffer.size() - 1));
}

void RunHud::OnEnable() {
  raiseSince_ = -1.0f;
  ShowScore(true);
  ShowCoins(true);
  ShowMultiplier(true);
}

void RunHud::LateUpdate() {
  ShowScore(false);
  ShowCoins(false);
  ShowMultiplier(false);
}

void RunHud::ShowScore(bool force) {
  if (!force && Modules::scorePlayer == shownScore_) return;
  shownScore_ = Modules::scorePlayer;
  Write(Modules::textScorePlay, FormatScore(shownScore_, buffer_));
}

void RunHud::ShowCoins(bool force) {
  if (!force && Modules::coinPlayer == shownCoins_) return;
  shownCoins_ = Modules::coinPlayer;
  Write(Modules::textCoinPlay, IntText(buffer_, "", shownCoins_));
}

void RunHud::ShowMultiplier(bool force) {
  const int now = Modules::xPointPlayer;
  // A rise taken back before it was shown is forgotten, so the next one waits the full delay.
  if (!force && now == shownMultiplier_) {
    raiseSince_ = -1.0f;
    return;
  }
  if (!force && now > shownMultiplier_) {
    const float t = platform::Time::TimeSinceStart();
    // Only the first rise sets the clock: x2 to x3 at 10.0 s and then x4 at 10.2 s shows x4 at
    // about 10.3 s.
    if (raiseSince_ < 0.0f) raiseSince_ = t;
    if (t - raiseSince_ < kRaiseShowDelay) return;
  }
  raiseSince_ = -1.0f;
  shownMultiplier_ = now;
  Write(Modules::textXPointPlay, IntText(buffer_, "x", now));
}
