// The character content as shipped: it validates, its templates carry the bones, parts, collider,
// probe and clips the controllers use, its clips fit the timing rules they are played under, the
// power-up models attach to the runner's bones, and the camera's animation leads into the follow.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <string>

#include "content/CharacterContentLoader.h"
#include "content/CharacterContentValidator.h"
#include "state/ItemAddHero.h"
#include "state/ModulesEffects.h"
#include "core/ModulesFixture.h"
#include "state/ModulesHelpers.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/AnimationTestSupport.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/MeshRenderer.h"
#include "platform/SkinnedMeshRenderer.h"
#include "platform/PhysicsComponents.h"
#include "world/runner/HeroController.h"

namespace {

using content::ModelDesign;
using platform::GameObject;
using platform::WrapMode;

// TRUNDELO_CONTENT_DIR has to be defined by the build as a string literal. The tests read the real
// content folder through it, so an edit to a character file can fail them with no code change.
const std::filesystem::path kCharactersDir = std::filesystem::path(TRUNDELO_CONTENT_DIR) / "characters";

// Reads the character content anew for each test, since googletest builds a fresh fixture object
// every time. A test may therefore add objects, run frames or pull triggers without leaving
// anything in these members for the next one.
class CharacterContent : public ModulesFixture {
 protected:
  CharacterContent() {
    // Frames only move clips once this system is registered, and the tests that play an animation
    // rely on engine.Frame for every step of time.
    engine.AddSystem<platform::AnimationSystem>();
    auto result = content::ReadCharacterContent(kCharactersDir);
    // ADD_FAILURE is not fatal, so each loading problem is reported and the test body still runs
    // on whatever content could be read.
    for (const auto& problem : result.problems) ADD_FAILURE() << problem.ToString();
    // Moved out only after the problems have been printed, because result is not used again below
    // this line.
    characters = std::move(result.content);
  }

  // Throws instead of asserting, because googletest's ASSERT macros return from the function and
  // need a void one. The exception ends the test as failed. The reference points into characters,
  // so it is good for as long as the fixture is.
  const ModelDesign& Model(const std::string& code) {
    const ModelDesign* model = characters.Find(code);
    if (!model) throw std::runtime_error("no model " + code);
    return *model;
  }

  // Goes from the role's field name to a clip name and from there to the clip the model holds. An
  // index past the end of the role's list throws just as an unknown role does, so a list role of
  // two clips accepts index 0 and 1.
  const platform::AnimationClip& Clip(const ModelDesign& model, const std::string& field, std::size_t index = 0) {
    const content::ModelRole* role = model.FindRole(field);
    if (!role || role->clips.size() <= index) throw std::runtime_error("no role " + field);
    return *model.FindClip(role->clips[index]);
  }

  // The Euler angles a clip gives a bone at a time.
  static platform::Vec3 Angles(const platform::AnimationClip& clip, const std::string& path, float time) {
    // The first rotation curve with exactly this path decides. Paths are written from the model's
    // root, such as "hips/upperLeg.L", so a bare bone name finds nothing here.
    for (const auto& curve : clip.curves())
      if (curve.path == path && curve.property == platform::CurveProperty::localRotation) {
        // Rotations are keyed as quaternions with w last in the Vec4, while the Quat constructor
        // takes w first. Passing the four values straight through would turn the bone into a
        // different pose.
        const platform::Vec4 q = curve.Evaluate(time);
        platform::Vec3 angles = platform::EulerFromQuat(platform::Quat(q.w, q.x, q.y, q.z));
        // Angles above 180 become negative: 340 turns into -20, while 20 stays 20. The swing tests
        // multiply two angles and look at the sign, which would be positive for every pair in
        // 0..360.
        for (int i = 0; i < 3; ++i)
          if (angles[i] > 180.0f) angles[i] -= 360.0f;  // signed: which way a limb swings
        return angles;
      }
    // Reached only when no rotation curve has the path. The failure is recorded, and the zero
    // angles merely let the caller go on to its own checks.
    ADD_FAILURE() << clip.name() << " keys no angles of " << path;
    return platform::Vec3(0.0f);
  }
  // The hips path has no parent bone in it, so the y of its position curve is measured from the
  // model's root. That makes heights from different clips of one body comparable.
  static float HipsHeight(const platform::AnimationClip& clip, float time) {
    for (const auto& curve : clip.curves())
      if (curve.path == "hips" && curve.property == platform::CurveProperty::localPosition) return curve.Evaluate(time).y;
    ADD_FAILURE() << clip.name() << " keys no hips position";
    return 0.0f;
  }

  // Advances count * dt seconds in small steps rather than one long one, so states, transitions
  // and events are passed in the order they would be in play. Frames(12, 0.1f) is 1.2 s.
  void Frames(int count, float dt) {
    for (int i = 0; i < count; ++i) engine.Frame(dt);
  }

