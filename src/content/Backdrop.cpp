// The sky dome, its clouds and the distant skyline, built by code as per-vertex coloured meshes so
// that the whole backdrop costs two draws.
#include "content/Backdrop.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <numbers>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "content/GameScenes.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"

namespace content {
namespace {

using platform::GameObject;
using platform::Mat4;
using platform::Mesh;
using platform::Vec3;
using platform::Vec4;

// The run view looks 14 degrees down; the dome is turned back by that much so that its horizon
// lies on the world's.
constexpr float kCameraPitch = 14.0f;

// The gradient from below the horizon to the top, by elevation in degrees. The horizon matches
// the camera's fog colour, so the far track melts into the sky.
struct SkyBand {
  float elevation;
  Vec4 colour;
};
constexpr SkyBand kBands[] = {
    {-60.0f, {0.70f, 0.83f, 0.94f, 1.0f}}, {0.0f, {0.80f, 0.89f, 0.97f, 1.0f}},
    {5.0f, {0.68f, 0.83f, 0.98f, 1.0f}},   {14.0f, {0.52f, 0.74f, 0.97f, 1.0f}},
    {28.0f, {0.38f, 0.62f, 0.94f, 1.0f}},  {50.0f, {0.28f, 0.51f, 0.90f, 1.0f}},
    {90.0f, {0.22f, 0.42f, 0.85f, 1.0f}}};
constexpr int kAround = 24;

// A flat triangle wound so that it faces `viewer` (the renderer culls the faces turned away).
void AddFacing(Mesh& mesh, Vec3 a, Vec3 b, Vec3 c, Vec4 ca, Vec4 cb, Vec4 cc, Vec3 viewer) {
  Vec3 normal = glm::normalize(glm::cross(b - a, c - a));
  if (glm::dot(normal, viewer - (a + b + c) / 3.0f) < 0.0f) {
    std::swap(b, c);
    std::swap(cb, cc);
    normal = -normal;
  }
  const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
  mesh.vertices.push_back({a, normal, ca, platform::Vec2(0.0f)});
  mesh.vertices.push_back({b, normal, cb, platform::Vec2(0.0f)});
  mesh.vertices.push_back({c, normal, cc, platform::Vec2(0.0f)});
  mesh.indices.insert(mesh.indices.end(), {base, base + 1, base + 2});
}

Vec3 OnDome(float elevationDegrees, int around) {
  const float e = glm::radians(elevationDegrees);
  const float a = 2.0f * std::numbers::pi_v<float> * static_cast<float>(around) / kAround;
  return kSkyRadius * Vec3(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a));
}

// Bands of quads between the gradient's rings, facing the centre.
void AddDome(Mesh& mesh) {
  for (std::size_t band = 0; band + 1 < std::size(kBands); ++band) {
    const SkyBand& low = kBands[band];
    const SkyBand& high = kBands[band + 1];
    for (int i = 0; i < kAround; ++i) {
      const Vec3 a = OnDome(low.elevation, i), b = OnDome(low.elevation, i + 1);
      const Vec3 c = OnDome(high.elevation, i + 1), d = OnDome(high.elevation, i);
      AddFacing(mesh, a, b, c, low.colour, low.colour, high.colour, Vec3(0.0f));
      if (band + 2 < std::size(kBands))  // the top ring closes in a point
        AddFacing(mesh, a, c, d, low.colour, high.colour, high.colour, Vec3(0.0f));
    }
  }
}

// A puffy cloud: a few flattened icosahedra, white on top and a soft blue-grey underneath.
void AddCloud(Mesh& mesh, Vec3 centre, float size) {
  const Mesh ball = platform::MeshPrimitives::Ball(Vec4(1.0f), 0);
  const Vec3 puffs[] = {{0.0f, 0.0f, 0.0f}, {0.9f, -0.15f, 0.1f}, {-0.85f, -0.2f, -0.1f}, {0.35f, 0.35f, 0.0f}};
  const float sizes[] = {1.0f, 0.75f, 0.7f, 0.65f};
  for (std::size_t i = 0; i < std::size(puffs); ++i) {
    const float s = size * sizes[i];
    const Mat4 place = glm::scale(glm::translate(Mat4(1.0f), centre + puffs[i] * size), Vec3(s * 1.6f, s, s * 1.2f));
    Mesh puff = ball;
    for (auto& v : puff.vertices) {
      const float up = std::clamp(v.normal.y * 0.5f + 0.5f, 0.0f, 1.0f);
      v.colour = glm::mix(Vec4(0.80f, 0.86f, 0.95f, 1.0f), Vec4(1.0f), up);
    }
    mesh.Append(puff, place);
  }
}

std::shared_ptr<Mesh> SkyMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "sky";
  AddDome(*mesh);
  // Clouds above the horizon ahead and to the sides, well inside the dome.
  struct Cloud {
    float angle, elevation, size;
  };
  constexpr Cloud kClouds[] = {{-38.0f, 9.0f, 16.0f}, {-12.0f, 15.0f, 12.0f}, {14.0f, 7.0f, 18.0f},
                               {40.0f, 13.0f, 14.0f}, {70.0f, 10.0f, 16.0f}, {-70.0f, 12.0f, 15.0f},
                               {2.0f, 24.0f, 10.0f},  {-55.0f, 22.0f, 9.0f}};
  for (const Cloud& cloud : kClouds) {
    const float a = glm::radians(cloud.angle), e = glm::radians(cloud.elevation);
    const float r = kSkyRadius * 0.85f;
    AddCloud(*mesh, r * Vec3(std::cos(e) * std::sin(a), std::sin(e), std::cos(e) * std::cos(a)), cloud.size);
  }
  return mesh;
}

