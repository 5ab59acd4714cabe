// The mission server's replies: any bytes are a valid mission or challenge record or refused, and
// what is taken holds only numbers in their ranges and letters the catalogue knows.
#include <climits>
#include <cstdlib>

#include "FuzzSupport.h"
#include "ui/progression/OfferRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(fuzz::Text(data, size));
  if (const auto mission = offers::ParseMission(text, 5)) {
    if (mission->itemKind < 0 || mission->itemKind >= 5 || mission->count < 1 || mission->rewardKind < 0 ||
        mission->rewardKind >= offers::kRewardKinds || mission->amount < 0)
      std::abort();
  }
  const auto isLetter = [](std::string_view letter) { return letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z'; };
  if (const auto challenge = offers::ParseChallenge(text, isLetter)) {
    if (challenge->letters.empty() || challenge->letters.size() > offers::kMaxWordLetters || challenge->minimum < 0 ||
        challenge->maximum < 0 || challenge->rewardKind < 0 || challenge->rewardKind >= offers::kRewardKinds)
      std::abort();
    for (const std::string& letter : challenge->letters)
      if (!isLetter(letter)) std::abort();
  }
  return 0;
}
