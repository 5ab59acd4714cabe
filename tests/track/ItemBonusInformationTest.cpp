// The data-only members of the pickup family: a mystery-box prize's description and the magnet
// kinds, at their defaults and through a copy of their template.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "world/track/ItemBonusInformation.h"
#include "world/track/MagnetController.h"
#include "world/track/TypeMagnet.h"

namespace {

using platform::GameObject;

// Pins the defaults of two data components and the magnet kinds, and shows that instantiating a
// template carries changed values into the copy.
TEST(ItemBonusInformationTest, DefaultsAndCopiesOfAPrizeTemplate) {
  platform::Engine engine;
  GameObject* prize = GameObject::CreateTemplate("Prize");
  auto* info = prize->AddComponent<ItemBonusInformation>();
  EXPECT_EQ(info->codeItem, 0);
  EXPECT_EQ(info->indexInfo, 0);
  EXPECT_EQ(info->valueItem, platform::Vec2(0.0f));
  // None of the new values equals its default, so a copy that was merely constructed afresh would
  // fail below.
  info->codeItem = 3;
  info->indexInfo = 5;
  info->valueItem = platform::Vec2(1.0f, 3.0f);
  const auto* copy = GameObject::Instantiate(*prize)->GetComponent<ItemBonusInformation>();
  // A fatal check, because the lines after it dereference the copy.
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->codeItem, 3);
  EXPECT_EQ(copy->indexInfo, 5);
  EXPECT_EQ(copy->valueItem, platform::Vec2(1.0f, 3.0f));
}

TEST(ItemBonusInformationTest, MagnetKindsAndDefaultsOfThePuller) {
  // The numbers are pinned as well as the names: inserting or reordering a kind would still
  // compile in code that uses the names, but fails here.
  EXPECT_EQ(static_cast<int>(TypeMagnet::magnet), 0);
  EXPECT_EQ(static_cast<int>(TypeMagnet::sneaker), 1);
  EXPECT_EQ(static_cast<int>(TypeMagnet::hoverboard), 2);
  platform::Engine engine;
  GameObject* model = GameObject::CreateTemplate("Shoe");
  auto* magnet = model->AddComponent<MagnetController>();
  EXPECT_EQ(magnet->radiusMagnet, 10.0f);
  EXPECT_EQ(magnet->speedMove, 0.1f);
  EXPECT_EQ(magnet->radiusEnd, 0.1f);
  EXPECT_EQ(magnet->typeMagnet, TypeMagnet::magnet);
  EXPECT_EQ(magnet->oldTime, 0.0f);
  // Both changed fields differ from the defaults checked above, so the copy can only have them
  // from the template.
  magnet->typeMagnet = TypeMagnet::sneaker;
  magnet->radiusMagnet = 4.0f;
  const auto* copy = GameObject::Instantiate(*model)->GetComponent<MagnetController>();
  EXPECT_EQ(copy->typeMagnet, TypeMagnet::sneaker);
  EXPECT_EQ(copy->radiusMagnet, 4.0f);
}

}  // namespace
