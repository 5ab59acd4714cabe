// Vertical layout: rows placed top to bottom by their layout sizes, content sized to fit.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/LayoutElement.h"
#include "platform/ScrollView.h"
#include "platform/VerticalLayoutGroup.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

class VerticalLayoutGroupTest : public testing::Test {
 protected:
  Engine engine;
  GameObject* canvas = MakeCanvas();
  RectTransform* list = MakeRect(canvas, "List", {240, 400}, {300, 400});  // x 90..390, y 200..600
  VerticalLayoutGroup* group = list->gameObject()->AddComponent<VerticalLayoutGroup>();

  RectTransform* AddRow(const char* name, float preferredHeight, float flexible = -1.0f, float minHeight = -1.0f) {
    auto* rt = MakeRect(list->gameObject(), name, {0, 0}, {50, 10});
    auto* element = rt->gameObject()->AddComponent<LayoutElement>();
    element->preferredHeight = preferredHeight;
    element->flexibleHeight = flexible;
    element->minHeight = minHeight;
    return rt;
  }
};

void ExpectSpan(const RectTransform* rt, float bottom, float top) {
  const UiRect r = rt->WorldRect();
  EXPECT_NEAR(r.y, bottom, 1e-3f) << rt->gameObject()->name();
  EXPECT_NEAR(r.y + r.height, top, 1e-3f) << rt->gameObject()->name();
}

TEST_F(VerticalLayoutGroupTest, RowsStackFromTheTopWithPaddingAndSpacing) {
  group->padding = {10, 20, 15, 5};
  group->spacing = 4;
  RectTransform* a = AddRow("A", 50);
  RectTransform* b = AddRow("B", 80);
  b->pivot = {0, 0};  // pivots do not change where rows go
  RectTransform* hidden = AddRow("Hidden", 500);
  hidden->gameObject()->SetActive(false);
  RectTransform* loose = AddRow("Loose", 500);
  loose->gameObject()->GetComponent<LayoutElement>()->ignoreLayout = true;
  RectTransform* c = AddRow("C", 30);
  group->Rebuild();

  ExpectSpan(a, 600 - 15 - 50, 600 - 15);
  ExpectSpan(b, 535 - 4 - 80, 535 - 4);
  ExpectSpan(c, 451 - 4 - 30, 451 - 4);
  for (RectTransform* row : {a, b, c}) {
    EXPECT_NEAR(row->WorldRect().x, 100, 1e-3f);
    EXPECT_NEAR(row->WorldRect().width, 270, 1e-3f);
  }
  EXPECT_EQ(loose->WorldRect(), UiRect({65, 195, 50, 10}));  // left where it was, on the corner
  EXPECT_FLOAT_EQ(group->PreferredHeight(), 15 + 50 + 4 + 80 + 4 + 30 + 5);
}

TEST_F(VerticalLayoutGroupTest, FittingSizesTheGroupToItsRows) {
  list->anchorMin = list->anchorMax = {0.5f, 1};
  list->pivot = {0.5f, 1};
  list->anchoredPosition = {0, -100};
  group->fitContentHeight = true;
  group->padding.top = 10;
  group->spacing = 5;
  AddRow("A", 40);
  RectTransform* b = AddRow("B", 60);
  engine.Frame(1.0f / 60.0f);  // rebuilt in LateUpdate
  EXPECT_NEAR(list->WorldRect().height, 10 + 40 + 5 + 60, 1e-3f);
  EXPECT_NEAR(list->WorldRect().max().y, 700, 1e-3f);  // the top stays put
  ExpectSpan(b, 700 - 115, 700 - 55);

  RectTransform* c = AddRow("C", 25);
  engine.Frame(1.0f / 60.0f);
  EXPECT_NEAR(list->WorldRect().height, 145, 1e-3f);
  ExpectSpan(c, 555, 580);
}