  // Declared before characters, so it is built first and destroyed last of the two.
  platform::Engine engine;
  content::CharacterContent characters;
};

// Validation reads the folder on its own, apart from the content the fixture has loaded. The list
// of codes guards the models that other tests ask for by name, where a missing one would otherwise
// show up as an exception.
TEST_F(CharacterContent, EveryModelFileIsValidAndTheExpectedModelsExist) {
  EXPECT_TRUE(content::ValidateCharacterContent(kCharactersDir).empty());
  for (const char* code : {"N01", "P01", "PoliceCar", "MainCamera", "ShoeLeft", "ShoeRight", "Magnet", "Rocket",
                           "Cable", "Skis", "Balloon"})
    EXPECT_NE(characters.Find(code), nullptr) << code;
  EXPECT_EQ(Model("N01").kind, content::ModelKind::runner);
  EXPECT_EQ(Model("P01").kind, content::ModelKind::pursuer);
}

// The runner's clips against the way the controller plays them: the speed each role is played at
// (the base factor 3 times the role's factor, runs capped at 1.75) and how long it may last on
// screen for the rule that follows it to make sense.
struct TimingCase {
  const char* field;
  WrapMode wrap;
  // Clip seconds that pass in one second on screen.
  float playSpeed;
  float minSeconds, maxSeconds;
  // Printed when a bound fails, so it should say which game rule the bound comes from.
  const char* why;
};

TEST_F(CharacterContent, RunnerClipsFitTheTimingTheirRolesArePlayedWith) {
  // The speeds follow from the factors: 5.25 is 3 * 1.75, 2.25 is 3 * 0.75, 6.0 is 3 * 2 and 3.0
  // is 3 * 1, while looping runs sit at the cap of 1.75. A change to a factor in the controller
  // has to be repeated here, since nothing in the table reads it from there.
  const TimingCase cases[] = {
      {"aniRunNormal", WrapMode::loop, 1.75f, 0.25f, 0.5f, "a stride pair at running pace"},
      {"aniRunSkis", WrapMode::loop, 1.75f, 0.5f, 2.0f, "a slow board sway"},
      {"aniJumpNormal", WrapMode::once, 5.25f, 0.85f, 1.2f, "the air time of a jump with the runner's tunables, 1.0 s"},
      {"aniJumpMagnet", WrapMode::once, 5.25f, 0.85f, 1.2f, "the air time of a jump"},
      {"aniJumpSkis", WrapMode::once, 5.25f, 0.85f, 1.2f, "the air time of a jump"},
      {"aniJumpSkisMagnet", WrapMode::once, 5.25f, 0.85f, 1.2f, "the air time of a jump"},
      {"aniJumpPower", WrapMode::loop, 6.0f, 0.3f, 1.5f, "loops until the landing"},
      {"aniJumpMagnetPower", WrapMode::loop, 6.0f, 0.3f, 1.5f, "loops until the landing"},
      {"aniJumpSkisPower", WrapMode::once, 5.25f, 1.4f, 1.8f, "once on the board, the sneaker jump's 1.6 s"},
      {"aniLeftNormal", WrapMode::once, 2.25f, 0.15f, 0.45f, "no longer than a lane change"},
      {"aniRightCable", WrapMode::once, 2.25f, 0.15f, 0.45f, "no longer than a lane change"},
      {"aniDownNormal", WrapMode::once, 3.0f, 0.4f, 1.0f, "the roll lasts as long as its clip"},
      {"aniDownSkis", WrapMode::once, 3.0f, 0.4f, 1.0f, "the roll lasts as long as its clip"},
      {"aniFallNormal", WrapMode::once, 3.0f, 0.2f, 0.8f, "short enough to return to the run"},
      {"aniCallSkis", WrapMode::once, 3.0f, 0.2f, 0.8f, "the stumble slow-down ends with it"},
      {"aniSideLeft", WrapMode::once, 3.0f, 0.2f, 0.9f, "a glance, then the run again"},
      {"aniLeftSkisWall", WrapMode::once, 3.0f, 0.2f, 0.9f, "about the rise of the wall-ride jump"},
      {"aniMoveUp", WrapMode::once, 3.0f, 0.3f, 1.5f, "the climb waits for its end"},
      {"aniMoveDown", WrapMode::once, 3.0f, 0.3f, 1.5f, "play resumes at its end"},
      {"aniDriver", WrapMode::loop, 1.75f, 0.5f, 2.5f, "loops during the climb and the fall"},
      {"aniRunJumper", WrapMode::loop, 1.75f, 0.3f, 2.0f, "the trampoline ride's run set"},
      {"aniRunBonus", WrapMode::once, 3.0f, 0.5f, 1.5f, "the bonus-road start"},
      {"aniDieFront", WrapMode::once, 3.0f, 0.3f, 1.0f, "before the save-me offer 1 s later"},
      {"aniDieBack", WrapMode::once, 3.0f, 0.3f, 1.0f, "before the save-me offer 1 s later"},
      {"aniDieBackScene", WrapMode::once, 3.0f, 0.3f, 2.0f, "the cracked screen follows, the offer 2 s later"},
      {"aniDieCatch", WrapMode::once, 3.0f, 0.3f, 3.0f, "before the save-me offer 3 s later"},
      {"aniIdleMenu", WrapMode::loop, 1.0f, 1.0f, 5.0f, "the idle pose, capped at speed 1"},
      {"aniOhNoMenu", WrapMode::once, 1.0f, 0.8f, 2.0f, "the start animation lasts this long"},
  };
  const ModelDesign& runner = Model("N01");
  for (const TimingCase& c : cases) {
    const content::ModelRole* role = runner.FindRole(c.field);
    ASSERT_NE(role, nullptr) << c.field;
    // Every clip of a list role has to fit, not just the first, because any of them may be the one
    // that is played.
    for (const std::string& name : role->clips) {
      const platform::AnimationClip* clip = runner.FindClip(name);
      ASSERT_NE(clip, nullptr) << name;
      // Length over speed gives the time on screen. A jump at 5.25 has to last 0.85 to 1.2 s, so
      // its clip must be between about 4.46 and 6.3 s long.
      const float seconds = clip->length() / c.playSpeed;
      EXPECT_EQ(clip->wrapMode(), c.wrap) << c.field << " " << name;
      EXPECT_GE(seconds, c.minSeconds) << c.field << " " << name << ": " << c.why;
      EXPECT_LE(seconds, c.maxSeconds) << c.field << " " << name << ": " << c.why;
    }
  }
}

// A field that is not a list holds exactly one clip name, so a second clip in its role would have
// nowhere to go. The three list roles checked at the end need several clips, or the player would
// see the same move every time.
TEST_F(CharacterContent, EveryRunnerRoleHasClipsAndListsOfferAChoiceWhereItShows) {
  const ModelDesign& runner = Model("N01");
  for (const auto& field : content::character_names::RunnerRoles()) {
    const content::ModelRole* role = runner.FindRole(field.field);
    ASSERT_NE(role, nullptr) << field.field;
    EXPECT_FALSE(role->clips.empty()) << field.field;
    if (!field.isList) {
      EXPECT_EQ(role->clips.size(), 1u) << field.field;
    }
  }
  EXPECT_GE(runner.FindRole("aniJumpNormal")->clips.size(), 3u);
  EXPECT_GE(runner.FindRole("aniDownNormal")->clips.size(), 2u);
  EXPECT_GE(runner.FindRole("aniLeftCable")->clips.size(), 2u);
}

// Bones a clip does not key keep the pose of the clip before: every clip of a body keys them all.
TEST_F(CharacterContent, EveryClipOfABodyKeysEveryBoneItCanMove) {
  for (const char* code : {"N01", "P01"}) {
    const ModelDesign& model = Model(code);
    // The union of the rotation paths over all clips of the body. A bone keyed in just one clip
    // enters the set, and from then on every other clip has to key it too.
    std::set<std::string> bonePaths;
    for (const auto& clip : model.clips)
      for (const auto& curve : clip->curves())
        if (curve.property == platform::CurveProperty::localRotation) bonePaths.insert(curve.path);
    // Without this floor, clips that all left out the same bones would still agree with each other
    // and pass the comparison below.
    EXPECT_GE(bonePaths.size(), content::character_names::BodyBones().size()) << code;
    for (const auto& clip : model.clips) {
      std::set<std::string> keyed;
      bool hipsMoved = false;
      for (const auto& curve : clip->curves()) {
        if (curve.property == platform::CurveProperty::localRotation) keyed.insert(curve.path);
        // Collects over all curves of the clip; the hips are the one bone whose position is
        // checked as well as its rotation.
        hipsMoved = hipsMoved || (curve.path == "hips" && curve.property == platform::CurveProperty::localPosition);
      }
      // The keyed set can never hold more than the union, so a difference always means that this
      // clip leaves a bone out.
      EXPECT_EQ(keyed, bonePaths) << code << " " << clip->name();
      EXPECT_TRUE(hipsMoved) << code << " " << clip->name();
    }
  }
}

// The runner's clips repeat many poses (the run sets share their legs): the same keys in the
// file are one list in memory.
TEST_F(CharacterContent, CurvesWithTheSameKeysShareThem) {
  std::size_t curves = 0, shared = 0;
  // Holds the address-like identity of each key list seen so far. Two lists with equal keys but
  // separate storage count as different, which is just what the test has to notice.
  std::set<const void*> lists;
  for (const auto& clip : Model("N01").clips)
    for (const auto& curve : clip->curves()) {
      ++curves;
      // insert reports false for a list already in the set, so the first curve of a group is not
      // counted: four curves on one list add 3 to shared.
      if (!lists.insert(curve.keys.Identity()).second) ++shared;
    }
  // Whole-number division: of 100 curves more than 33 have to reuse a list.
  EXPECT_GT(shared, curves / 3) << shared << " of " << curves << " curves share their keys";
}

// Samples the run at its start and half a stride later, the two moments when the legs are far
// apart. A negative product means two angles of opposite sign: 30 and -28 pass, 30 and 5 do not.
TEST_F(CharacterContent, RunsSwingArmsAndLegsInOpposition) {
  for (const char* code : {"N01", "P01"}) {
    const ModelDesign& model = Model(code);
    // The two bodies name their run role differently. The std::string makes this a comparison of
    // text; two plain literals would compare pointers.
    const platform::AnimationClip& run = Clip(model, code == std::string("N01") ? "aniRunNormal" : "aniRun");
    for (float phase : {0.0f, 0.5f}) {
      const float t = run.length() * phase;
      const float legL = Angles(run, "hips/upperLeg.L", t).x;
      const float legR = Angles(run, "hips/upperLeg.R", t).x;
      const float armL = Angles(run, "hips/spine/chest/upperArm.L", t).x;
      // Keeps the sign checks meaningful, as a leg that barely moves could have either sign.
      EXPECT_GT(std::fabs(legL), 20.0f) << code;
      EXPECT_LT(legL * legR, 0.0f) << code << ": the legs swing against each other";
      EXPECT_LT(legL * armL, 0.0f) << code << ": an arm swings against the leg on its side";
    }
  }
}

// Heights are taken relative to the hips at the start of the normal run, so the limits hold
// whatever the absolute size of the body is in the file.
TEST_F(CharacterContent, RollsCrouchLowAndJumpsLeaveTheStandingHeight) {
  const ModelDesign& runner = Model("N01");
  const float standing = HipsHeight(Clip(runner, "aniRunNormal"), 0.0f);
  for (const std::string& name : runner.FindRole("aniDownNormal")->clips) {
    const platform::AnimationClip& roll = *runner.FindClip(name);
    // The middle of the clip stands for the deepest part of the roll, where the hips must be more
    // than 0.4 below the run's.
    EXPECT_LT(HipsHeight(roll, roll.length() * 0.5f), standing - 0.4f) << name << " crouches";
  }
  const platform::AnimationClip& jump = Clip(runner, "aniJumpNormal");
  // HipsHeight wants clip time, so the moment on screen is multiplied by the play speed: 0.08 *
  // 5.25 is 0.42 s into the clip.
  const float crouch = HipsHeight(jump, 0.08f * 5.25f);  // 0.08 s after the take-off at speed 5.25
  EXPECT_LT(crouch, standing - 0.1f) << "a take-off crouch";
}

// Checks the built object rather than the file: the names looked up here are those that the
// controller and the attachment rules search for, so renaming a node in the content breaks them
// without any compile error.
TEST_F(CharacterContent, RunnerTemplateCarriesBonesPartsColliderProbeAndEveryClip) {
  const ModelDesign& runner = Model("N01");
  GameObject* model = content::BuildModelTemplate(runner);
  // GetChildGameObject finds a bone by its bare name at any depth, unlike FindChild, which is
  // given a path.
  for (const auto& bone : content::character_names::BodyBones())
    EXPECT_NE(Modules::GetChildGameObject(*model, bone), nullptr) << bone;
  for (const auto& bone : content::character_names::AttachmentBones())
    EXPECT_NE(Modules::GetChildGameObject(*model, bone), nullptr) << bone;

  GameObject* collider = model->FindChild("myCollider");
  ASSERT_NE(collider, nullptr);
  // A round body, so that contacts are reported where the body is touched.
  auto* capsule = collider->GetComponent<platform::CapsuleCollider>();
  ASSERT_NE(capsule, nullptr);
  EXPECT_EQ(collider->GetComponent<platform::BoxCollider>(), nullptr);
  // The radius is compared after scaling: twice the scaled radius must equal the object's x scale,
  // so that scale can be read as the body's width.
  EXPECT_FLOAT_EQ(capsule->ScaledRadius(collider->transform().localScale) * 2.0f, collider->transform().localScale.x);
  EXPECT_FLOAT_EQ(collider->transform().localScale.y, 2.4f);
  // Centre height minus half the height must be 0, which at a height of 2.4 puts the centre at
  // 1.2.
  EXPECT_FLOAT_EQ(collider->transform().localPosition.y - collider->transform().localScale.y / 2, 0.0f)
      << "the collider's bottom is on the root, so a roll's squash keeps the feet down";
  ASSERT_NE(model->FindChild("pointCheckRay"), nullptr);
  EXPECT_NE(model->GetComponent<platform::Rigidbody>(), nullptr);

  std::size_t renderers = 0;
  std::size_t skinned = 0;
  // A std::function, since a lambda held in auto cannot call itself by name. The ASSERT inside
  // only returns from the current call: a renderer without a mesh skips its own children, and the
  // walk goes on elsewhere.
  std::function<void(GameObject*)> walk = [&](GameObject* object) {
    if (auto* renderer = object->GetComponent<platform::MeshRenderer>()) {
      ++renderers;
      ASSERT_TRUE(renderer->mesh);
      if (auto* skin = dynamic_cast<platform::SkinnedMeshRenderer*>(renderer)) {
        ++skinned;
        // The counts agree because two differences cancel out: the root is a bone but not among
        // the nodes, and the body node is among the nodes but not a bone.
        EXPECT_EQ(skin->bones.size(), runner.nodes.size()) << "every bone and the root (the body node is none)";
      }
    }
    for (const auto& child : object->children()) walk(child.get());
  };
  walk(model);
  EXPECT_GE(skinned, 1u) << "the body is one skinned mesh (a lit and an unlit part)";
  EXPECT_LE(renderers, 2u);

  auto* animation = model->GetComponent<platform::Animation>();
  ASSERT_NE(animation, nullptr);
  // One state for each clip also means that no two clips share a name and overwrite each other;
  // the loop below then makes sure that every name a role uses has its state.
  EXPECT_EQ(animation->stateCount(), runner.clips.size());
  for (const auto& role : runner.roles)
    for (const auto& clip : role.clips) EXPECT_NE(animation->State(clip), nullptr) << role.field << " " << clip;
}

// Instantiating must bind the clip's paths to the copy's bones. The copy's leg is watched while it
// runs, and the template's leg shows whether the animation has reached the wrong object.
TEST_F(CharacterContent, AnInstanceOfTheRunnerPlaysItsRunClipOnItsOwnBones) {
  GameObject* model = content::BuildModelTemplate(Model("N01"));
  GameObject* runner = GameObject::Instantiate(*model);
  GameObject* legL = Modules::GetChildGameObject(*runner, "upperLeg.L");
  GameObject* templateLeg = Modules::GetChildGameObject(*model, "upperLeg.L");
  auto* animation = runner->GetComponent<platform::Animation>();
  ASSERT_TRUE(animation->Play("N01RunNormal"));
  // Start values beyond any angle, so the first frame replaces both.
  float lowest = 1e9f, highest = -1e9f;
  // Twenty frames of 0.02 s make 0.4 s of play, in which the leg has to pass both -20 and 20
  // degrees.
  for (int i = 0; i < 20; ++i) {
    engine.Frame(0.02f);
    float x = platform::EulerFromQuat(legL->transform().localRotation).x;
    if (x > 180.0f) x -= 360.0f;  // angles come back in 0..360
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_LT(lowest, -20.0f);
  EXPECT_GT(highest, 20.0f);
  EXPECT_NEAR(platform::EulerFromQuat(templateLeg->transform().localRotation).x, 0.0f, 1e-3f)
      << "the template stays at rest";
}

// ConfigureHero copies the role table into the controller's fields and fills its object
// references. Names are compared as text, so a clip renamed in the content has to be renamed here
// too.
TEST_F(CharacterContent, HeroClipFieldsComeFromTheRoleTable) {
  const ModelDesign& runner = Model("N01");
  GameObject* model = content::BuildModelTemplate(runner);
  auto* hero = model->AddComponent<HeroController>();
  content::ConfigureHero(runner, *hero);
  EXPECT_EQ(hero->aniRunNormal, "N01RunNormal");
  EXPECT_EQ(hero->aniDieCatch, "N01DieCatch");
  // The clip name does not follow from the field name here, so only the table can link the two.
  EXPECT_EQ(hero->aniDriver, "N01BalloonDriver");
  EXPECT_EQ(hero->aniJumpNormal, runner.FindRole("aniJumpNormal")->clips);
  EXPECT_EQ(hero->aniRightCableMagnet, runner.FindRole("aniRightCableMagnet")->clips);
  EXPECT_EQ(hero->aniHero.Get(), model->GetComponent<platform::Animation>());
  EXPECT_EQ(hero->myCollider.Get(), model->FindChild("myCollider"));
  EXPECT_EQ(hero->pointCheckRay.Get(), model->FindChild("pointCheckRay"));
  ASSERT_NE(hero->pointShowHero.Get(), nullptr);
  EXPECT_LT(hero->pointShowHero->transform().localPosition.z, 0.0f) << "the start sprint begins behind the spot";
  // A sample of the single-clip fields from different moves. Each has to hold a name the clip
  // player knows, since a field that was left out would stay empty.
  const HeroClip* singles[] = {&hero->aniIdleMenu,  &hero->aniActionMenu,  &hero->aniOhNoMenu, &hero->aniRunSkisMagnet,
                               &hero->aniCallSkis,  &hero->aniFallJumper,  &hero->aniSideLeft, &hero->aniLeftRocketMagnet,
                               &hero->aniMoveUp,    &hero->aniRightSkisWallMagnet, &hero->aniDieBackScene};
  for (const HeroClip* clip : singles) {
    EXPECT_FALSE(clip->empty());
    EXPECT_NE(hero->aniHero->State(*clip), nullptr) << *clip;
  }
}

// The order matters: the template is configured first and copied afterwards. References into the
// template's own tree must then point into the copy's tree, or every runner would drive the
// template's clip player and collider.
TEST_F(CharacterContent, AConfiguredTemplateGivesEachCopyItsOwnClipPlayerAndChildren) {
  const ModelDesign& runner = Model("N01");
  GameObject* model = content::BuildModelTemplate(runner);
  content::ConfigureHero(runner, *model->AddComponent<HeroController>());
  GameObject* copy = GameObject::Instantiate(*model);
  auto* hero = copy->GetComponent<HeroController>();
  ASSERT_NE(hero, nullptr);
  EXPECT_EQ(hero->aniHero.Get(), copy->GetComponent<platform::Animation>());
  EXPECT_EQ(hero->myCollider.Get(), copy->FindChild("myCollider"));
  EXPECT_EQ(hero->pointCheckRay.Get(), copy->FindChild("pointCheckRay"));
  EXPECT_EQ(hero->aniRunNormal, "N01RunNormal");
}

// First every tunable name allowed in the content has to be known to the controller; then two
// values are set and a third, left out, must keep its default.
TEST_F(CharacterContent, ACharactersTunablesReachTheControllerAndTheRestKeepTheirDefaults) {
  for (const std::string& name : content::character_names::RunnerTunables())
    EXPECT_TRUE(content::IsHeroTunable(name)) << name;
  // A copy, since Model gives a const reference and the loaded content should keep its own values.
  ModelDesign runner = Model("N01");
  // Replaces the whole list, so a jumpNormalHeight set in the file would not get in the way of the
  // default checked below.
  runner.tunables = {{"speedJumpNormal", 2.5f}, {"balloonHeight", 80.0f}};
  GameObject* model = content::BuildModelTemplate(runner);
  auto* hero = model->AddComponent<HeroController>();
  content::ConfigureHero(runner, *hero);
  EXPECT_FLOAT_EQ(hero->speedJumpNormal, 2.5f);
  EXPECT_FLOAT_EQ(hero->balloonHeight, 80.0f);
  // A newly built controller supplies the default, so the test need not change when that number
  // does.
  EXPECT_FLOAT_EQ(hero->jumpNormalHeight, HeroController().jumpNormalHeight);
}

// The pursuer has no controller on its template here; its clip names come from PursuerClipNames,
// and each must be a state of the model's own player. The run has to loop and the attack has to
// play once.
TEST_F(CharacterContent, PursuerClipNamesNameClipsOfItsModel) {
  const ModelDesign& pursuer = Model("P01");
  GameObject* model = content::BuildModelTemplate(pursuer);
  auto* animation = model->GetComponent<platform::Animation>();
  ASSERT_NE(animation, nullptr);
  const content::PursuerClips clips = content::PursuerClipNames(pursuer);
  for (const std::string* name : {&clips.aniRun, &clips.aniJump, &clips.aniFall, &clips.aniStan, &clips.aniAttack,
                                  &clips.aniIdleStart}) {
    EXPECT_FALSE(name->empty());
    EXPECT_NE(animation->State(*name), nullptr) << *name;
  }
  EXPECT_EQ(animation->State(clips.aniRun)->wrapMode, WrapMode::loop);
  EXPECT_EQ(animation->State(clips.aniAttack)->wrapMode, WrapMode::once);
  EXPECT_EQ(model->FindChild("myCollider"), nullptr) << "the pursuer needs no body collider";
}

// Each power-up model goes onto the runner's bone its rule names, as the game attaches it.
struct AttachCase {
  const char* item;
  const char* bone;
};

TEST_F(CharacterContent, PowerUpModelsAttachToTheirBonesOnTheRunner) {
  const AttachCase cases[] = {{"ShoeLeft", "foot.L"}, {"ShoeRight", "foot.R"}, {"Magnet", "hand.R"},
                              {"Rocket", "back"},     {"Cable", "grip"},       {"Skis", "board"},
                              {"Balloon", "grip"}};
  // Builds the templates of all models together, to be looked up by code.
  content::CharacterTemplates templates = content::BuildCharacterTemplates(characters);
  GameObject* runner = GameObject::Instantiate(*templates.Find("N01"));
  for (const AttachCase& c : cases) {
    GameObject* item = templates.Find(c.item);
    ASSERT_NE(item, nullptr) << c.item;
    ASSERT_NE(item->GetComponent<ItemAddHero>(), nullptr) << c.item;
    // Items are added one after another and none is removed, so Cable and Balloon end up on the
    // grip together. The parent's name tells which bone was chosen.
    GameObject* attached = Modules::SetModelUseItem(*runner, "N01", *item, c.item, true);
    ASSERT_NE(attached, nullptr) << c.item;
    ASSERT_NE(attached->parent(), nullptr);
    EXPECT_EQ(attached->parent()->name(), c.bone) << c.item;
    EXPECT_NE(attached->GetComponentInChildren<platform::MeshRenderer>(), nullptr) << c.item;
  }
  GameObject* pickup = templates.FindPickup("Magnet");
  ASSERT_NE(pickup, nullptr);
  // A pickup lies on the road and is not worn, so it must not carry the component that the worn
  // model needs.
  EXPECT_EQ(pickup->GetComponent<ItemAddHero>(), nullptr);
  // The size is set on the child named Model, not on the pickup's root.
  EXPECT_FLOAT_EQ(pickup->FindChild("Model")->transform().localScale.x, Model("Magnet").pickupScale);
  EXPECT_EQ(pickup->GetComponentInChildren<platform::MeshRenderer>()->mesh,
            templates.Find("Magnet")->GetComponentInChildren<platform::MeshRenderer>()->mesh)
      << "the pickup reuses the model's meshes";
  EXPECT_EQ(templates.Find("MainCamera"), nullptr) << "the camera's states go onto the scene's camera";
}

// The runner wears each power-up model on its bone, posed exactly as a new copy would be (the
// scaled bone allowed for), keeps it hidden when taken off and wears the same object again.
TEST_F(CharacterContent, AWornModelIsPosedAsANewCopyAndComesBackAsTheSameObject) {
  const struct {
    const char* item;
    WornModels::Kind kind;
    const char* bone;
  } cases[] = {{"ShoeLeft", WornModels::Kind::shoeLeft, "foot.L"}, {"ShoeRight", WornModels::Kind::shoeRight, "foot.R"},
               {"Magnet", WornModels::Kind::magnet, "hand.R"},     {"Rocket", WornModels::Kind::rocket, "back"},
               {"Cable", WornModels::Kind::cable, "grip"},         {"Skis", WornModels::Kind::skis, "board"}};
  content::CharacterTemplates templates = content::BuildCharacterTemplates(characters);
  GameObject* runner = GameObject::Instantiate(*templates.Find("N01"));
  // Three different factors, so a pose that mixed up the axes or ignored the scale would differ
  // from the new copy.
  runner->transform().localScale = platform::Vec3(1.5f, 0.75f, 2.0f);  // as the character page sizes its preview
  WornModels worn;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    const GameObject& item = *templates.Find(c.item);
    GameObject* model = worn.Wear(*runner, "N01", item, c.kind);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->name(), WornModels::NameOf(c.kind));
    EXPECT_EQ(model->parent()->name(), c.bone);
    // The yardstick for the pose, attached to the same scaled runner by the plain route. It has to
    // live until the second samePose, because the lambda reads it through a reference.
    GameObject* fresh = Modules::SetModelUseItem(*runner, "N01", item, "Fresh", true);
    const auto samePose = [&](const GameObject& a) {
      EXPECT_EQ(a.transform().localPosition, fresh->transform().localPosition);
      EXPECT_EQ(a.transform().localRotation, fresh->transform().localRotation);
      EXPECT_EQ(a.transform().localScale, fresh->transform().localScale);
    };
    samePose(*model);
    // Taking off returns the object that was worn; a second call finds nothing worn and returns
    // null, although the hidden object still exists.
    EXPECT_EQ(worn.TakeOff(c.kind), model);
    EXPECT_FALSE(model->activeSelf());
    EXPECT_EQ(worn.TakeOff(c.kind), nullptr) << "not worn any more";
    EXPECT_EQ(worn.Worn(c.kind), nullptr);
    // Spoils the pose on purpose. Were Wear only to show the kept object again, the scale of 9
    // would remain and the last samePose would fail.
    model->transform().localScale = platform::Vec3(9.0f);
    EXPECT_EQ(worn.Wear(*runner, "N01", item, c.kind), model) << "the kept object";
    EXPECT_TRUE(model->activeInHierarchy());
    samePose(*model);
    GameObject::DestroyImmediate(fresh);
  }
  GameObject::DestroyImmediate(runner);
}

