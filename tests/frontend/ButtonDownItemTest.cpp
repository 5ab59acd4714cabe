// Expandable list rows: opening and closing over their steps, and at most one open row.
#include <gtest/gtest.h>

#include "ui/frontend/ButtonDownItem.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LayoutElement.h"
#include "platform/Time.h"

namespace {

using namespace platform;

class ButtonDownItemTest : public ::testing::Test {
 protected:
  // A row as the lists lay it out: row (layout element) / "AllElements" / "ButDown" (the button).
  ButtonDownItem* AddRow(const char* name) {
    GameObject* row = GameObject::Create(name, list);
    row->AddComponent<LayoutElement>()->preferredHeight = 80.0f;
    GameObject* elements = GameObject::Create("AllElements", row);
    GameObject* button = GameObject::Create("ButDown", elements);
    // The button is off while the component is added, so listItems is set before activation runs
    // its start-up code.
    button->SetActive(false);
    auto* item = button->AddComponent<ButtonDownItem>();
    item->listItems = list;
    button->SetActive(true);
    return item;
  }
  // The tests never assign layoutEdit: the component finds the layout element of its row by
  // itself.
  float Height(const ButtonDownItem* item) const { return item->layoutEdit->preferredHeight; }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(Clock::kFixedDeltaTime);
  }

  Engine engine;
  GameObject* list = GameObject::Create("List");
};

// The row grows from 80 to twice that in ten steps of 8, so it is at 120 after five. statusOpen
// changes only when the movement has finished. The click at halfway is dropped, not queued, or the
// row would not rest at 160.
TEST_F(ButtonDownItemTest, ARowOpensAndClosesOverItsSteps) {
  ButtonDownItem* row = AddRow("Row");
  EXPECT_FLOAT_EQ(row->stepRun, 8.0f);
  row->ButtonClick();
  Steps(5);
  EXPECT_FLOAT_EQ(Height(row), 120.0f) << "halfway";
  EXPECT_FALSE(row->statusOpen);
  row->ButtonClick();  // ignored while it runs
  Steps(5);
  EXPECT_FLOAT_EQ(Height(row), 160.0f);
  EXPECT_TRUE(row->statusOpen);
  row->ButtonClick();
  Steps(10);
  EXPECT_FLOAT_EQ(Height(row), 80.0f);
  EXPECT_FALSE(row->statusOpen);
}

// Both rows hang under the same list, which is how the second finds the open one. They move during
// the same ten steps, one opening while the other closes.
TEST_F(ButtonDownItemTest, OpeningARowClosesTheOpenOne) {
  ButtonDownItem* first = AddRow("First");
  ButtonDownItem* second = AddRow("Second");
  first->ButtonDown();
  Steps(10);
  ASSERT_TRUE(first->statusOpen);
  second->ButtonDown();
  Steps(10);
  EXPECT_TRUE(second->statusOpen);
  EXPECT_FALSE(first->statusOpen);
  EXPECT_FLOAT_EQ(Height(first), 80.0f);
}

}  // namespace
