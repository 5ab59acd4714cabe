// Gathers the rivals of the next run into the three parallel rival lists of Modules: the players
// of the country board at or above the player's best (after this device's row is stored on the
// score server), or the social-network friends, by Modules::countryEnemy.
#pragma once

#include <string>

#include "platform/Component.h"

class LoadListEnemy : public platform::ComponentT<LoadListEnemy> {
 public:
  const char* TypeName() const override { return "LoadListEnemy"; }
  static void RegisterMethods(platform::MethodTable& table);

  bool statusPost = false;  // this device's row was stored on the score server

  // Starts gathering a fresh list: the three lists are emptied at once.
  void CallStart();
  // Once the post has succeeded, fetches the country list; until then checks again every second.
  void PostScoreWorld();
  // The friends' source: waits for a login, then asks for the player's own score entry.
  void PostScoreFBNew();
  // Waits for the own-score reply, then asks for the friends' scores.
  void GetScoreFBNew();

  // Appends the rows of a country-list reply at or above the player's best, in the order
  // received; a row whose score is not a whole number ends the reading.
  static void AddCountryRivals(const std::string& body);
  // The current target (the last entry of each list) has been passed.
  static void DropCurrentRival();
  // The friends' source fills the lists through these two.
  static void ClearRivals();
  static void AddRival(const std::string& name, float score, const std::string& avatar);
};
