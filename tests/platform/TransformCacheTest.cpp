// Cached world matrices: they follow every change a chain of local values or parents can make,
// and hold the very bits of the product worked out afresh.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/EngineTestSupport.h"

namespace enginetest {
namespace {

// The world matrix as the parent chain gives it, child first and each parent on the left.
Mat4 FreshWorld(const Transform& t) {
  Mat4 m = t.LocalMatrix();
  for (const Transform* p = t.parent(); p; p = p->parent()) m = p->LocalMatrix() * m;
  return m;
}

bool SameBits(const Mat4& a, const Mat4& b) { return std::memcmp(&a, &b, sizeof(Mat4)) == 0; }

class TransformCacheTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* root = GameObject::Create("Root");
  GameObject* middle = GameObject::Create("Middle", root);
  GameObject* leaf = GameObject::Create("Leaf", middle);

  void SetUp() override {
    root->transform().localPosition = {1.5f, -2.0f, 30.25f};
    root->transform().SetLocalEulerAngles({0.0f, 33.0f, 0.0f});
    middle->transform().localPosition = {0.1f, 0.2f, 0.3f};
    middle->transform().localScale = {2.0f, 0.5f, 1.25f};
    leaf->transform().localPosition = {-3.0f, 1.0f, 7.0f};
    leaf->transform().SetLocalEulerAngles({10.0f, 0.0f, 45.0f});
  }
  void ExpectFresh() {
    for (GameObject* o : {root, middle, leaf}) {
      EXPECT_TRUE(SameBits(o->transform().LocalToWorld(), FreshWorld(o->transform()))) << o->name();
    }
  }
};

TEST_F(TransformCacheTest, EveryKindOfChangeUpTheChainReachesTheWorldMatrix) {
  const struct {
    const char* change;
    void (*apply)(GameObject& root, GameObject& middle, GameObject& leaf);
  } cases[] = {
      {"root moved", [](GameObject& r, GameObject&, GameObject&) { r.transform().localPosition.z -= 0.37f; }},
      {"root turned", [](GameObject& r, GameObject&, GameObject&) { r.transform().localRotation.y += 0.01f; }},
      {"middle scaled", [](GameObject&, GameObject& m, GameObject&) { m.transform().localScale.x = 3.0f; }},
      {"leaf moved", [](GameObject&, GameObject&, GameObject& l) { l.transform().localPosition.y = 9.0f; }},
      {"zero's sign flipped", [](GameObject& r, GameObject&, GameObject&) {
         r.transform().localPosition.x = 0.0f;
         (void)r.transform().LocalToWorld();
         r.transform().localPosition.x = -0.0f;
       }},
      {"world position set", [](GameObject&, GameObject&, GameObject& l) { l.transform().SetPosition({4, 5, 6}); }},
      {"middle re-parented to the scene", [](GameObject&, GameObject& m, GameObject&) { m.transform().SetParent(nullptr, false); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.change);
    ExpectFresh();  // every matrix cached before the change
    c.apply(*root, *middle, *leaf);
    ExpectFresh();
    EXPECT_TRUE(SameBits(leaf->transform().LocalToWorld(), FreshWorld(leaf->transform())));
  }
}

TEST_F(TransformCacheTest, PositionsAndInversesFollowAMovingParent) {
  for (int frame = 0; frame < 5; ++frame) {
    root->transform().localPosition.z -= 0.5f;
    const Vec3 expected = Vec3(FreshWorld(middle->transform()) * Vec4(leaf->transform().localPosition, 1.0f));
    const Vec3 got = leaf->transform().position();
    EXPECT_EQ(std::memcmp(&got, &expected, sizeof(Vec3)), 0) << "frame " << frame;
    const Mat4 inverse = glm::inverse(FreshWorld(leaf->transform()));
    EXPECT_TRUE(SameBits(leaf->transform().WorldToLocal(), inverse)) << "frame " << frame;
  }
}

TEST_F(TransformCacheTest, ACopyStartsFromItsOwnValues) {
  (void)leaf->transform().LocalToWorld();
  GameObject* copy = GameObject::Instantiate(*middle, root);
  copy->transform().localPosition.x += 1.0f;
  GameObject* copiedLeaf = copy->FindChild("Leaf");
  ASSERT_NE(copiedLeaf, nullptr);
  EXPECT_TRUE(SameBits(copiedLeaf->transform().LocalToWorld(), FreshWorld(copiedLeaf->transform())));
  ExpectFresh();
}

}  // namespace
}  // namespace enginetest
