// The screen: the 480 x 800 portrait reference the game is laid out for, and the real drawable
// size in pixels (the window's; the reference itself when headless).
#pragma once

namespace platform {

class Screen {
 public:
  static constexpr int kReferenceWidth = 480;
  static constexpr int kReferenceHeight = 800;

  static int width();
  static int height();
};

}  // namespace platform
