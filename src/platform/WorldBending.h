// The four values of the world-bending vertex transform: the track curves sideways and over the
// horizon with distance from the camera. Game code writes them; the renderer reads them.
#pragma once

namespace platform {

struct WorldBending {
  bool enabled = false;
  float bendX = 0.0f;  // sideways curvature
  float bendY = 0.0f;  // curvature over the horizon
  float biasX = 0.0f;  // distance before the sideways curve starts
  float biasY = 0.0f;  // distance before the downward curve starts
};

}  // namespace platform