// A box of the skyline with its faces shaded by hand (the backdrop is unlit): fronts full, sides
// darker, tops lighter. `place` puts the unit box.
void AddBlock(Mesh& mesh, const Mat4& place, Vec4 colour) {
  Mesh box = platform::MeshPrimitives::Box(colour);
  for (auto& v : box.vertices) {
    const float shade = v.normal.y > 0.5f ? 1.12f : (std::abs(v.normal.x) > 0.5f ? 0.86f : 1.0f);
    v.colour = Vec4(glm::min(Vec3(colour) * shade, Vec3(1.0f)), 1.0f);
  }
  mesh.Append(box, place);
}

// Towers on two arcs around the camera, each turned to face it: the back arc taller and paler,
// the front arc lower, between them, with lit window bands.
std::shared_ptr<Mesh> SkylineMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "skyline";
  static constexpr float kHeights[] = {48, 72, 55, 96, 64, 40, 84, 58, 110, 70, 52, 90, 62, 44, 78, 66};
  constexpr int kCount = static_cast<int>(std::size(kHeights));
  const Vec4 tones[] = {{0.72f, 0.78f, 0.92f, 1.0f}, {0.80f, 0.76f, 0.90f, 1.0f}, {0.68f, 0.82f, 0.90f, 1.0f},
                        {0.86f, 0.80f, 0.86f, 1.0f}};
  const Vec4 windows(0.95f, 0.93f, 0.80f, 1.0f);
  constexpr float kBase = -30.0f;
  constexpr float kSpread = 50.0f;  // degrees either side of straight ahead
  for (int row = 0; row < 2; ++row) {
    const float radius = row == 0 ? 330.0f : 300.0f;
    const float lift = row == 0 ? 1.0f : 0.65f;
    for (int i = 0; i < kCount; ++i) {
      const float t = (static_cast<float>(i) + 0.5f * static_cast<float>(row)) / static_cast<float>(kCount - 1);
      const float angle = -kSpread + 2.0f * kSpread * t;
      const float r = radius + static_cast<float>(i % 3) * 6.0f;
      const Mat4 at = glm::rotate(glm::translate(Mat4(1.0f), r * Vec3(std::sin(glm::radians(angle)), 0.0f,
                                                                        std::cos(glm::radians(angle)))),
                                  glm::radians(angle), Vec3(0.0f, 1.0f, 0.0f));
      auto block = [&](Vec3 centre, Vec3 size, Vec4 colour) {
        AddBlock(*mesh, glm::scale(glm::translate(at, centre), size), colour);
      };
      const float height = kHeights[(i + row * 5) % kCount] * lift;
      const float width = 16.0f + static_cast<float>((i * 7 + row * 3) % 5) * 4.0f;
      Vec4 tone = tones[(i + row) % 4];
      if (row == 0) tone = glm::mix(tone, Vec4(0.82f, 0.88f, 0.97f, 1.0f), 0.45f);
      block(Vec3(0.0f, kBase + height / 2.0f, 0.0f), Vec3(width, height, 10.0f), tone);
      if (i % 3 == 0) block(Vec3(0.0f, kBase + height + 6.0f, 0.0f), Vec3(width * 0.6f, 12.0f, 8.0f), tone);
      if (i % 4 == 1) block(Vec3(0.0f, kBase + height + 10.0f, 0.0f), Vec3(1.2f, 20.0f, 1.2f), tone * 0.85f);
      if (row == 1)
        for (float y = kBase + 30.0f; y < kBase + height - 6.0f; y += 12.0f)
          block(Vec3(0.0f, y, -5.2f), Vec3(width * 0.8f, 2.5f, 0.5f), windows);
    }
  }
  return mesh;
}

GameObject* Backdrop(const char* name, GameObject& camera, std::shared_ptr<Mesh> mesh, const char* material) {
  GameObject* object = GameObject::Create(name, &camera);
  auto* renderer = object->AddComponent<platform::MeshRenderer>();
  renderer->mesh = std::move(mesh);
  renderer->material = material;
  renderer->unlit = true;
  renderer->bends = false;
  return object;
}

}  // namespace

GameObject* BuildBackdrop(GameObject& camera) {
  GameObject* sky = Backdrop(kSkyName, camera, SkyMesh(), kSkyMaterial);
  sky->transform().localRotation = platform::QuatFromEuler(Vec3(-kCameraPitch, 0.0f, 0.0f));
  return Backdrop(kSkylineName, camera, SkylineMesh(), kBackdropMaterial);
}

}  // namespace content
