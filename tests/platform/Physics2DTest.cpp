// 2-D bodies: the HUD's column of panels falling onto each other, body lifetime with the
// components, copies, and the world's absence.
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Physics2D.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kRestTolerance = 1.0f;  // px: Box2D lets resting shapes settle by a hair

// The members are built in the order they are declared, and each needs the ones before it: the
// world must be in the engine and the column must exist before MakeFloor runs. Moving a
// declaration can break the whole fixture.
class Physics2DTest : public testing::Test {
 protected:
  Engine engine;
  Physics2DWorld& physics = engine.AddSystem<Physics2DWorld>();
  GameObject* canvas = MakeCanvas();
  // A column 100 px wide over x 190..290 whose floor's top is at y 100 (the column's bottom).
  RectTransform* column = MakeRect(canvas, "Column", {240, 300}, {100, 400});
  BoxCollider2D* floor = MakeFloor();

  BoxCollider2D* MakeFloor() {
    auto* rt = GameObject::Create("Floor", column->gameObject())->AddComponent<RectTransform>();
    // Anchored at the middle of the column's bottom edge. The centre lies 10 px below it and the
    // floor is 20 px high, so its top meets the edge and heights count from there.
    rt->Place({0.5f, 0.0f}, {100, 20}, {0, -10});
    auto* collider = rt->gameObject()->AddComponent<BoxCollider2D>();
    collider->FitToRect();
    return collider;
  }
  // A 100 x 60 panel whose centre is `height` above the column's bottom, pushed downwards.
  Rigidbody2D* MakePanel(const char* name, float height) {
    auto* rt = GameObject::Create(name, column->gameObject())->AddComponent<RectTransform>();
    rt->Place({0.5f, 0.0f}, {100, 60}, {0, height});
    // Settings before the components go live, as content would set them.
    GameObject* object = rt->gameObject();
    object->SetActive(false);
    auto* body = object->AddComponent<Rigidbody2D>();
    // Keeps the panels upright, so that their heights when stacked are whole sums of their sizes.
    body->fixedRotation = true;
    // Gravity is off by default here; the constant force below does the pulling.
    body->gravityScale = 0.0f;
    body->constantForce = {0, -2000};
    object->AddComponent<BoxCollider2D>()->FitToRect();
    object->SetActive(true);
    return body;
  }
  // Height of the panel's centre above the column's bottom, read from the rectangle and so
  // including what the simulation writes back.
  static float Height(const Rigidbody2D* panel) {
    return panel->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y;
  }
  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) engine.Frame(kFrame);
  }
};

TEST_F(Physics2DTest, PanelsAboveAClosedOneDropOntoThePanelBelow) {
  // The panels start apart: 60 px high with centres 70 px from each other, they leave gaps of 10
  // px, the lowest also above the floor.
  Rigidbody2D* bottom = MakePanel("Bottom", 40);
  Rigidbody2D* middle = MakePanel("Middle", 110);
  Rigidbody2D* top = MakePanel("Top", 180);
  RunFrames(120);
  // A panel rests with its centre half its height up, at 30; each one above adds a full 60, giving
  // 90 and 150.
  EXPECT_NEAR(Height(bottom), 30, kRestTolerance);
  EXPECT_NEAR(Height(middle), 90, kRestTolerance);
  EXPECT_NEAR(Height(top), 150, kRestTolerance);

  GameObject::Destroy(bottom->gameObject());
  RunFrames(180);
  // With the lowest gone, both move down by one panel height, from 90 and 150 to 30 and 90.
  EXPECT_NEAR(Height(middle), 30, kRestTolerance);
  EXPECT_NEAR(Height(top), 90, kRestTolerance);
  for (Rigidbody2D* panel : {middle, top}) {
    EXPECT_NEAR(glm::length(panel->velocity()), 0.0f, 1.0f);
    EXPECT_NEAR(panel->gameObject()->GetComponent<RectTransform>()->anchoredPosition.x, 0.0f, 0.1f);
  }
  // Top rests on middle: their facing edges meet.
  const UiRect upper = top->gameObject()->GetComponent<RectTransform>()->WorldRect();
  const UiRect lower = middle->gameObject()->GetComponent<RectTransform>()->WorldRect();
  // In these rectangles y is the lower edge, so the top of the lower panel is y + height.
  EXPECT_NEAR(upper.y, lower.y + lower.height, 0.5f);
}