TEST_F(VerticalLayoutGroupTest, LeftoverSpaceGoesToFlexibleRows) {
  RectTransform* header = AddRow("Header", 100);
  RectTransform* body = AddRow("Body", 100, 3);
  RectTransform* footer = AddRow("Footer", 100, 1);
  group->Rebuild();
  ExpectSpan(header, 500, 600);
  ExpectSpan(body, 500 - 175, 500);    // 100 + 3/4 of 100
  ExpectSpan(footer, 200, 325);        // 100 + 1/4 of 100
}

TEST_F(VerticalLayoutGroupTest, ShortSpaceShrinksRowsTowardsTheirMinimum) {
  list->sizeDelta.y = 300;  // y 250..550
  RectTransform* a = AddRow("A", 200, -1, 100);
  RectTransform* b = AddRow("B", 200, -1, 100);
  RectTransform* fixed = AddRow("Fixed", 50);  // no minimum: keeps its height
  group->Rebuild();
  // Preferred 450, minimum 250, available 300: a quarter of the way from minimum to preferred.
  ExpectSpan(a, 550 - 125, 550);
  ExpectSpan(b, 300, 425);
  ExpectSpan(fixed, 250, 300);
}

TEST_F(VerticalLayoutGroupTest, ChildrenMayKeepTheirOwnSizes) {
  group->childControlWidth = false;
  group->childControlHeight = false;
  group->childAlignment = UiAnchor::lowerCenter;
  RectTransform* a = MakeRect(list->gameObject(), "A", {0, 0}, {100, 40});
  RectTransform* b = MakeRect(list->gameObject(), "B", {0, 0}, {60, 20});
  group->Rebuild();
  // Centred across, stacked down to the bottom edge.
  EXPECT_EQ(a->WorldRect(), UiRect({190, 220, 100, 40}));
  EXPECT_EQ(b->WorldRect(), UiRect({210, 200, 60, 20}));
}

TEST_F(VerticalLayoutGroupTest, NestedGroupsReportTheirPreferredHeight) {
  RectTransform* section = MakeRect(list->gameObject(), "Section", {0, 0}, {10, 10});
  auto* inner = section->gameObject()->AddComponent<VerticalLayoutGroup>();
  inner->padding.bottom = 10;
  for (const char* name : {"X", "Y"}) {
    auto* row = MakeRect(section->gameObject(), name, {0, 0}, {10, 10});
    row->gameObject()->AddComponent<LayoutElement>()->preferredHeight = 30;
  }
  RectTransform* after = AddRow("After", 20);
  group->Rebuild();
  ExpectSpan(section, 530, 600);
  ExpectSpan(after, 510, 530);
}

TEST_F(VerticalLayoutGroupTest, AScrollListOfRowsScrollsToItsLastRow) {
  // The scroll view's content is the laid-out list, hanging from the top of the view.
  GameObject* view = MakeImage(canvas, "View", {240, 400}, {300, 400})->gameObject();
  auto* scroll = view->AddComponent<ScrollView>();
  list->transform().SetParent(&view->transform(), false);
  list->anchorMin = {0, 1};
  list->anchorMax = {1, 1};
  list->pivot = {0.5f, 1};
  list->sizeDelta = {0, 0};
  list->anchoredPosition = {0, 0};
  group->fitContentHeight = true;
  group->spacing = 10;
  RectTransform* last = nullptr;
  for (int i = 0; i < 20; ++i) last = AddRow("Row", 80);
  scroll->content = list;
  scroll->horizontal = false;
  engine.Frame(1.0f / 60.0f);
  EXPECT_NEAR(list->WorldRect().height, 20 * 80 + 19 * 10, 1e-3f);
  scroll->SetVerticalNormalizedPosition(0.0f);
  ExpectSpan(last, 200, 280);
  engine.Frame(1.0f / 60.0f);  // in bounds: it stays
  ExpectSpan(last, 200, 280);
}

}  // namespace
