// The game's state machine: which phase of the main page and the run the game is in.
#pragma once

// Stored and exchanged as its int value.
enum class StatusGame : int {
  menu = 0,         // the main page is shown; no run is going on
  start = 1,        // the start animation after the tap to play is running
  play = 2,         // the run is going on
  pause = 3,        // declared but never entered: a pause freezes the time scale instead
  flyScene = 4,     // the balloon flight
  over = 5,         // the run has ended; the save-me sequence and the result pages run
  bonusEffect = 6,  // the bonus-road jump, the backward bonus flight and the fall from the road
  stop = 7,         // stopped from outside the runner; no per-frame runner work runs
};
