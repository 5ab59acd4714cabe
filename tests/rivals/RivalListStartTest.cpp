// Every run reset starts the rival list afresh.
#include <gtest/gtest.h>

#include "state/Modules.h"
#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "world/rivals/LoadListEnemy.h"

namespace {

// Puts leftovers of an earlier run into the static rival lists and the post flag, then checks that
// one CallStart clears them all.
class RivalListStartTest : public ModulesFixture {
 protected:
  platform::Engine engine;
};

TEST_F(RivalListStartTest, CallStartEmptiesTheThreeListsAndForgetsThePost) {
  auto* rivals = platform::GameObject::Create("ListResources")->AddComponent<LoadListEnemy>();
  rivals->statusPost = true;
  // Each list gets two entries, so finding it empty afterwards proves that CallStart cleared it.
  Modules::fbNameEnemy = {"Ann", "Bo"};
  Modules::fbAvatarEnemy = {"Null", "http://a"};
  Modules::fbHighScore = {700.0f, 500.0f};
  rivals->CallStart();
  EXPECT_FALSE(rivals->statusPost);
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
  EXPECT_TRUE(Modules::fbAvatarEnemy.empty());
  EXPECT_TRUE(Modules::fbHighScore.empty());
}

}  // namespace