TEST_F(Physics2DTest, GravityAloneAlsoStacksPanels) {
  Rigidbody2D* a = MakePanel("A", 50);
  Rigidbody2D* b = MakePanel("B", 300);
  // Changed after the bodies have been created, so this also needs the world to take up new
  // settings of live components.
  for (Rigidbody2D* panel : {a, b}) {
    panel->constantForce = Vec2(0.0f);
    panel->gravityScale = 1.0f;
  }
  RunFrames(240);
  EXPECT_NEAR(Height(a), 30, kRestTolerance);
  EXPECT_NEAR(Height(b), 90, kRestTolerance);
}

TEST_F(Physics2DTest, MovingTheFloorLetsRestingPanelsFallFurther) {
  Rigidbody2D* panel = MakePanel("Panel", 40);
  RunFrames(120);  // long enough to fall asleep on the floor
  ASSERT_NEAR(Height(panel), 30, kRestTolerance);
  // The floor is moved through its rectangle, not through physics. The sleeping panel must be
  // woken by it, or it would hang in the air at 30.
  floor->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y -= 80;
  RunFrames(120);
  // 30 above a floor that is now 80 lower.
  EXPECT_NEAR(Height(panel), -50, kRestTolerance);
}

TEST_F(Physics2DTest, BodiesLiveWhileTheirComponentsAreEnabled) {
  const int base = physics.bodyCount();  // the floor
  EXPECT_EQ(base, 1);
  Rigidbody2D* panel = MakePanel("Panel", 200);
  auto* box = panel->gameObject()->GetComponent<BoxCollider2D>();
  // The rigid body and the box of one object together make one body, not two.
  EXPECT_EQ(physics.bodyCount(), base + 1);
  EXPECT_TRUE(panel->isSimulated());
  EXPECT_TRUE(box->isSimulated());

  // Without its rigid body the collider stands alone as a static body.
  panel->SetEnabled(false);
  EXPECT_FALSE(panel->isSimulated());
  EXPECT_TRUE(box->isSimulated());
  // The count stays the same because the collider's static body takes the place of the shared one.
  EXPECT_EQ(physics.bodyCount(), base + 1);
  const float parked = Height(panel);
  RunFrames(30);
  // Compared exactly: a static body must not write even a tiny change back to the rectangle.
  EXPECT_EQ(Height(panel), parked);
  panel->SetEnabled(true);
  EXPECT_EQ(physics.bodyCount(), base + 1);

  // Deactivated: no body. Moved meanwhile: the body starts from the new place.
  panel->gameObject()->SetActive(false);
  EXPECT_EQ(physics.bodyCount(), base);
  panel->gameObject()->GetComponent<RectTransform>()->anchoredPosition.y = 300;
  panel->gameObject()->SetActive(true);
  // The column's bottom is at world y 100, and the panel was moved to 300 above it.
  EXPECT_NEAR(panel->position().y, 100 + 300, 1e-3f);
  RunFrames(180);
  EXPECT_NEAR(Height(panel), 30, kRestTolerance);

  GameObject::Destroy(box);
  engine.Frame(kFrame);
  // The pointer is only compared, never followed, since the component is destroyed by now.
  EXPECT_FALSE(box == panel->gameObject()->GetComponent<BoxCollider2D>());
  GameObject::Destroy(panel->gameObject());
  engine.Frame(kFrame);
  EXPECT_EQ(physics.bodyCount(), base);
}

TEST_F(Physics2DTest, CopiesCopySettingsAndGetTheirOwnBodies) {
  Rigidbody2D* original = MakePanel("Panel", 300);
  original->mass = 3.0f;
  // Motion is state, not a setting: the copy is expected to start at rest.
  original->SetVelocity({0, -500});
  GameObject* copyObject = GameObject::Instantiate(*original->gameObject(), column->gameObject());
  auto* copy = copyObject->GetComponent<Rigidbody2D>();
  // The floor, the original and the copy.
  EXPECT_EQ(physics.bodyCount(), 3);
  EXPECT_EQ(copy->mass, 3.0f);
  EXPECT_EQ(copy->constantForce, Vec2(0, -2000));
  EXPECT_TRUE(copy->fixedRotation);
  EXPECT_EQ(copy->velocity(), Vec2(0.0f));
  EXPECT_EQ(copyObject->GetComponent<BoxCollider2D>()->size, Vec2(100, 60));
  // Both fall; one comes to rest on the other.
  RunFrames(240);
  // The copy starts in the same place as the original, so which of them ends below is left open;
  // sorting the two heights makes the check hold either way.
  const float low = std::min(Height(original), Height(copy));
  const float high = std::max(Height(original), Height(copy));
  EXPECT_NEAR(low, 30, kRestTolerance);
  EXPECT_NEAR(high, 90, kRestTolerance);
}