// Every power-up model and every board fits every runner body, on the bone its rule names.
TEST_F(CharacterContent, EveryPowerUpModelAndBoardFitsEveryRunnerBody) {
  content::CharacterTemplates templates = content::BuildCharacterTemplates(characters);
  std::vector<const ModelDesign*> runners, items;
  for (const ModelDesign& model : characters.models) {
    if (model.kind == content::ModelKind::runner) runners.push_back(&model);
    if (model.kind == content::ModelKind::item) items.push_back(&model);
  }
  EXPECT_EQ(runners.size(), 7u);
  // The 7 are the items of the attachment test above, Skis among them; the 9 are the remaining
  // boards. With Skis counted as a board this makes six other models and ten boards, 16 in all.
  EXPECT_EQ(items.size(), 7u + 9u) << "the power-up models and the ten boards";
  for (const ModelDesign* body : runners) {
    GameObject* runner = GameObject::Instantiate(*templates.Find(body->code));
    for (const ModelDesign* item : items) {
      // Seven bodies times 16 items gives 112 pairs. All items stay on the body until it is
      // destroyed, so they must not hinder each other.
      GameObject* attached = Modules::SetModelUseItem(*runner, body->code, *templates.Find(item->code), item->code, true);
      ASSERT_NE(attached, nullptr) << item->code << " on " << body->code;
      // The expected bone comes from the item's own rule for this body, so the content may choose
      // another bone for another body without a change here.
      const auto rule = std::find_if(item->attachments.begin(), item->attachments.end(),
                                     [&](const content::ModelAttachment& a) { return a.codeBody == body->code; });
      ASSERT_NE(rule, item->attachments.end());
      EXPECT_EQ(attached->parent()->name(), rule->bone) << item->code << " on " << body->code;
    }
    GameObject::DestroyImmediate(runner);
  }
}

