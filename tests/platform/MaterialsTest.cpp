// Named material values: colours and float properties that game code changes and the renderer reads.
#include <gtest/gtest.h>

#include "platform/Materials.h"

namespace {

using platform::Materials;
using platform::Vec4;

TEST(Materials, UnknownMaterialsReadAsWhiteWithoutProperties) {
  Materials materials;
  EXPECT_EQ(materials.GetColor("Sky"), Vec4(1.0f));
  // With nothing stored, the caller's own fallback comes back.
  EXPECT_FLOAT_EQ(materials.GetFloat("Sky", Materials::kRotation, -1.0f), -1.0f);
  EXPECT_EQ(materials.Find("Sky"), nullptr);  // reading creates nothing
}

TEST(Materials, PropertiesAreKeptPerMaterialAndOverwritten) {
  Materials materials;
  materials.SetFloat("Sky", Materials::kRotation, 10.0f);
  materials.SetFloat("Sky", Materials::kRotation, 25.0f);
  materials.SetFloat("Sky", "_Exposure", 2.0f);
  materials.SetFloat("City", Materials::kRotation, 5.0f);
  EXPECT_FLOAT_EQ(materials.GetFloat("Sky", Materials::kRotation), 25.0f);
  EXPECT_FLOAT_EQ(materials.GetFloat("Sky", "_Exposure"), 2.0f);
  EXPECT_FLOAT_EQ(materials.GetFloat("City", Materials::kRotation), 5.0f);
  // Three writes to "Sky" leave two entries, because the second rotation took the place of the
  // first.
  EXPECT_EQ(materials.Find("Sky")->floats.size(), 2u);
}

// The default white is opaque, so a stored alpha of 0.25 shows that all four components are kept;
// a material never written still reads as the default.
TEST(Materials, ColoursKeepTheirAlpha) {
  Materials materials;
  materials.SetColor("FakeCity", Vec4(1.0f, 1.0f, 1.0f, 0.25f));
  EXPECT_EQ(materials.GetColor("FakeCity"), Vec4(1.0f, 1.0f, 1.0f, 0.25f));
  EXPECT_EQ(materials.GetColor("Other"), Vec4(1.0f));
}

}  // namespace