TEST_F(Physics2DTest, MassIsTheBodysWhateverItsShape) {
  Rigidbody2D* panel = MakePanel("Heavy", 400);
  panel->constantForce = Vec2(0.0f);
  panel->mass = 2.0f;
  // A much larger box would change the mass if it were derived from the area. From a height of 400
  // it still clears the floor, so no contact disturbs the measurement.
  panel->gameObject()->GetComponent<BoxCollider2D>()->size = {300, 300};
  engine.Frame(Clock::kFixedDeltaTime);  // one step at rest: the new shape and mass apply
  // Removes any speed from the step before, so the velocity read below comes from the one push.
  panel->SetVelocity(Vec2(0.0f));
  panel->AddForce({1000, 0});
  engine.Frame(Clock::kFixedDeltaTime);
  // dv = F dt / m
  EXPECT_NEAR(panel->velocity().x, 1000.0f * Clock::kFixedDeltaTime / 2.0f, 1e-3f);
}

TEST_F(Physics2DTest, KinematicBodiesMoveAtTheirVelocityOnly) {
  Rigidbody2D* lift = MakePanel("Lift", 300);
  lift->bodyType = BodyType2D::kinematicBody;
  // Set so that it could pull, along with the constant force from MakePanel; a kinematic body must
  // ignore both.
  lift->gravityScale = 1.0f;
  lift->SetVelocity({50, 0});
  const float startX = lift->position().x;
  for (int i = 0; i < 50; ++i) engine.Frame(Clock::kFixedDeltaTime);  // one simulated second
  // 50 px a second for one second.
  EXPECT_NEAR(lift->position().x, startX + 50, 0.01f);
  EXPECT_NEAR(Height(lift), 300, 0.01f);
}

TEST_F(Physics2DTest, ObjectsWithoutRectanglesUseTheirTransform) {
  GameObject* ground = GameObject::Create("Ground");
  // A box 20 high centred at -10 has its top at 0, where the crate of half height 25 comes to rest
  // at 25.
  ground->transform().localPosition = {0, -10, 5};
  ground->AddComponent<BoxCollider2D>()->size = {1000, 20};
  GameObject* crate = GameObject::Create("Crate");
  crate->transform().localPosition = {30, 200, 5};
  crate->AddComponent<Rigidbody2D>()->fixedRotation = true;
  crate->AddComponent<BoxCollider2D>()->size = {50, 50};
  RunFrames(240);
  EXPECT_NEAR(crate->transform().position().y, 25, kRestTolerance);
  EXPECT_NEAR(crate->transform().position().x, 30, 0.1f);
  // The simulation is flat and must hand the depth back untouched.
  EXPECT_EQ(crate->transform().position().z, 5.0f);
  // Placed by code, it is taken from there.
  crate->transform().SetPosition({-100, 150, 5});
  RunFrames(240);
  EXPECT_NEAR(crate->transform().position().x, -100, 0.1f);
  EXPECT_NEAR(crate->transform().position().y, 25, kRestTolerance);
}

// No world is added to this engine, so the components have nothing to create bodies in and must
// cope on their own.
TEST(Physics2DWithoutWorldTest, ComponentsDoNothingHarmful) {
  Engine engine;
  GameObject* canvas = MakeCanvas();
  auto* rt = MakeRect(canvas, "Panel", {240, 400}, {100, 60});
  auto* body = rt->gameObject()->AddComponent<Rigidbody2D>();
  auto* box = rt->gameObject()->AddComponent<BoxCollider2D>();
  body->AddForce({0, -1000});
  body->SetVelocity({0, -10});
  for (int i = 0; i < 30; ++i) engine.Frame(kFrame);
  EXPECT_FALSE(body->isSimulated());
  EXPECT_FALSE(box->isSimulated());
  // The velocity is kept as it was set, with neither the force nor gravity applied to it.
  EXPECT_EQ(body->velocity(), Vec2(0, -10));
  // Without a body the position comes from the rectangle, which has not moved in 30 frames.
  EXPECT_EQ(body->position(), Vec2(240, 400));
  // Copying, switching off and destroying also run the paths that would otherwise create or
  // release bodies.
  GameObject* copy = GameObject::Instantiate(*rt->gameObject(), canvas);
  rt->gameObject()->SetActive(false);
  GameObject::Destroy(copy);
  engine.Frame(kFrame);
  // The engine catches exceptions from callbacks, so a failure there would show up in this count
  // rather than end the test.
  EXPECT_EQ(engine.callbackErrorCount(), 0u);
}

}  // namespace
