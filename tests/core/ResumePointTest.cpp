// The track's resume point: stored (five fields, five keys) when the scheduler's code index is
// not negative after rounding, kept otherwise.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "core/LifecycleScene.h"
#include "session/ModulesLifecycle.h"
#include "world/track/TerrainInformation.h"

namespace lifecycle_test {
namespace {

// Every test starts from a known previous resume point and then offers a new one, either straight
// to ApplyResumePoint or through UpdateIndexRunTerrain, which takes it from the scheduler. An
// accepted point replaces all five fields and writes all five keys. A refused one must leave the
// seeded values whole, which ExpectPreviousPointKept checks.
class ResumePointTest : public LifecycleScene {
 protected:
  // Runs before each test, after the scene is built. The values differ from those the tests offer,
  // so a partly applied point shows up. Assigning the fields writes nothing to the store, which
  // lets the tests use a missing key as proof that nothing was saved.
  ResumePointTest() {
    Modules::indexTypeTerrain = 3;
    Modules::indexRunTerrain = 9;
    Modules::pointRunTerrain = 7.25f;
    Modules::pointHeroTerrain = 2.5f;
    Modules::listCodeTerrain = "OLD";
  }
  static void ExpectPreviousPointKept() {
    EXPECT_EQ(Modules::indexTypeTerrain, 3);
    EXPECT_EQ(Modules::indexRunTerrain, 9);
    EXPECT_EQ(Modules::pointRunTerrain, 7.25f);
    EXPECT_EQ(Modules::pointHeroTerrain, 2.5f);
    EXPECT_EQ(Modules::listCodeTerrain, "OLD");
  }
  static constexpr const char* kKeys[] = {"SaveIndexTypeTerrain", "SaveIndexRunTerrain", "SavePointRunTerrain",
                                          "SavePointHeroTerrain", "SaveCodeRunTerrain"};
};

TEST_F(ResumePointTest, StoresTheFiveValuesUnderTheirKeys) {
  // The vector carries the type index, the code index, the run position and the hero position, in
  // that order. The index 3.4 is rounded to 3.
  ASSERT_TRUE(Modules::ApplyResumePoint(platform::Vec4(2.0f, 3.4f, -12.5f, 1.25f), "A00;B01"));
  EXPECT_EQ(Modules::indexTypeTerrain, 2);
  EXPECT_EQ(Modules::indexRunTerrain, 3);
  EXPECT_EQ(Modules::pointRunTerrain, -12.5f);
  EXPECT_EQ(Modules::pointHeroTerrain, 1.25f);
  EXPECT_EQ(Modules::listCodeTerrain, "A00;B01");
  EXPECT_EQ(Stored("SaveIndexTypeTerrain"), "2");
  EXPECT_EQ(Stored("SaveIndexRunTerrain"), "3");
  // Positions are stored as whole thousandths, so -12.5 becomes -12500 and 1.25 becomes 1250,
  // while the two indexes are stored unscaled.
  EXPECT_EQ(Stored("SavePointRunTerrain"), "-12500");
  EXPECT_EQ(Stored("SavePointHeroTerrain"), "1250");
  EXPECT_EQ(Stored("SaveCodeRunTerrain"), "A00;B01");
}

TEST_F(ResumePointTest, IndexIsRoundedBeforeTheSignIsLookedAt) {
  struct Case {
    float index;
    bool stored;
    int rounded;
  };
  // Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4 and -0.5 gives 0, which is still
  // accepted. -0.6 becomes -1 and is refused. The last column is not used for refused rows.
  const Case cases[] = {
      {2.5f, true, 2},   {3.5f, true, 4},  {0.0f, true, 0},  {-0.4f, true, 0},
      {-0.5f, true, 0},  {-0.6f, false, 0}, {-1.0f, false, 0},
  };
  for (const Case& c : cases) {
    // Seeded again for each row; otherwise a refused row would be compared with the index left by
    // an accepted one.
    Modules::indexRunTerrain = 9;
    EXPECT_EQ(Modules::ApplyResumePoint(platform::Vec4(1.0f, c.index, 0.0f, 0.0f), ""), c.stored) << c.index;
    EXPECT_EQ(Modules::indexRunTerrain, c.stored ? c.rounded : 9) << c.index;
  }
}

TEST_F(ResumePointTest, NegativeIndexKeepsThePreviousPointAndStoresNothing) {
  EXPECT_FALSE(Modules::ApplyResumePoint(platform::Vec4(1.0f, -1.0f, 5.0f, 5.0f), "X"));
  ExpectPreviousPointKept();
  for (const char* key : kKeys) EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST_F(ResumePointTest, NumbersOutsideTheIntRangeOrNotFiniteAreRefused) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  // The rows put a bad number into each of the four components. 3.0e9 is above the largest int,
  // 2147483647, and converting such a float to int is undefined in C++, so the range must be
  // tested before the conversion. Rows with valid indexes but a bad position also check that
  // nothing is assigned until all four numbers have passed.
  const platform::Vec4 points[] = {
      {0.0f, nan, 0.0f, 0.0f}, {0.0f, 3.0e9f, 0.0f, 0.0f}, {0.0f, inf, 0.0f, 0.0f},
      {nan, 1.0f, 0.0f, 0.0f}, {-3.0e9f, 1.0f, 0.0f, 0.0f}, {0.0f, 1.0f, inf, 0.0f}, {0.0f, 1.0f, 0.0f, nan},
  };
  for (const platform::Vec4& point : points) {
    EXPECT_FALSE(Modules::ApplyResumePoint(point, "X")) << point.x << " " << point.y << " " << point.z << " " << point.w;
    ExpectPreviousPointKept();
  }
  for (const char* key : kKeys) EXPECT_FALSE(store->HasKey(key)) << key;
}

TEST_F(ResumePointTest, SchedulerOutsideANormalSceneGivesTheTrackStart) {
  // Scene 5 is not in the list of normal scenes, so the point becomes zero, but the code list
  // still comes from the scheduler. Index 0 is not negative, so this start point is stored like
  // any other.
  terrain->indexScenesNow = 5;
  terrain->listIndexScenesNormal = {0, 1};
  terrain->listCodeTerrain = "C02;C03";
  Modules::UpdateIndexRunTerrain();
  EXPECT_EQ(Modules::indexTypeTerrain, 0);
  EXPECT_EQ(Modules::indexRunTerrain, 0);
  EXPECT_EQ(Modules::pointRunTerrain, 0.0f);
  EXPECT_EQ(Modules::pointHeroTerrain, 0.0f);
  EXPECT_EQ(Modules::listCodeTerrain, "C02;C03");
  for (const char* key : kKeys) EXPECT_TRUE(store->HasKey(key)) << key;
}

TEST_F(ResumePointTest, SchedulerWithoutAResumePointKeepsThePreviousOne) {
  // Scene 1 is in the normal list, so the zero point of the test above does not apply and the
  // shown segments decide.
  terrain->indexScenesNow = 1;
  terrain->listIndexScenesNormal = {0, 1};
  // The first shown segment cannot begin a resumed track and no earlier one exists to go back to.
  Modules::gameGuide = "NO";
  terrain->runCodeTerrain = terrain->maxShowTerrainFront;
  for (const char* name : {"First", "Second"}) {
    auto* segment = GameObject::Create(name)->AddComponent<TerrainInformation>();
    segment->supportMenu = false;
    terrain->listShowTerrain.emplace_back(segment);
  }
  Modules::UpdateIndexRunTerrain();
  ExpectPreviousPointKept();
}

TEST_F(ResumePointTest, MainCameraWithoutSchedulerIsAContentError) {
  GameObject::DestroyImmediate(terrain->gameObject());
  EXPECT_THROW(Modules::UpdateIndexRunTerrain(), platform::ContentError);
  // First the scheduler's object is gone altogether; now an object with the camera's name exists
  // but carries no scheduler. Finding the camera is therefore not enough, and both cases must
  // throw without touching the previous point.
  Child(mainPage, "MainCamera");
  EXPECT_THROW(Modules::UpdateIndexRunTerrain(), platform::ContentError);
  ExpectPreviousPointKept();
}

}  // namespace
}  // namespace lifecycle_test
