// The backdrop behind the track: a sky dome with a vertical gradient and low-poly clouds, and the
// distant city skyline that the height fog fades during flights. Both ride on the main camera.
#pragma once

#include "platform/GameObject.h"

namespace content {

inline constexpr const char* kSkyMaterial = "Sky";
inline constexpr const char* kSkyName = "Sky";
inline constexpr const char* kSkylineName = "FakeCity";
inline constexpr float kSkyRadius = 380.0f;  // inside the camera's far clip (400)

// Builds under `camera` the child "Sky" (one unlit mesh in the material "Sky": the gradient dome
// and its clouds, shown in every scene) and the child "FakeCity" (one unlit mesh in the
// material "BGFakeCity", the skyline). Returns the skyline: the object that normal track scenes
// show and bonus scenes hide. Nothing in them collides; none of it bends with the world.
platform::GameObject* BuildBackdrop(platform::GameObject& camera);

}  // namespace content
