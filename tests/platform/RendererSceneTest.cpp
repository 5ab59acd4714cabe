// The scene pass: what the main camera sees, culling by layer, blending, fog, materials, the
// world-bending transform, the sky rotation, particles and the batching of draw calls.
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "platform/ParticleSystem.h"
#include "platform/RectTransform.h"
#include "platform/WorldBending.h"
#include "RenderTestSupport.h"

namespace rendertest {
namespace {

constexpr Vec4 kBlue{0.0f, 0.0f, 1.0f, 1.0f};
constexpr Vec4 kRed{1.0f, 0.0f, 0.0f, 1.0f};
constexpr Vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};

using RendererScene = RenderFixture;

TEST_F(RendererScene, ABoxAheadShowsInTheMiddleAndTheClearColourAround) {
  AddCamera(kBlue);
  AddBox(kRed);
  const Picture p = Draw();
  // Half the picture, 400 pixels, covers tan(30 degrees) = 0.577 of the distance, so a unit is
  // about 693 / distance pixels. The box's near face, 9 ahead, reaches about 77 pixels each way
  // from the middle, well clear of the sampled corners.
  EXPECT_TRUE(Near(p.At(240, 400), kRed));
  EXPECT_TRUE(Near(p.At(5, 5), kBlue));
  EXPECT_TRUE(Near(p.At(475, 795), kBlue));
}

TEST_F(RendererScene, AsAnEngineSystemItDrawsInEveryFramesRenderPhase) {
  AddCamera(kBlue);
  MeshRenderer* box = AddBox(kRed);
  // The engine owns the renderer from here and the fixture's pointer is null, so Draw() must not
  // be called in this test. Frame alone has to draw, and the pixels are read directly.
  engine->AdoptSystem(std::move(renderer));
  engine->Frame(1.0f / 60.0f);
  EXPECT_TRUE(Near(ReadFramebuffer(480, 800).At(240, 400), kRed));
  box->tint = kGreen;
  engine->Frame(1.0f / 60.0f);
  EXPECT_TRUE(Near(ReadFramebuffer(480, 800).At(240, 400), kGreen));
}

TEST_F(RendererScene, ScreenRightIsWorldPlusX) {
  AddCamera(kBlue);
  // At 10 ahead a unit is 69.3 pixels, so 1.5 units put the box's centre 104 pixels right of the
  // middle; a mirrored projection would show it on the left.
  AddBox(kRed)->gameObject()->transform().localPosition = Vec3(1.5f, 0.0f, 10.0f);
  const Picture p = Draw();
  EXPECT_TRUE(Near(p.At(240 + 104, 400), kRed));
  EXPECT_TRUE(Near(p.At(240 - 104, 400), kBlue));
}

TEST_F(RendererScene, NothingIsDrawnWithoutAnActiveMainCamera) {
  Camera* camera = AddCamera(kBlue);
  AddBox(kRed);
  camera->gameObject()->SetActive(false);
  const Picture p = Draw();
  EXPECT_TRUE(Near(p.At(240, 400), renderer->barColour));
}

TEST_F(RendererScene, TheCullingMaskHidesLayersItLeavesOut) {
  Camera* camera = AddCamera(kBlue);
  MeshRenderer* box = AddBox(kRed);
  box->gameObject()->SetLayer(Layers::kWater);
  camera->cullingMask = ~Layers::MaskOf(Layers::kWater);
  EXPECT_TRUE(Near(Draw().At(240, 400), kBlue));
  camera->cullingMask = Layers::MaskOf(Layers::kWater);
  EXPECT_TRUE(Near(Draw().At(240, 400), kRed));
}

TEST_F(RendererScene, InactiveAndDisabledRenderersAreNotDrawn) {
  AddCamera(kBlue);
  MeshRenderer* box = AddBox(kRed);
  box->SetEnabled(false);
  EXPECT_TRUE(Near(Draw().At(240, 400), kBlue));
  // Enabled again first, so that the second picture tests the inactive object and not the disabled
  // renderer.
  box->SetEnabled(true);
  box->gameObject()->SetActive(false);
  EXPECT_TRUE(Near(Draw().At(240, 400), kBlue));
}

TEST_F(RendererScene, TranslucentMeshesBlendOverWhatIsBehindThem) {
  AddCamera(kBlue);
  AddBox(kRed, 20.0f, 6.0f);
  AddBox(Vec4(0.0f, 1.0f, 0.0f, 0.5f), 10.0f, 2.0f);  // drawn after the opaque box, nearer
  const Picture p = Draw();
  // Half green over red: 0.5 * (0, 1, 0) + 0.5 * (1, 0, 0) = (0.5, 0.5, 0). Blue in the result
  // would mean the near box was blended with the clear colour instead of the opaque box.
  EXPECT_TRUE(Near(p.At(240, 400), Vec4(0.5f, 0.5f, 0.0f, 1.0f), 0.03f));
}

TEST_F(RendererScene, MaterialColoursMultiplyTheTintAndChangeAtRunTime) {
  AddCamera(kBlue);
  MeshRenderer* box = AddBox(Vec4(1.0f));
  box->material = "Glow";
  materials->SetColor("Glow", kGreen);
  EXPECT_TRUE(Near(Draw().At(240, 400), kGreen));
  // Changed after a drawn frame, so a colour kept from the first draw would fail here.
  materials->SetColor("Glow", Vec4(1.0f, 1.0f, 0.0f, 1.0f));
  EXPECT_TRUE(Near(Draw().At(240, 400), Vec4(1.0f, 1.0f, 0.0f, 1.0f)));
}

TEST_F(RendererScene, AMaterialColourWithAlphaDrawsItsMeshesBlended) {
  AddCamera(kBlue);
  MeshRenderer* backdrop = AddBox(Vec4(1.0f));
  backdrop->material = "FakeCity";
  // The tint is opaque, so the material's alpha alone must choose blending: 0.25 of red over 0.75
  // of the blue clear colour.
  materials->SetColor("FakeCity", Vec4(1.0f, 0.0f, 0.0f, 0.25f));  // faded out by the height fog
  EXPECT_TRUE(Near(Draw().At(240, 400), Vec4(0.25f, 0.0f, 0.75f, 1.0f), 0.02f));
}

TEST_F(RendererScene, ADarkDiscShadowSitsOnTheGroundBelowTheView) {
  Camera* camera = AddCamera(Vec4(1.0f));
  camera->gameObject()->transform().localPosition = Vec3(0.0f, 5.0f, 0.0f);
  camera->gameObject()->transform().localRotation = QuatFromEuler(Vec3(90.0f, 0.0f, 0.0f));  // looking down
  GameObject* shadow = GameObject::Create("Shadow");
  shadow->transform().localScale = Vec3(2.0f);
  auto* mesh = shadow->AddComponent<MeshRenderer>();
  mesh->mesh = std::make_shared<Mesh>(MeshPrimitives::Disc(Vec4(0.0f, 0.0f, 0.0f, 1.0f)));
  // The mesh's black times this tint stays black, at alpha 0.5; over the white clear colour that
  // gives 0.5 grey.
  mesh->tint = Vec4(1.0f, 1.0f, 1.0f, 0.5f);
  mesh->unlit = true;
  const Picture p = Draw();
  EXPECT_TRUE(Near(p.At(240, 400), Vec4(0.5f, 0.5f, 0.5f, 1.0f), 0.02f));
  EXPECT_TRUE(Near(p.At(10, 10), Vec4(1.0f)));
}

TEST_F(RendererScene, FogTurnsFarLitMeshesIntoTheFogColour) {
  Camera* camera = AddCamera(kBlue);
  camera->fog = true;
  camera->fogStart = 5.0f;
  camera->fogEnd = 8.0f;
  camera->fogColour = Vec4(0.5f, 0.5f, 0.5f, 1.0f);
  // The near face is at 30 - 3 = 27, past the fog's end at 8, so fog covers it wholly. With fog
  // from 900 to 1000 the same face lies before the start and keeps its shaded colour.
  MeshRenderer* box = AddBox(kRed, 30.0f, 6.0f);
  box->unlit = false;
  EXPECT_TRUE(Near(Draw().At(240, 400), camera->fogColour));
  camera->fogEnd = 1000.0f;
  camera->fogStart = 900.0f;
  EXPECT_FALSE(Near(Draw().At(240, 400), camera->fogColour, 0.1f));
}

TEST_F(RendererScene, LightShadesFacesByTheirAngleToIt) {
  AddCamera(kBlue);
  MeshRenderer* box = AddBox(Vec4(1.0f));
  box->unlit = false;
  renderer->ambientColour = Vec3(0.2f);
  renderer->lightColour = Vec3(0.8f);
  // lightDirection is the way the light travels. Along +z it meets the face turned to the camera
  // head on: 0.2 + 0.8 * 1 = 1.
  renderer->lightDirection = Vec3(0.0f, 0.0f, 1.0f);  // straight onto the face the camera sees
  EXPECT_TRUE(Near(Draw().At(240, 400), Vec4(1.0f), 0.02f));
  renderer->lightDirection = Vec3(0.0f, -1.0f, 0.0f);  // from above: the front face gets ambient only
  EXPECT_TRUE(Near(Draw().At(240, 400), Vec4(0.2f, 0.2f, 0.2f, 1.0f), 0.02f));
}

TEST_F(RendererScene, WorldBendingMovesDistantMeshesByTheSquareOfTheirDistance) {
  AddCamera(kBlue);
  AddBox(kRed, 40.0f, 4.0f);
  auto& bending = engine->AddSystem<WorldBending>();
  EXPECT_TRUE(Near(Draw().At(240, 400), kRed));
  bending.enabled = true;
  // The near face is at 40 - 2 = 38, and 38 * 38 * 0.01 = 14.4. The box reaches 2 units above its
  // centre, so after the drop the middle pixel shows the clear colour.
  bending.bendY = -0.01f;  // 38 units past a zero bias: the box drops by about 14 units
  const Picture bent = Draw();
  EXPECT_TRUE(Near(bent.At(240, 400), kBlue));
  bending.biasY = 45.0f;  // the box lies before the bend starts: back in place
  EXPECT_TRUE(Near(Draw().At(240, 400), kRed));
}

TEST_F(RendererScene, MeshesThatDoNotBendStayInPlace) {
  AddCamera(kBlue);
  AddBox(kRed, 40.0f, 4.0f)->bends = false;
  auto& bending = engine->AddSystem<WorldBending>();
  bending.enabled = true;
  // If it bent, the box would move about 0.02 * 38 * 38 = 29 units sideways, out of a view that
  // reaches 13 units to each side there.
  bending.bendX = 0.02f;
  EXPECT_TRUE(Near(Draw().At(240, 400), kRed));
}

TEST_F(RendererScene, TheSkyRotationTurnsItsTexture) {
  // Left half red, right half green.
  Picture sky;
  sky.width = 4;
  sky.height = 1;
  for (int x = 0; x < 4; ++x) {
    const Vec4 c = x < 2 ? kRed : kGreen;
    for (int i = 0; i < 4; ++i) sky.rgba.push_back(static_cast<std::uint8_t>(c[i] * 255.0f));
  }
  ASSERT_TRUE(SavePng(sky, folder / "sky.png"));
  AddCamera(kBlue);
  GameObject* object = GameObject::Create("Sky");
  object->transform().localPosition = Vec3(0.0f, 0.0f, 50.0f);
  object->transform().localRotation = QuatFromEuler(Vec3(-90.0f, 0.0f, 0.0f));  // the quad faces the camera
  object->transform().localScale = Vec3(200.0f);
  auto* mesh = object->AddComponent<MeshRenderer>();
  mesh->mesh = std::make_shared<Mesh>(MeshPrimitives::Quad(Vec4(1.0f)));
  mesh->unlit = true;
  mesh->material = "Sky";
  mesh->texture = "sky.png";
  const Picture still = Draw();
  // Both columns lie 140 pixels from the middle, so a half turn puts one in the other's place.
  // They are compared with each other, not with pure red and green, because the four pixels are
  // hugely magnified and filtering may mix the colours near the seam.
  const Vec4 left = still.At(100, 400), right = still.At(380, 400);
  EXPECT_FALSE(Near(left, right));
  materials->SetFloat("Sky", Materials::kRotation, 180.0f);
  const Picture turned = Draw();
  EXPECT_TRUE(Near(turned.At(100, 400), right));
  EXPECT_TRUE(Near(turned.At(380, 400), left));
}

TEST_F(RendererScene, ParticlesShowAsBillboardsWhileAlive) {
  AddCamera(kBlue);
  GameObject* object = GameObject::Create("Burst");
  object->transform().localPosition = Vec3(0.0f, 0.0f, 10.0f);
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->startSpeed = 0.0f;
  // No steady emission and a burst of one give exactly one particle. Without speed it stays at the
  // object's position, and its lifetime of 100 outlasts the test. Without looping, no second burst
  // replaces it after Clear.
  particles->emissionRate = 0.0f;
  particles->burstCount = 1;
  particles->loop = false;
  particles->duration = 0.1f;
  particles->startLifetime = 100.0f;
  particles->startSize = 4.0f;
  particles->startColor = kRed;
  const Picture p = Draw();
  EXPECT_EQ(renderer->stats().particles, 1);
  EXPECT_TRUE(Near(p.At(240, 400), kRed, 0.05f));  // the centre of the soft disc is solid
  particles->Clear();
  EXPECT_TRUE(Near(Draw().At(240, 400), kBlue));
}

TEST_F(RendererScene, MeshesOfOneMaterialCostOneDrawCall) {
  AddCamera(kBlue);
  // The boxes stand in line behind one another, from 10 to 59 ahead. The covered ones still count
  // as drawn meshes, since culling goes by the view and not by what hides a mesh.
  for (int i = 0; i < 50; ++i) AddBox(kRed, 10.0f + static_cast<float>(i))->material = "Track";
  for (int i = 0; i < 50; ++i) AddBox(kGreen, 10.0f + static_cast<float>(i))->material = "Coin";
  Draw();
  EXPECT_EQ(renderer->drawCalls(), 2);
  EXPECT_EQ(renderer->stats().meshes, 100);
  AddBox(Vec4(1.0f, 0.0f, 0.0f, 0.5f))->material = "Track";  // blended: a batch of its own
  Draw();
  EXPECT_EQ(renderer->drawCalls(), 3);
}

TEST_F(RendererScene, AMissingTextureDrawsWhiteTimesTheTint) {
  AddCamera(kBlue);
  AddBox(kRed)->texture = "missing.png";
  EXPECT_TRUE(Near(Draw().At(240, 400), kRed));
}

// A batch's buffers grow when a frame needs more (a new buffer in the old one's place, its
// attributes pointed again) and keep what they draw when frames shrink again.
TEST_F(RendererScene, BatchBuffersGrowAndShrinkWithTheFrame) {
  AddCamera(kBlue);
  AddBox(kRed, 10.0f, 1.0f)->gameObject()->transform().localPosition = Vec3(-2.0f, 0.0f, 10.0f);
  // 2 units left at 10 ahead is 139 pixels. This box stays through all three frames, so its pixel
  // tells whether its data survives the buffer's changes of size.
  EXPECT_TRUE(Near(Draw().At(240 - 139, 400), kRed));
  std::vector<GameObject*> crowd;
  for (int i = 0; i < 400; ++i) {
    MeshRenderer* box = AddBox(kGreen, 10.0f, 0.5f);
    // i % 20 sets the height and i / 20 the depth: i = 50 gives y = -2 + 10 * 0.2 = 0 and z = 12.
    // Boxes of 0.5 placed every 0.2 overlap, so the sampled middle row is covered.
    box->gameObject()->transform().localPosition = Vec3(2.0f, -2.0f + static_cast<float>(i % 20) * 0.2f, 10.0f + static_cast<float>(i / 20));
    crowd.push_back(box->gameObject());
  }
  const Picture grown = Draw();
  EXPECT_TRUE(Near(grown.At(240 - 139, 400), kRed));
  EXPECT_TRUE(Near(grown.At(240 + 139, 400), kGreen));
  for (GameObject* object : crowd) GameObject::DestroyImmediate(object);
  const Picture shrunk = Draw();
  EXPECT_TRUE(Near(shrunk.At(240 - 139, 400), kRed));
  EXPECT_TRUE(Near(shrunk.At(240 + 139, 400), kBlue));
}

// Whether any pixel of the picture has that colour (within 3/255 a channel).
bool Shows(const Picture& p, Vec4 colour) {
  // The bound i + 3 keeps the reads inside a whole RGBA pixel; alpha is not compared. An empty
  // picture shows nothing.
  for (std::size_t i = 0; i + 3 < p.rgba.size(); i += 4) {
    bool same = true;
    for (std::size_t k = 0; k < 3; ++k) same = same && std::abs(p.rgba[i + k] - colour[static_cast<int>(k)] * 255.0f) <= 3.0f;
    if (same) return true;
  }
  return false;
}

// Culling leaves out only what cannot reach the picture: every case is drawn alone by the camera
// at the origin looking along +z (60 degrees high, 36 wide at 480 x 800), and whether it is
// culled must agree with whether any of it shows.
TEST_F(RendererScene, CullingLeavesOutOnlyWhatCannotShow) {
  // The view's half height is 0.577 of the distance and its half width 0.346, so 3.46 at 10 ahead.
  // A box centred at x = -3.46 is cut by the edge; one of size 1 at -4.5 ends at -4, outside the
  // 3.64 seen at its far face. The 40-long box centred at z = -5 reaches z = 15, so a check of
  // centres alone would lose it.
  struct Case {
    const char* name;
    Vec3 position;
    Vec3 scale;
    // With scale 1 the offset adds to the position: -10 + 20 = 10 ahead, and 5 - 20 = -15 behind.
    // Culling by the object's origin would get both wrong.
    Vec3 meshOffset;  // the mesh's vertices moved off its object's origin
    bool shows;
  } cases[] = {
      {"ahead", {0, 0, 10}, Vec3(2), Vec3(0), true},
      {"behind the camera", {0, 0, -10}, Vec3(2), Vec3(0), false},
      {"just behind the near clip", {0, 0, 0.1f}, Vec3(0.2f), Vec3(0), false},
      {"beyond the far clip", {0, 0, 420}, Vec3(20), Vec3(0), false},
      {"half in view at the left edge", {-3.46f, 0, 10}, Vec3(2), Vec3(0), true},
      {"just past the left edge", {-4.5f, 0, 10}, Vec3(1), Vec3(0), false},
      {"just past the top edge", {0, 7.0f, 10}, Vec3(1), Vec3(0), false},
      {"centred behind but reaching ahead", {3, 0, -5}, Vec3(2, 2, 40), Vec3(0), true},
      {"stretched from beside the view into it", {-30, 0, 20}, Vec3(60, 1, 1), Vec3(0), true},
      {"its object behind, its mesh ahead", {0, 0, -10}, Vec3(1), Vec3(0, 0, 20), true},
      {"its object ahead, its mesh behind", {0, 0, 5}, Vec3(1), Vec3(0, 0, -20), false},
  };
  AddCamera(kBlue);
  for (const Case& c : cases) {
    MeshRenderer* box = AddBox(kRed);
    if (c.meshOffset != Vec3(0)) {
      Mesh moved;
      moved.Append(*BoxMesh(), glm::translate(Mat4(1.0f), c.meshOffset));
      box->mesh = std::make_shared<Mesh>(std::move(moved));
    }
    box->gameObject()->transform().localPosition = c.position;
    box->gameObject()->transform().localScale = c.scale;
    const Picture p = Draw();
    // The pixels first confirm that the case expects the right thing; the counters then say
    // whether culling agreed with them.
    EXPECT_EQ(Shows(p, kRed), c.shows) << c.name << ": the case itself";
    EXPECT_EQ(renderer->stats().culled, c.shows ? 0 : 1) << c.name;
    EXPECT_EQ(renderer->stats().meshes, c.shows ? 1 : 0) << c.name;
    // One box per frame keeps the counters at 0 or 1, so this one must go before the next case.
    GameObject::DestroyImmediate(box->gameObject());
  }
}

// The world bends in the vertex shader, so what the bend brings into view is drawn although the
// straight view leaves it out, and a renderer that does not bend stays culled there.
TEST_F(RendererScene, CullingKeepsWhatTheWorldsBendBringsIntoView) {
  // At 60 ahead the bend moves a box's centre by bend * (60 - bias)^2: 0.0125 * 3600 = 45 brings y
  // = 45 to 0, 0.0125 * 40 * 40 = 20 brings y = 20 to 0 past a bias of 20, and 0.011 * 3600 = 39.6
  // brings x = -40 near the middle. From y = 0 the drop ends at -45, below the view's half height
  // of 34.6.
  struct Case {
    const char* name;
    Vec3 position;
    float bendX, bendY, biasX, biasY;
    bool bends;
    bool shows;
  } cases[] = {
      {"dropped from above the view", {0, 45, 60}, 0, -0.0125f, 0, 0, true, true},
      {"dropped from above past a bias", {0, 20, 60}, 0, -0.0125f, 0, 20, true, true},
      {"turned in from beside it", {-40, 0, 60}, 0.011f, 0, 0, 0, true, true},
      {"dropped below the view", {0, 0, 60}, 0, -0.0125f, 0, 0, true, false},
      {"above the view, not bending", {0, 45, 60}, 0, -0.0125f, 0, 0, false, false},
  };
  AddCamera(kBlue);
  auto& bending = engine->AddSystem<WorldBending>();
  bending.enabled = true;
  for (const Case& c : cases) {
    bending.bendX = c.bendX;
    bending.bendY = c.bendY;
    bending.biasX = c.biasX;
    bending.biasY = c.biasY;
    MeshRenderer* box = AddBox(kRed, 0.0f, 4.0f);
    box->gameObject()->transform().localPosition = c.position;
    box->bends = c.bends;
    const Picture p = Draw();
    EXPECT_EQ(Shows(p, kRed), c.shows) << c.name << ": the case itself";
    EXPECT_EQ(renderer->stats().culled, c.shows ? 0 : 1) << c.name;
    GameObject::DestroyImmediate(box->gameObject());
  }
}

// The same shader bodies on OpenGL ES 3.0, as the Android port runs them.
class RendererGles : public RenderFixture {
  // The base SetUp asks this when it opens the window. A virtual call from SetUp reaches the
  // override, which one from the base constructor would not.
  bool UseGles() const override { return true; }
};

TEST_F(RendererGles, SceneParticlesAndUiDrawTheSame) {
  AddCamera(kBlue);
  MeshRenderer* box = AddBox(kRed);
  box->unlit = false;
  renderer->ambientColour = Vec3(0.0f);
  renderer->lightColour = Vec3(1.0f);
  renderer->lightDirection = Vec3(0.0f, 0.0f, 1.0f);
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  GameObject* icon = GameObject::Create("Icon", canvas);
  icon->AddComponent<RectTransform>()->Place(Vec2(0.0f), Vec2(40.0f), Vec2(40.0f, 40.0f));
  icon->AddComponent<Image>()->SetColor(kGreen);
  const Picture p = Draw();
  EXPECT_TRUE(Near(p.At(240, 400), kRed, 0.02f));
  // The icon's centre is 40 up from the bottom of the canvas, which is row 800 - 40 = 760 in the
  // top-down picture.
  EXPECT_TRUE(Near(p.At(40, 760), kGreen));
  EXPECT_TRUE(Near(p.At(5, 5), kBlue));
}

}  // namespace
}  // namespace rendertest