// The runners share a skeleton but not a look or a run: their bodies differ and so do their strides.
TEST_F(CharacterContent, EachRunnerHasItsOwnClothesAndItsOwnRun) {
  // Equal pairs fall together in a set, so its size counts the different looks: two runners with
  // the same mesh and colours would leave 6 instead of 7. Changing only the colours is enough to
  // count as different.
  std::set<std::pair<std::size_t, int>> looks;  // vertex count and the summed colours
  std::set<float> strides;
  content::CharacterTemplates templates = content::BuildCharacterTemplates(characters);
  for (const ModelDesign& model : characters.models) {
    if (model.kind != content::ModelKind::runner) continue;
    std::size_t vertices = 0;
    float colours = 0.0f;
    std::vector<platform::SkinnedMeshRenderer*> bodies;
    templates.Find(model.code)->GetComponentsInChildren(bodies, true);
    for (const auto* skinned : bodies) {
      if (!skinned->mesh) continue;
      vertices += skinned->mesh->VertexCount();
      for (std::size_t i = 0; i < skinned->mesh->VertexCount(); ++i) {
        const auto vertex = skinned->mesh->Vertex(i);
        colours += vertex.colour.r + vertex.colour.g + vertex.colour.b;
      }
    }
    looks.insert({vertices, static_cast<int>(std::lround(colours))});
    // Rounded to whole degrees, so 31.2 and 31.4 count as one stride. The limit of 6 for seven
    // runners lets a single pair agree.
    strides.insert(std::round(Angles(Clip(model, "aniRunNormal"), "hips/upperLeg.L", 0.0f).x));
    // Makes sure that the run carries the runner's own code and is not borrowed from another one.
    EXPECT_EQ(Clip(model, "aniRunNormal").name(), model.code + "RunNormal");
  }
  EXPECT_EQ(looks.size(), 7u) << "seven different bodies";
  EXPECT_GE(strides.size(), 6u) << "nearly every runner strides its own way";
}

