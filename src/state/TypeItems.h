// The kind of a pickup on the track, of a power-up time panel and of an item in the shop.
#pragma once

#include <array>

// Stored and exchanged as its int value.
enum class TypeItems : int {
  coin = 0,           // a coin
  key = 1,            // a key, the revive currency
  sneaker = 2,        // the jump sneakers power-up (usePower)
  magnet = 3,         // the coin magnet power-up (useMagnet)
  jetpack = 4,        // the jetpack power-up (useRocket)
  trampoline = 5,     // the trampoline power-up (useJumper)
  xpoint = 6,         // the score multiplier power-up (useXPoint)
  hoverboard = 7,     // the protective board started by a double tap (useSkis)
  scoreBooster = 8,   // the bought score booster
  headStart = 9,      // the bought head start
  mysteryBox = 10,    // a mystery box
  hoverbike = 11,     // the cable ride power-up (useCable)
  balloon = 12,       // the balloon that starts the balloon flight
  missions = 13,      // a mission item on the track
  challenge = 14,     // a challenge letter on the track
  nextGate = 15,      // a gate marker
  roadBonus = 16,     // the pickup that starts the bonus road (useBonus)
  boxBonus = 17,      // a box on the bonus road
  startTunner = 18,   // a tunnel entry marker
  endTunner = 19,     // a tunnel exit marker
};

// The item whose icon each entry of Modules::listIconItem (the power-up panels' icons) shows.
inline constexpr std::array<TypeItems, 6> kPanelIconItems{TypeItems::hoverboard, TypeItems::sneaker, TypeItems::magnet,
                                                          TypeItems::jetpack,    TypeItems::xpoint,  TypeItems::hoverbike};
