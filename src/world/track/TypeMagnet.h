// Which power-up carries a coin-pulling model, and therefore when it pulls and which coins.
#pragma once

#include <cstdint>

// Stored and exchanged as its int value.
enum class TypeMagnet : std::int32_t {
  magnet = 0,      // the magnet power-up: pulls every coin around it, always
  sneaker = 1,     // the jump sneakers: pull the coins jumped over, unless the magnet is in force
  hoverboard = 2,  // the board: pulls the coins ridden over, unless the magnet or sneakers are in force
};
