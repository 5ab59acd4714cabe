// The in-run heads-up display as a view of the run state: the score (seven digits at least), the
// coins of the run and the score multiplier. It writes a label only when the number it shows
// changes, into fixed buffers, so that a frame of play allocates nothing. A multiplier that rises
// shows after the added-points effect has had its moment; one that falls shows at once.
#pragma once

#include <array>

#include "platform/Component.h"
#include "platform/Text.h"

class RunHud : public platform::ComponentT<RunHud> {
 public:
  // Seconds between a multiplier's rise and its label (the added-points effect's life).
  static constexpr float kRaiseShowDelay = 0.3f;

  const char* TypeName() const override { return "RunHud"; }

  void OnEnable() override;
  void LateUpdate() override;

  // The score text: the score rounded (halves to even), at least seven digits with leading zeros.
  static std::string_view FormatScore(float score, std::array<char, 48>& buffer);

 private:
  void ShowScore(bool force);
  void ShowCoins(bool force);
  void ShowMultiplier(bool force);

  float shownScore_ = -1.0f;
  int shownCoins_ = -1;
  int shownMultiplier_ = -1;
  float raiseSince_ = -1.0f;  // scaled time of a rise not shown yet; negative: none pending
  std::array<char, 48> buffer_{};
};
