// The rival gathering: the post, the country list and the friends' source.
#include "world/rivals/LoadListEnemy.h"

#include "state/ModulesProgress.h"
#include "state/ModulesSettings.h"
#include "state/ModulesSocial.h"
#include "platform/Log.h"
#include "world/rivals/ScoreClient.h"
#include "world/rivals/SocialScores.h"

// Fills the three parallel lists in Modules with the rivals' names, scores and avatars, from the
// country board or from friends. Either path first sends the player's own score, then checks once
// a second until that has gone through before asking for the others' scores. The waiting methods
// reschedule themselves by name, so the strings given to Invoke must match those registered here.
// One index describes one rival across all three lists, so they must grow and shrink together.
void LoadListEnemy::RegisterMethods(platform::MethodTable& table) {
  table.Add("PostScoreWorld", &LoadListEnemy::PostScoreWorld);
  table.Add("PostScoreFBNew", &LoadListEnemy::PostScoreFBNew);
  table.Add("GetScoreFBNew", &LoadListEnemy::GetScoreFBNew);
}

void LoadListEnemy::CallStart() {
  statusPost = false;
  Modules::fbNameEnemy.clear();
  Modules::fbAvatarEnemy.clear();
  Modules::fbHighScore.clear();
  // A reset starts the checks over; replies of requests already sent still append (they are
  // never cancelled), to the new lists.
  CancelInvoke();
  if (Modules::countryEnemy != 1) {
    SocialScores& social = Social();
    // Cleared before the two calls below, so that GetScoreFBNew waits for the new own-score reply
    // instead of going ahead on an earlier one.
    social.postDone = false;
    social.getDone = false;
    social.fillRivals = true;
    PostScoreFBNew();
    GetScoreFBNew();
    return;
  }
  // For a device named "Null" the callback runs inside PostScore itself, so statusPost is already
  // true when PostScoreWorld is called and the list is requested at once.
  StartRoutine(score::PostScore([this](bool done) { statusPost = done; }));
  PostScoreWorld();
}

void LoadListEnemy::PostScoreWorld() {
  if (!statusPost) {
    Invoke("PostScoreWorld", 1.0f);
    return;
  }
  StartRoutine(score::GetScoreCountry(&LoadListEnemy::AddCountryRivals));
}

void LoadListEnemy::AddCountryRivals(const std::string& body) {
  for (const score::ScoreRow& row : score::ParseScoreList(body)) {
    int value = 0;
    if (!score::ParseScore(row.score, value)) {
      platform::Log().warn("rival list: the score '{}' of row {} is not a whole number; the rest is skipped",
                           row.score.substr(0, 32), row.rank);
      return;
    }
    // An equal score stays: with a best of 500, rows of 900, 500 and 400 leave 900 and 500, and
    // 500, at the back, is the first target.
    if (static_cast<float>(value) < Modules::totalScore) continue;
    Modules::fbNameEnemy.push_back(row.name);
    Modules::fbHighScore.push_back(static_cast<float>(value));
    Modules::fbAvatarEnemy.push_back(row.avatar);
  }
}

void LoadListEnemy::PostScoreFBNew() {
  SocialScores& social = Social();
  if (!social.IsLoggedIn()) {
    Invoke("PostScoreFBNew", 1.0f);
    return;
  }
  social.checkScore = true;
  social.RequestOwnScore();
}

void LoadListEnemy::GetScoreFBNew() {
  SocialScores& social = Social();
  if (!social.postDone) {
    Invoke("GetScoreFBNew", 1.0f);
    return;
  }
  social.RequestFriendScores();
  social.postDone = false;
}

void LoadListEnemy::ClearRivals() {
  Modules::fbNameEnemy.clear();
  Modules::fbAvatarEnemy.clear();
  Modules::fbHighScore.clear();
}

void LoadListEnemy::AddRival(const std::string& name, float score, const std::string& avatar) {
  Modules::fbNameEnemy.push_back(name);
  Modules::fbHighScore.push_back(score);
  Modules::fbAvatarEnemy.push_back(avatar);
}

void LoadListEnemy::DropCurrentRival() {
  if (!Modules::fbAvatarEnemy.empty()) Modules::fbAvatarEnemy.pop_back();
  if (!Modules::fbNameEnemy.empty()) Modules::fbNameEnemy.pop_back();
  if (!Modules::fbHighScore.empty()) Modules::fbHighScore.pop_back();
}
