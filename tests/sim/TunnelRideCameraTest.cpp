// A hoverbike ride taken just before a tunnel, in the real game on the shipped track: the camera
// follows the rising rider under the tunnel's roof and must never end up inside a piece of
// scenery (from inside, the roof's top face fills half the picture with flat grey).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "platform/Camera.h"
#include "platform/MeshRenderer.h"
#include "world/runner/HeroController.h"
#include "world/track/CameraController.h"
#include "GameRun.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Half the diagonal of the camera's near plane with room to spare: a camera this close to a face
// already shows the inside of the piece.
constexpr float kNearRoom = 0.3f;

HeroController& Hero() { return *Modules::mainCharacter->GetComponent<HeroController>(); }

GameObject& MainCameraObject() {
  GameObject* camera = GameObject::Find("MainCamera");
  EXPECT_NE(camera, nullptr);
  return *camera;
}

template <class Visit>
void ForEachActive(const GameObject& object, const Visit& visit) {
  if (!object.activeInHierarchy()) return;
  visit(object);
  for (const auto& child : object.children()) ForEachActive(*child, visit);
}

// Every shown piece of segment scenery (its unit box is the piece, see the track content) under
// the containers the track loader builds.
template <class Visit>
void ForEachSceneryPiece(const Visit& visit) {
  for (const auto list : {platform::RootList::scene, platform::RootList::persistent})
    for (const auto& root : platform::Engine::Get().roots(list))
      ForEachActive(*root, [&](const GameObject& object) {
        const GameObject* parent = object.parent();
        if (parent == nullptr || (parent->name() != "Scenery" && parent->name() != "TwoSide")) return;
        if (object.GetComponent<platform::MeshRenderer>() != nullptr) visit(object);
      });
}

// The name of the scenery piece whose box holds `point` (grown by kNearRoom), or empty.
std::string PieceHolding(Vec3 point) {
  std::string found;
  ForEachSceneryPiece([&](const GameObject& piece) {
    if (!found.empty()) return;
    const platform::Mat4 toWorld = piece.transform().LocalToWorld();
    const Vec3 centre(toWorld[3]);
    bool inside = true;
    for (int axis = 0; axis < 3 && inside; ++axis) {
      const Vec3 column(toWorld[axis]);
      const float size = glm::length(column);
      if (size <= 0.0f) return;
      const float along = glm::dot(point - centre, column / size);
      inside = std::fabs(along) < size * 0.5f + kNearRoom;
    }
    if (inside) found = piece.name();
  });
  return found;
}

// How far ahead (along z, from the runner) the nearest tunnel begins; nothing when none is shown.
std::optional<float> NextTunnelEntrance() {
  std::optional<float> nearest;
  ForEachSceneryPiece([&](const GameObject& piece) {
    if (piece.name() != "TunnelRoof") return;
    const platform::Mat4 toWorld = piece.transform().LocalToWorld();
    const float entrance = toWorld[3].z - glm::length(Vec3(toWorld[2])) * 0.5f;
    if (entrance > 0.0f && (!nearest || entrance < *nearest)) nearest = entrance;
  });
  return nearest;
}

class TunnelRideCamera : public testing::TestWithParam<float> {};

TEST_P(TunnelRideCamera, TheRideCameraNeverEntersScenery) {
  const float distanceAhead = GetParam();
  GameRun run(R"({"modules": {"gameGuide": "NO"}, "inputs": [{"at": 6.0, "do": "tap"}]})");
  ASSERT_TRUE(run.RunUntil(12.0, [] { return Modules::statusGame == StatusGame::play; }));
  ASSERT_TRUE(run.RunUntil(60.0, [&] {
    const auto entrance = NextTunnelEntrance();
    return entrance && *entrance <= distanceAhead;
  })) << "no tunnel came within " << distanceAhead << " units";

  Hero().RunFunctionItem(TypeItems::hoverbike, Modules::mainCharacter->transform().position().x, false);
  ASSERT_TRUE(Modules::useCable);
  // The whole ride and the fall after it.
  const double end = run.Clock() + 14.0;
  double rideEnd = end;
  while (run.Clock() < std::min(end, rideEnd + 2.0) && Modules::statusGame == StatusGame::play) {
    run.engine.Frame(GameRun::kFrame);
    if (!Modules::useCable && rideEnd == end) rideEnd = run.Clock();
    const Vec3 camera = MainCameraObject().transform().position();
    const Vec3 rider = Modules::mainCharacter->transform().position();
    const std::string piece = PieceHolding(camera);
    ASSERT_TRUE(piece.empty()) << "the camera at (" << camera.x << ", " << camera.y << ", " << camera.z
                               << ") is inside " << piece << " at " << run.Clock() << " s, the rider at height "
                               << rider.y;
    const std::string riderIn = PieceHolding(rider + Vec3(0.0f, 1.2f, 0.0f));
    ASSERT_TRUE(riderIn.empty()) << "the rider at height " << rider.y << " is inside " << riderIn << " at " << run.Clock()
                                 << " s, riding: " << Modules::useCable;
  }
  EXPECT_LT(rideEnd, end) << "the ride never ended";
  EXPECT_EQ(Modules::statusGame, StatusGame::play) << "the ride ended in a crash";
}

INSTANTIATE_TEST_SUITE_P(PortalAhead, TunnelRideCamera, testing::Values(4.0f, 20.0f, 45.0f, 90.0f));

}  // namespace