// Nothing calls Play here, so the lights must start by themselves once the car exists. Forty
// frames of 0.05 s watch them for 2 s.
TEST_F(CharacterContent, PoliceCarLightsFlashWhileItStands) {
  GameObject* car = GameObject::Instantiate(*content::BuildModelTemplate(Model("PoliceCar")));
  GameObject* red = car->FindChild("body/lightBar/lightRedOn");
  GameObject* blue = car->FindChild("body/lightBar/lightBlueOn");
  ASSERT_NE(red, nullptr);
  ASSERT_NE(blue, nullptr);
  int redOn = 0, blueOn = 0, together = 0;
  for (int i = 0; i < 40; ++i) {
    engine.Frame(0.05f);
    // A bool adds 0 or 1, so each sum is a number of frames. The limits on red demand that it is
    // neither nearly always off nor nearly always on.
    redOn += red->activeSelf();
    blueOn += blue->activeSelf();
    together += red->activeSelf() && blue->activeSelf();
  }
  EXPECT_GT(redOn, 5);
  EXPECT_LT(redOn, 35);
  EXPECT_GT(blueOn, 5);
  // Some overlap is allowed, but red must be lit alone in at least one frame.
  EXPECT_LT(together, redOn) << "red and blue take turns";
}

// Follows the camera from the menu view through the move to the run view and back. The state
// names, triggers and the event are strings shared with the content and have to match it exactly.
TEST_F(CharacterContent, CameraPlayAnimationEndsInTheRunViewStateAndStartsTheRun) {
  GameObject* camera = GameObject::Create("MainCamera");
  // Sits on the same object as the animator, where it counts the events that the clips send.
  auto* recorder = camera->AddComponent<platform::testing::EventRecorder>();
  platform::Animator& animator = content::AddAnimator(Model("MainCamera"), *camera);
  // One second without a trigger: the menu view has to hold and not leave by itself.
  Frames(10, 0.1f);
  EXPECT_TRUE(animator.IsInState("CameraMenu"));
  animator.SetTrigger("TriPlay");
  // After 0.3 s the move is still under way and must not have started the game. The 1.2 s that
  // follow bring it to 1.5 s, by which time it must be over and the event sent exactly once.
  Frames(3, 0.1f);
  EXPECT_TRUE(animator.IsInState("CameraMenuToRun"));
  EXPECT_EQ(recorder->CountOf("StartMainGame"), 0);
  Frames(12, 0.1f);
  EXPECT_TRUE(animator.IsInState("CameraMenuRun"));
  EXPECT_EQ(recorder->CountOf("StartMainGame"), 1);
  const platform::Vec3 position = camera->transform().localPosition;
  EXPECT_NEAR(position.x, 0.0f, 1e-3f);
  EXPECT_NEAR(position.y, 8.0f, 1e-3f);
  EXPECT_NEAR(position.z, -12.0f, 1e-3f);
  EXPECT_NEAR(platform::EulerFromQuat(camera->transform().localRotation).x, 14.0f, 0.01f)
      << "the run view is the camera follow's base pose, so the follow takes over without a jump";

  animator.SetTrigger("TriReset");
  Frames(2, 0.1f);
  EXPECT_TRUE(animator.IsInState("CameraMenu"));
  animator.SetTrigger("TriReset");  // a reset while already on the menu view is used up at once
  Frames(2, 0.1f);
  animator.SetTrigger("TriPlay");
  Frames(3, 0.1f);
  // A TriReset left pending from the menu view would show here, as it could pull the camera back
  // out of the move just begun.
  EXPECT_TRUE(animator.IsInState("CameraMenuToRun"));
}

}  // namespace
