// Anchors, pivots and sizes of UI rectangles, resolved through parents up to the canvas.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

// Compares field by field with a small tolerance, since the rectangles come out of float
// arithmetic on anchors and scales.
void ExpectRect(const UiRect& actual, const UiRect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// Members are built in order, so the engine exists before MakeCanvas creates an object. The canvas
// is 480 x 800 with its origin at the bottom left, which the expected numbers below rely on.
class RectTransformTest : public testing::Test {
 protected:
  Engine engine;
  GameObject* canvas = MakeCanvas();
};

// The first five values are set on an element directly under the canvas; world is the rectangle
// expected from them, as x, y, width and height.
struct AnchorCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  UiRect world;
};

TEST_F(RectTransformTest, AnchorsPivotAndSizeGiveTheCanvasRect) {
  // The size is the span between the anchors plus sizeDelta, and the pivot is placed at the
  // anchors plus anchoredPosition. For "centred" the pivot is at (240, 400), less half of 100 x
  // 50, which gives (190, 375). For "partial stretch" the anchors are at x = 120 and 360, so the
  // width is 240 + 10 = 250 and the left edge 120 + 4 = 124.
  const AnchorCase cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {190, 375, 100, 50}},
      {"moved", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, -20}, {100, 50}, {200, 355, 100, 50}},
      {"corner pivot", {0, 0}, {0, 0}, {0, 0}, {5, 6}, {100, 50}, {5, 6, 100, 50}},
      {"top right pivot", {1, 1}, {1, 1}, {1, 1}, {0, 0}, {100, 50}, {380, 750, 100, 50}},
      {"full stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {0, 0, 480, 800}},
      {"stretch inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -40}, {10, 20, 460, 760}},
      // A top bar: stretched across, 100 high, hanging from the top edge.
      {"top bar", {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 100}, {0, 700, 480, 100}},
      // Stretched between 25% and 75% of the width; pivot on the left edge moves with anchoredPosition.
      {"partial stretch", {0.25f, 0}, {0.75f, 0}, {0, 0}, {4, 0}, {10, 30}, {124, 0, 250, 30}},
  };
  for (const AnchorCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto* rt = GameObject::Create(c.name, canvas)->AddComponent<RectTransform>();
    rt->anchorMin = c.anchorMin;
    rt->anchorMax = c.anchorMax;
    rt->pivot = c.pivot;
    rt->anchoredPosition = c.anchoredPosition;
    rt->sizeDelta = c.sizeDelta;
    ExpectRect(rt->WorldRect(), c.world);
    // The local rect is the same rectangle relative to the pivot.
    const UiRect local = rt->rect();
    // The pivot is the local origin, so a centred 100 x 50 element starts at (-50, -25).
    EXPECT_NEAR(local.x, -c.pivot.x * c.world.width, 1e-3f);
    EXPECT_NEAR(local.y, -c.pivot.y * c.world.height, 1e-3f);
  }
}

TEST_F(RectTransformTest, NestedElementsResolveThroughEveryParent) {
  // A panel stretched with a 20 px inset, a header across its top, a badge in the header's
  // right end.
  auto* panel = GameObject::Create("Panel", canvas)->AddComponent<RectTransform>();
  panel->Stretch(20.0f);
  auto* header = GameObject::Create("Header", panel->gameObject())->AddComponent<RectTransform>();
  header->anchorMin = {0, 1};
  header->anchorMax = {1, 1};
  header->pivot = {0.5f, 1};
  header->sizeDelta = {0, 60};
  auto* badge = GameObject::Create("Badge", header->gameObject())->AddComponent<RectTransform>();
  badge->Place({1, 0.5f}, {40, 40}, {-30, 0});

  // The panel's top is at 20 + 760 = 780, and the header hangs 60 down from it, to y = 720. The
  // badge's centre is 30 left of the header's right edge at x = 460 and level with its middle at y
  // = 750.
  ExpectRect(panel->WorldRect(), {20, 20, 440, 760});
  ExpectRect(header->WorldRect(), {20, 720, 440, 60});
  ExpectRect(badge->WorldRect(), {460 - 30 - 20, 730, 40, 40});

  // Resizing the parent moves the stretched and anchored children with it.
  panel->Stretch(40.0f);
  // Only the panel was changed. Its right edge is now at x = 440 and its top at 760, so the
  // header's middle is at 730 and the badge starts 20 below that.
  ExpectRect(badge->WorldRect(), {440 - 30 - 20, 710, 40, 40});
}

