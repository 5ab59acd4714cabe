// The backdrop on the main camera: a sky dome seen from inside with a gradient that darkens
// upward, and the skyline in the material the height fog fades, none of it colliding or bending.
#include <gtest/gtest.h>

#include <vector>

#include "content/Backdrop.h"
#include "content/GameScenes.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Layers.h"
#include "platform/MeshRenderer.h"
#include "platform/PhysicsComponents.h"

namespace {

using platform::GameObject;
using platform::Vec3;

// Builds the backdrop on a new camera for each test and judges it by its objects, components and
// mesh data, without drawing anything. The first two tests look at structure: names, materials,
// layers and the absence of colliders and children. The other two walk through the vertices and
// compare distances, heights and colours with limits taken from the sky's radius or written as
// plain numbers.
class BackdropTest : public testing::Test {
 protected:
  BackdropTest() : camera(GameObject::Create("MainCamera")) { city = content::BuildBackdrop(*camera); }

  platform::MeshRenderer* Renderer(const char* name) {
    GameObject* object = camera->FindChild(name);
    return object ? object->GetComponent<platform::MeshRenderer>() : nullptr;
  }

  // Must stay declared before the camera: members are initialised in this order, and the engine
  // has to exist when the constructor creates the camera object.
  platform::Engine engine;
  GameObject* camera;
  GameObject* city;
};

TEST_F(BackdropTest, BuildsTheSkyAndTheSkylineOnTheCamera) {
  ASSERT_NE(city, nullptr);
  EXPECT_EQ(city->name(), "FakeCity");
  EXPECT_EQ(city->parent(), camera);
  struct Expected {
    const char* name;
    const char* material;
  };
  for (const Expected& e : {Expected{"Sky", "Sky"}, Expected{"FakeCity", content::kBackdropMaterial}}) {
    platform::MeshRenderer* renderer = Renderer(e.name);
    ASSERT_NE(renderer, nullptr) << e.name;
    EXPECT_EQ(renderer->material, e.material);
    EXPECT_TRUE(renderer->unlit) << e.name << " is lit by nothing and fogged by nothing";
    EXPECT_FALSE(renderer->bends) << e.name;
    ASSERT_NE(renderer->mesh, nullptr);
    EXPECT_FALSE(renderer->mesh->vertices.empty());
    EXPECT_EQ(renderer->mesh->indices.size() % 3, 0u);
  }
  // An exact count, so a further object added to the camera by the builder fails here.
  EXPECT_EQ(camera->children().size(), 2u);
}

TEST_F(BackdropTest, NothingCollidesAndNothingSitsOnTheGameLayers) {
  std::vector<GameObject*> objects{camera->FindChild("Sky"), city};
  for (GameObject* object : objects) {
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->layer(), platform::Layers::kDefault) << object->name();
    EXPECT_EQ(object->GetComponent<platform::BoxCollider>(), nullptr) << object->name();
    EXPECT_TRUE(object->children().empty()) << object->name() << ": one mesh each, one draw each";
  }
}

// Every triangle of the dome (not its clouds) faces the camera at its centre (the renderer culls the others), and
// it lies within the far clip.
TEST_F(BackdropTest, TheSkyIsSeenFromInsideAndDarkensUpward) {
  const platform::Mesh& sky = *Renderer("Sky")->mesh;
  // The starting values lie beyond any real vertex, so the first one that qualifies replaces them.
  float horizonBlue = 0.0f, topBlue = 1.0f, horizonY = 1e9f, topY = -1e9f;
  int domeTriangles = 0;
  for (std::size_t i = 0; i + 2 < sky.indices.size(); i += 3) {
    const Vec3 a = sky.vertices[sky.indices[i]].position, b = sky.vertices[sky.indices[i + 1]].position,
               c = sky.vertices[sky.indices[i + 2]].position;
    // The half unit of tolerance absorbs rounding on the sphere. A triangle with even one corner
    // further inside is skipped.
    const auto onDome = [](Vec3 p) { return glm::length(p) > content::kSkyRadius - 0.5f; };
    if (!onDome(a) || !onDome(b) || !onDome(c)) continue;  // a cloud, seen from outside like any model
    ++domeTriangles;
    // The cross product is the side the triangle faces, and the negated sum points from it to the
    // centre; only the sign matters, so the sum is not divided by 3. Corners (0,0,-10), (1,0,-10),
    // (0,1,-10) give (0,0,1) and (-1,-1,30), a product of 30; swapping two corners gives -30 and
    // fails.
    const Vec3 facing = glm::cross(b - a, c - a);
    EXPECT_GT(glm::dot(facing, -(a + b + c)), 0.0f) << "triangle " << i / 3 << " turns away from the camera";
  }
  for (const auto& v : sky.vertices) {
    EXPECT_LE(glm::length(v.position), content::kSkyRadius + 0.01f);
    // A fixed number, so raising the radius constant too far fails here although the line above
    // would follow it.
    EXPECT_LT(glm::length(v.position), 400.0f);
    // The brightness of the dome's own vertices (on its radius) by height.
    if (glm::length(v.position) < content::kSkyRadius - 0.5f) continue;
    // Seeks the lowest vertex at or above eye height; the part of the dome below the horizon does
    // not count.
    if (v.position.y < horizonY && v.position.y >= 0.0f) {
      horizonY = v.position.y;
      // The red channel is compared, despite the variable's name: a pale colour has much red, a
      // deep blue little.
      horizonBlue = v.colour.r;
    }
    if (v.position.y > topY) {
      topY = v.position.y;
      topBlue = v.colour.r;
    }
  }
  // Guards the loop above, which would pass without checking anything if it skipped every
  // triangle.
  EXPECT_GT(domeTriangles, 100);
  EXPECT_GT(topY, content::kSkyRadius * 0.9f) << "the dome closes overhead";
  EXPECT_GT(horizonBlue, topBlue + 0.3f) << "pale at the horizon, deep blue overhead";
}

TEST_F(BackdropTest, TheSkylineStandsFarAheadAndInsideTheSky) {
  const platform::Mesh& skyline = *Renderer("FakeCity")->mesh;
  float nearest = 1e9f, farthest = 0.0f, highest = -1e9f;
  for (const auto& v : skyline.vertices) {
    // Measured on the ground plane, so height cannot pass for distance: a vertex at (0, 200, -200)
    // is 283 away in space but only 200 ahead. The farthest distance uses the full length because
    // the dome is a sphere.
    nearest = std::min(nearest, glm::length(platform::Vec2(v.position.x, v.position.z)));
    farthest = std::max(farthest, glm::length(v.position));
    highest = std::max(highest, v.position.y);
  }
  EXPECT_GT(nearest, 250.0f) << "well beyond the shown track (four segments, the fog's end)";
  EXPECT_LT(farthest, content::kSkyRadius) << "in front of the dome";
  // Also catches an empty mesh, for which the nearest and farthest checks would hold with their
  // starting values.
  EXPECT_GT(highest, 40.0f) << "rises over the horizon";
}

}  // namespace
