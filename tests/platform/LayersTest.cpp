// Layer names, masks and the collision matrix.
#include <gtest/gtest.h>

#include "platform/Layers.h"

namespace platform {
namespace {

// Checks the layer table: looking names up both ways, building bit masks, and the matrix of which
// layers collide. All of it is static state shared by the whole process, so the fixture resets it
// before and after each test, and names or collision changes made in one test cannot reach
// another.
class LayersTest : public ::testing::Test {
 protected:
  LayersTest() { Layers::ResetToDefaults(); }
  ~LayersTest() override { Layers::ResetToDefaults(); }
};

TEST_F(LayersTest, BuiltInNamesAndGameDefinedOnes) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("TransparentFX"), 1);
  EXPECT_EQ(Layers::NameToLayer("Ignore Raycast"), 2);
  EXPECT_EQ(Layers::NameToLayer("Water"), 4);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  // Index 3 is valid but has no name, which reads as an empty string.
  EXPECT_EQ(Layers::LayerToName(3), "");
  EXPECT_EQ(Layers::NameToLayer("VOD-Terrain"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1) << "unnamed layers are not found by an empty name";

  Layers::Define(8, "VOD-Terrain");
  Layers::Define(31, "VOD-Night");
  EXPECT_EQ(Layers::NameToLayer("VOD-Terrain"), 8);
  EXPECT_EQ(Layers::LayerToName(31), "VOD-Night");
  // Indices run from 0 to 31. Definitions just outside are dropped, so the name is not found
  // afterwards.
  Layers::Define(32, "Outside");
  Layers::Define(-1, "Outside");
  EXPECT_EQ(Layers::NameToLayer("Outside"), -1);
  EXPECT_EQ(Layers::LayerToName(32), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");

  Layers::ResetToDefaults();
  EXPECT_EQ(Layers::NameToLayer("VOD-Terrain"), -1);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
}

TEST_F(LayersTest, MasksOfNamesAndIndices) {
  Layers::Define(8, "VOD-Terrain");
  Layers::Define(31, "VOD-Night");
  EXPECT_EQ(Layers::MaskOf(0), 1u);
  EXPECT_EQ(Layers::MaskOf(31), 0x80000000u);
  // An index out of range gives an empty mask, not a shift by 32 or by a negative count, which C++
  // leaves undefined.
  EXPECT_EQ(Layers::MaskOf(32), 0u);
  EXPECT_EQ(Layers::MaskOf(-3), 0u);
  // Bits 0, 8 and 31: 0x1 + 0x100 + 0x80000000.
  EXPECT_EQ(Layers::Mask({"Default", "VOD-Terrain", "VOD-Night"}), 0x80000101u);
  EXPECT_EQ(Layers::Mask({"VOD-Terrain", "Nowhere"}), 0x100u) << "unknown names are left out";
  EXPECT_EQ(Layers::Mask({}), 0u);
  EXPECT_EQ(Layers::kDefaultRaycastLayers & Layers::MaskOf(Layers::kIgnoreRaycast), 0u);
}

TEST_F(LayersTest, CollisionMatrixIsSymmetricAndVersioned) {
  // By default layers collide, including ones without a name and a layer with itself.
  for (int a : {0, 7, 31})
    for (int b : {0, 9, 31}) EXPECT_TRUE(Layers::LayersCollide(a, b));
  const auto before = Layers::matrixVersion();
  Layers::SetLayerCollision(8, 10, false);
  EXPECT_FALSE(Layers::LayersCollide(8, 10));
  EXPECT_FALSE(Layers::LayersCollide(10, 8));
  EXPECT_TRUE(Layers::LayersCollide(8, 8));
  // Only bit 10 is cleared, giving 0xFFFFFBFF; the other 31 layers still collide with layer 8.
  EXPECT_EQ(Layers::CollisionMask(8), ~Layers::MaskOf(10));
  const auto changed = Layers::matrixVersion();
  EXPECT_NE(changed, before);
  // The same pair in reverse order is already off, so the version must stand still; a reader can
  // compare versions to see whether the matrix changed.
  Layers::SetLayerCollision(10, 8, false);
  EXPECT_EQ(Layers::matrixVersion(), changed) << "no change, no new version";
  // A layer can also be switched off against itself, the diagonal of the matrix.
  Layers::SetLayerCollision(3, 3, false);
  EXPECT_FALSE(Layers::LayersCollide(3, 3));
  Layers::SetLayerCollision(10, 8, true);
  EXPECT_TRUE(Layers::LayersCollide(8, 10));
  EXPECT_FALSE(Layers::LayersCollide(40, 0)) << "layers out of range collide with nothing";
  // With one index out of range the call must leave the valid layer 0 as it was.
  Layers::SetLayerCollision(40, 0, false);  // logged and ignored
  EXPECT_TRUE(Layers::LayersCollide(0, 0));
}

}  // namespace
}  // namespace platform