// The pivot is set first, so Stretch has to allow for a corner pivot to leave the same 10 px on
// every side.
TEST_F(RectTransformTest, InsetStretchHoldsWhateverThePivot) {
  auto* rt = GameObject::Create("Panel", canvas)->AddComponent<RectTransform>();
  rt->pivot = {0.0f, 1.0f};
  rt->Stretch(10.0f);
  ExpectRect(rt->WorldRect(), {10, 10, 460, 780});
}

// The parent's 200 x 100 becomes 100 x 200 about its centre at (240, 400). Its top-right corner is
// then at (290, 500), where the child is centred, and the child's 20 x 10 becomes 10 x 20 by the
// same scale.
TEST_F(RectTransformTest, ScaleShrinksAboutThePivotAndCarriesToChildren) {
  auto* parent = MakeRect(canvas, "Parent", {240, 400}, {200, 100});
  parent->transform().localScale = Vec3(0.5f, 2.0f, 1.0f);
  ExpectRect(parent->WorldRect(), {190, 300, 100, 200});
  auto* child = MakeRect(parent->gameObject(), "Child", {200, 100}, {20, 10});  // at the top-right corner
  ExpectRect(child->WorldRect(), {285, 490, 10, 20});
}

// The size comes from referenceResolution, not from the rectangle's own fields, and children
// stretch to it.
TEST_F(RectTransformTest, RootCanvasFillsItsReferenceSize) {
  GameObject* wide = GameObject::Create("Wide");
  wide->AddComponent<Canvas>()->referenceResolution = {1000, 500};
  auto* root = wide->AddComponent<RectTransform>();
  root->sizeDelta = {3, 3};  // ignored: the canvas drives its own rectangle
  ExpectRect(root->WorldRect(), {0, 0, 1000, 500});
  auto* child = GameObject::Create("Child", wide)->AddComponent<RectTransform>();
  child->Stretch();
  ExpectRect(child->WorldRect(), {0, 0, 1000, 500});

  // Without a canvas at all the parent is the default 480 x 800 canvas.
  auto* loose = GameObject::Create("Loose")->AddComponent<RectTransform>();
  loose->Stretch();
  ExpectRect(loose->WorldRect(), {0, 0, 480, 800});
}

// Group has no RectTransform, so Child resolves against Panel. Measured against the canvas it
// would be 480 x 800 instead.
TEST_F(RectTransformTest, PlainObjectsBetweenRectanglesAreSkipped) {
  auto* panel = MakeRect(canvas, "Panel", {100, 100}, {200, 200});
  GameObject* group = GameObject::Create("Group", panel->gameObject());
  auto* child = GameObject::Create("Child", group)->AddComponent<RectTransform>();
  child->Stretch();
  ExpectRect(child->WorldRect(), {0, 0, 200, 200});
  EXPECT_EQ(child->parentRect(), panel);
}

// The row is anchored across the full 480, so a width of 300 needs a sizeDelta of 300 - 480 =
// -180. Vertically the anchors coincide and 120 is used as it is. The pivot stays at the top
// centre, so the row starts at x = 240 - 150 = 90 and y = 800 - 120 = 680.
TEST_F(RectTransformTest, SetSizeWithCurrentAnchorsKeepsAnchorsAndPivot) {
  auto* row = GameObject::Create("Row", canvas)->AddComponent<RectTransform>();
  row->anchorMin = {0, 1};
  row->anchorMax = {1, 1};
  row->pivot = {0.5f, 1};
  row->SetSizeWithCurrentAnchors(UiAxis::vertical, 120);
  row->SetSizeWithCurrentAnchors(UiAxis::horizontal, 300);
  ExpectRect(row->WorldRect(), {90, 680, 300, 120});
  EXPECT_EQ(row->anchorMin, Vec2(0, 1));
  EXPECT_EQ(row->anchorMax, Vec2(1, 1));
}

TEST_F(RectTransformTest, FrameMapsCanvasPointsToLocalOnes) {
  auto* rt = MakeRect(canvas, "Box", {100, 200}, {50, 50});
  rt->transform().localScale = Vec3(2.0f);
  const UiFrame frame = rt->WorldFrame();
  // The offset from the pivot is divided by the scale: (110 - 100) / 2 = 5 and (180 - 200) / 2 =
  // -10.
  EXPECT_EQ(frame.ToLocal(Vec2(110, 180)), Vec2(5, -10));
  // Scaled by 2, the box reaches 50 from its centre, so it covers x = 50 to 150 and y = 150 to
  // 250. The two points lie just inside a corner and just beyond the right edge.
  EXPECT_TRUE(rt->ContainsPoint({149, 249}));
  EXPECT_FALSE(rt->ContainsPoint({151, 200}));
}

}  // namespace
