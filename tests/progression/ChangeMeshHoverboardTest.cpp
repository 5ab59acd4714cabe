// The board-mesh swap: each time it is switched on, its parent takes the mesh and material of the
// selected board's entry; a selection no entry carries changes nothing.
#include <gtest/gtest.h>

#include <memory>

#include "core/ModulesFixture.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "state/Modules.h"
#include "ui/progression/ChangeMeshHoverboard.h"

namespace {

using platform::GameObject;

// Each test starts from a board showing the original mesh and material, with the swap as its
// inactive child, and then drives it through Modules::codeSkisUse and SetActive.
class ChangeMeshHoverboardTest : public ModulesFixture {
 protected:
  ChangeMeshHoverboardTest() {
    board = GameObject::Create("Hoverboard");
    renderer = board->AddComponent<platform::MeshRenderer>();
    renderer->mesh = original;
    renderer->material = "Original";
    swap = GameObject::Create("Swap", board);
    // Switched off before the component is added, so the first activation comes from the test
    // itself, after the list and the selection are in place.
    swap->SetActive(false);
    auto* change = swap->AddComponent<ChangeMeshHoverboard>();
    // Code 002 appears twice on purpose: a search that kept the last match would show third
    // instead of second.
    change->listHoverboard = {{"001", first, "First"}, {"002", second, "Second"}, {"002", third, "Third"}};
  }
  // Declared ahead of the other members, so it exists before the constructor body creates objects
  // and is destroyed after them.
  platform::Engine engine;
  platform::MeshRef original = std::make_shared<platform::Mesh>();
  platform::MeshRef first = std::make_shared<platform::Mesh>();
  platform::MeshRef second = std::make_shared<platform::Mesh>();
  platform::MeshRef third = std::make_shared<platform::Mesh>();
  GameObject* board = nullptr;
  GameObject* swap = nullptr;
  platform::MeshRenderer* renderer = nullptr;
};

TEST_F(ChangeMeshHoverboardTest, EachActivationShowsTheFirstEntryOfTheSelectedBoard) {
  Modules::codeSkisUse = "002";
  swap->SetActive(true);
  EXPECT_EQ(renderer->mesh, second);
  EXPECT_EQ(renderer->material, "Second");
  // Switching off first makes the next SetActive(true) a real change of state, which is what
  // triggers another lookup.
  swap->SetActive(false);
  Modules::codeSkisUse = "001";
  swap->SetActive(true);
  EXPECT_EQ(renderer->mesh, first);
  EXPECT_EQ(renderer->material, "First");
}

TEST_F(ChangeMeshHoverboardTest, ASelectionWithoutAnEntryLeavesTheBoardAsItWas) {
  Modules::codeSkisUse = "777";
  swap->SetActive(true);
  EXPECT_EQ(renderer->mesh, original);
  EXPECT_EQ(renderer->material, "Original");
}

}  // namespace
