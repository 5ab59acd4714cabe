// The score server's list replies: the board rows, their scores and the rival list built from them.
#include "FuzzSupport.h"
#include "state/Modules.h"
#include "world/rivals/LoadListEnemy.h"
#include "world/rivals/ScoreClient.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = fuzz::Text(data, size);
  for (const score::ScoreRow& row : score::ParseScoreList(body)) {
    int value = 0;
    if (score::ParseScore(row.score, value) && value < 0) __builtin_trap();  // digits only: never negative
  }
  Modules::totalScore = 0.0f;
  LoadListEnemy::AddCountryRivals(std::string(body));
  if (Modules::fbNameEnemy.size() != Modules::fbHighScore.size() ||
      Modules::fbNameEnemy.size() != Modules::fbAvatarEnemy.size())
    __builtin_trap();  // the three lists always describe the same rivals
  Modules::fbNameEnemy.clear();
  Modules::fbHighScore.clear();
  Modules::fbAvatarEnemy.clear();
  (void)score::IsPostDone(body);
  return 0;
}
