// The runner's motion state, read by the pursuer and by the revive.
#pragma once

enum class StatusHero : int {
  idle = 0,   // never set by the runner
  run = 1,    // restart, landing, run clip resumed, hoverboard absorbed a crash
  jump = 2,   // a swipe-up jump starts
  down = 3,   // never set by the runner
  left = 4,   // never set by the runner
  right = 5,  // never set by the runner
  fall = 6,   // the falling clip starts
  fallA = 7,  // front or back crash
  fallB = 8,  // backScene crash, or the run stopped from outside
  fallC = 9,  // caught by the pursuer
};
