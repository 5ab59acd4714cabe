// Building of character, prop and power-up model templates from checked character content.
#include "content/CharacterContentLoader.h"

#include <map>

#include "state/ItemAddHero.h"
#include "platform/Animation.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Layers.h"
#include "platform/GltfModel.h"
#include "platform/PhysicsComponents.h"
#include "world/runner/HeroController.h"

namespace content {
namespace {

using platform::GameObject;

// BuildPickupTemplate and FindPickup both append this suffix, so a template's name and the name
// looked up for it agree only while they share it.
constexpr const char* kPickupSuffix = "Pickup";  // "MagnetPickup" is the track version of "Magnet"

// Makes a named child posed relative to `parent`. `rotation` is in Euler angles, and the scale is
// left for the caller to set afterwards, as AddPhysics does for the collider.
GameObject* Node(const std::string& name, GameObject* parent, platform::Vec3 position, platform::Vec3 rotation) {
  GameObject* object = GameObject::Create(name, parent);
  object->transform().localPosition = position;
  object->transform().localRotation = platform::QuatFromEuler(rotation);
  return object;
}

// The model's tree under `root`: its nodes (bones) at their poses with the meshes on them, the
// skinned body bound to the bones. Every copy of the template shares the meshes.
void BuildBody(const ModelDesign& model, GameObject* root) {
  // With no glTF data the root simply stays without meshes or bones; the later build steps still
  // run on it.
  if (model.gltf) platform::BuildGltfObjects(*model.gltf, *root);
}

// Looks the layer up by name. A negative index means the project does not define that layer, and
// the object then keeps the layer it has instead of being given an invalid one.
void SetLayerIfDefined(GameObject* object, const char* layerName) {
  const int layer = platform::Layers::NameToLayer(layerName);
  if (layer >= 0) object->SetLayer(layer);
}

// Adds the parts that physics and probing need. The child names "myCollider" and "pointCheckRay"
// are a contract with ConfigureHero, which finds the children by these names, so a rename has to
// be made in both places.
void AddPhysics(const ModelDesign& model, GameObject* root) {
  if (model.collider) {
    GameObject* collider = Node("myCollider", root, model.collider->position, platform::Vec3(0.0f));
    collider->transform().localScale = model.collider->scale;
    if (model.kind == ModelKind::runner) {
      // A round body: contacts are reported where the body is touched (a box's corner points
      // would make a side bump look like a hit at the feet). Unit-sized, so the scale sizes it.
      auto* capsule = collider->AddComponent<platform::CapsuleCollider>();
      // The diameter, 2 * 0.5 = 1, equals the height of 1, so the capsule fills the same unit box
      // that the collider's scale is written for. Other values here would resize each runner's
      // body without any change in its model file.
      capsule->radius = 0.5f;
      capsule->height = 1.0f;
    } else {
      collider->AddComponent<platform::BoxCollider>();
    }
    if (model.kind == ModelKind::runner) SetLayerIfDefined(collider, "VOD-Hero");
  }
  // The probe does not depend on the collider: a model may have either one alone. Its position is
  // local to the root, not to the collider child, so the collider's scale does not distort it.
  if (model.probe) Node("pointCheckRay", root, *model.probe, platform::Vec3(0.0f));
  if (model.kind == ModelKind::runner) {
    SetLayerIfDefined(root, "VOD-Hero");
    // The body sits on the root while the shape sits on the child, so physics moves the whole
    // model and not just its collider. Rotation is frozen so that contacts cannot tip the runner
    // over.
    auto* body = root->AddComponent<platform::Rigidbody>();
    body->freezeRotation = true;
    body->freezePositionZ = true;  // the track slides toward the runner, which never moves along z
  }
}

// Gives the model an Animation holding its clips. A model without clips gets no such component,
// and a camera model is left out because its clips are played through the states that AddAnimator
// sets up.
void AddClips(const ModelDesign& model, GameObject* root) {
  if (model.clips.empty() || model.kind == ModelKind::camera) return;
  auto* animation = root->AddComponent<platform::Animation>();
  for (const platform::ClipPtr& clip : model.clips) animation->AddClip(clip);
  animation->defaultClip = model.defaultClip;
  // Automatic play needs a clip to start with, so an empty default clip leaves the component idle
  // until something plays a clip by request.
  animation->playAutomatically = !model.defaultClip.empty();
}

// Copies the attachment rules onto an item's root, one entry per character body and in the file's
// order. An item without rules still gets the component, with an empty list.
void AddRules(const ModelDesign& model, GameObject* root) {
  if (model.kind != ModelKind::item) return;
  auto* rules = root->AddComponent<ItemAddHero>();
  for (const ModelAttachment& rule : model.attachments)
    rules->setupItem.emplace_back(rule.codeBody, rule.bone, rule.localPoint, rule.localAngle, rule.localScale);
}

// Finds a clip by exact name; with duplicates the first in file order wins. It throws instead of
// returning null, so a state that names a missing clip stops the build with the model's code in
// the message.
platform::ClipPtr ClipNamed(const ModelDesign& model, const std::string& name) {
  for (const platform::ClipPtr& clip : model.clips)
    if (clip->name() == name) return clip;
  throw platform::ContentError("model " + model.code + ": no clip named \"" + name + "\"");
}

// Field name -> member of the runner's controller, for the single-clip and the list roles.
const std::map<std::string_view, HeroClip HeroController::*>& HeroClipFields() {
  // Built once, on the first call, and then shared. The keys view string literals, which live as
  // long as the program, so no text is copied. A key has to match the role's field name in the
  // content exactly, including case.
  static const std::map<std::string_view, HeroClip HeroController::*> fields = {
      {"aniIdleMenu", &HeroController::aniIdleMenu}, {"aniActionMenu", &HeroController::aniActionMenu},
      {"aniOhNoMenu", &HeroController::aniOhNoMenu}, {"aniRunNormal", &HeroController::aniRunNormal},
      {"aniRunMagnet", &HeroController::aniRunMagnet}, {"aniRunSkis", &HeroController::aniRunSkis},
      {"aniRunSkisMagnet", &HeroController::aniRunSkisMagnet}, {"aniRunRocket", &HeroController::aniRunRocket},
      {"aniRunRocketMagnet", &HeroController::aniRunRocketMagnet}, {"aniRunCable", &HeroController::aniRunCable},
      {"aniRunCableMagnet", &HeroController::aniRunCableMagnet}, {"aniRunJumper", &HeroController::aniRunJumper},
      {"aniRunBonus", &HeroController::aniRunBonus}, {"aniFallNormal", &HeroController::aniFallNormal},
      {"aniFallMagnet", &HeroController::aniFallMagnet}, {"aniFallSkis", &HeroController::aniFallSkis},
      {"aniFallSkisMagnet", &HeroController::aniFallSkisMagnet}, {"aniFallRocket", &HeroController::aniFallRocket},
      {"aniFallCable", &HeroController::aniFallCable}, {"aniFallJumper", &HeroController::aniFallJumper},
      {"aniLeftNormal", &HeroController::aniLeftNormal}, {"aniLeftMagnet", &HeroController::aniLeftMagnet},
      {"aniLeftSkis", &HeroController::aniLeftSkis}, {"aniLeftSkisMagnet", &HeroController::aniLeftSkisMagnet},
      {"aniLeftRocket", &HeroController::aniLeftRocket},
      {"aniLeftRocketMagnet", &HeroController::aniLeftRocketMagnet},
      {"aniRightNormal", &HeroController::aniRightNormal}, {"aniRightMagnet", &HeroController::aniRightMagnet},
      {"aniRightSkis", &HeroController::aniRightSkis}, {"aniRightSkisMagnet", &HeroController::aniRightSkisMagnet},
      {"aniRightRocket", &HeroController::aniRightRocket},
      {"aniRightRocketMagnet", &HeroController::aniRightRocketMagnet},
      {"aniCallSkis", &HeroController::aniCallSkis}, {"aniMoveUp", &HeroController::aniMoveUp},
      {"aniMoveDown", &HeroController::aniMoveDown}, {"aniDriver", &HeroController::aniDriver},
      {"aniSideLeft", &HeroController::aniSideLeft}, {"aniSideRight", &HeroController::aniSideRight},
      {"aniLeftSkisWall", &HeroController::aniLeftSkisWall}, {"aniRightSkisWall", &HeroController::aniRightSkisWall},
      {"aniLeftSkisWallMagnet", &HeroController::aniLeftSkisWallMagnet},
      {"aniRightSkisWallMagnet", &HeroController::aniRightSkisWallMagnet},
      {"aniDieFront", &HeroController::aniDieFront}, {"aniDieBack", &HeroController::aniDieBack},
      {"aniDieBackScene", &HeroController::aniDieBackScene}, {"aniDieCatch", &HeroController::aniDieCatch}};
  return fields;
}

// The roles that take a whole list of clips. They need their own map because a pointer to a
// HeroClipList member has a different type from one to a HeroClip member. No key is in both maps,
// so the order in which ConfigureHero tries them does not change the result.
const std::map<std::string_view, HeroClipList HeroController::*>& HeroClipListFields() {
  static const std::map<std::string_view, HeroClipList HeroController::*> fields = {
      {"aniJumpNormal", &HeroController::aniJumpNormal}, {"aniJumpPower", &HeroController::aniJumpPower},
      {"aniJumpMagnet", &HeroController::aniJumpMagnet}, {"aniJumpMagnetPower", &HeroController::aniJumpMagnetPower},
      {"aniJumpSkis", &HeroController::aniJumpSkis}, {"aniJumpSkisPower", &HeroController::aniJumpSkisPower},
      {"aniJumpSkisMagnet", &HeroController::aniJumpSkisMagnet},
      {"aniJumpSkisMagnetPower", &HeroController::aniJumpSkisMagnetPower},
      {"aniLeftCable", &HeroController::aniLeftCable}, {"aniLeftCableMagnet", &HeroController::aniLeftCableMagnet},
      {"aniRightCable", &HeroController::aniRightCable},
      {"aniRightCableMagnet", &HeroController::aniRightCableMagnet},
      {"aniDownNormal", &HeroController::aniDownNormal}, {"aniDownMagnet", &HeroController::aniDownMagnet},
      {"aniDownSkis", &HeroController::aniDownSkis}, {"aniDownSkisMagnet", &HeroController::aniDownSkisMagnet}};
  return fields;
}

// Float members that a character may override, by name. IsHeroTunable and ConfigureHero both read
// this map, so adding an entry makes the name known to both at once.
const std::map<std::string_view, float HeroController::*>& HeroTunableFields() {
  static const std::map<std::string_view, float HeroController::*> fields = {
      {"moveLeftRight", &HeroController::moveLeftRight}, {"speedMoveLeftRight", &HeroController::speedMoveLeftRight},
      {"numSpeedAct", &HeroController::numSpeedAct}, {"jumpNormalHeight", &HeroController::jumpNormalHeight},
      {"speedJumpNormal", &HeroController::speedJumpNormal}, {"jumpPowerHeight", &HeroController::jumpPowerHeight},
      {"speedJumpPower", &HeroController::speedJumpPower}, {"jumpJumperHeight", &HeroController::jumpJumperHeight},
      {"jumpRocketHeight", &HeroController::jumpRocketHeight}, {"jumpCableHeight", &HeroController::jumpCableHeight},
      {"speedJumpJumper", &HeroController::speedJumpJumper}, {"speedJumpRocket", &HeroController::speedJumpRocket},
      {"speedJumpCable", &HeroController::speedJumpCable}, {"jumpBonusHeight", &HeroController::jumpBonusHeight},
      {"speedJumpBonus", &HeroController::speedJumpBonus}, {"timeFallJumper", &HeroController::timeFallJumper},
      {"timeFallPower", &HeroController::timeFallPower}, {"timeFallNormal", &HeroController::timeFallNormal},
      {"speedMoveBack", &HeroController::speedMoveBack}, {"numSpeedAni", &HeroController::numSpeedAni},
      {"balloonHeight", &HeroController::balloonHeight}, {"speedBalloonFly", &HeroController::speedBalloonFly}};
  return fields;
}

}  // namespace

// A name accepted here is one that ConfigureHero can write, since both consult the same map.
bool IsHeroTunable(std::string_view name) { return HeroTunableFields().count(name) != 0; }

// Assembles a full template named by the bare model code, which is the name
// CharacterTemplates::Find compares with. The body goes first, then physics, clips and rules are
// added to the same root.
GameObject* BuildModelTemplate(const ModelDesign& model) {
  GameObject* root = GameObject::CreateTemplate(model.code);
  BuildBody(model, root);
  AddPhysics(model, root);
  AddClips(model, root);
  AddRules(model, root);
  // AddAnimator throws for a model without animator states, and most kinds of model may lack them,
  // hence the test.
  if (model.animator) AddAnimator(model, *root);
  return root;
}

// Builds the version that lies on the track: only the looks, without collider, clips or attachment
// rules.
GameObject* BuildPickupTemplate(const ModelDesign& model) {
  GameObject* root = GameObject::CreateTemplate(model.code + kPickupSuffix);
  GameObject* body = GameObject::Create("Model", root);
  BuildBody(model, body);
  // The scale goes on the "Model" child, not the root. With a pickupScale of 1.5 the root stays at
  // 1 while the meshes grow by half, so whoever places the pickup can set the root's transform
  // without losing the size.
  body->transform().localScale = platform::Vec3(model.pickupScale);
  return root;
}

// Works on any object, not only on a template's root, so a model's states can drive an object
// built elsewhere. The states are added first because the default state and the transitions refer
// to them by name.
platform::Animator& AddAnimator(const ModelDesign& model, GameObject& object) {
  if (!model.animator) throw platform::ContentError("model " + model.code + " has no animator states");
  auto* animator = object.AddComponent<platform::Animator>();
  for (const AnimatorStateDesign& state : model.animator->states)
    animator->AddState(state.name, ClipNamed(model, state.clip), state.speed, state.unscaledTime);
  // An empty name leaves the choice to the animator, for which the content's convention is the
  // first state; this makes the order of the states in the file matter.
  if (!model.animator->defaultState.empty()) animator->SetDefaultState(model.animator->defaultState);
  for (const AnimatorTransitionDesign& design : model.animator->transitions) {
    platform::AnimatorTransition transition;
    transition.from = design.from;
    transition.to = design.to;
    transition.trigger = design.trigger;
    // The flag keeps "no exit time" apart from an exit time of zero: an absent value gives false
    // and 1.0, while 0.0 gives true and 0.0. The 1.0 is just a filler when the flag is false.
    transition.hasExitTime = design.exitTime.has_value();
    transition.exitTime = design.exitTime.value_or(1.0f);
    transition.canTransitionToSelf = design.canTransitionToSelf;
    animator->AddTransition(std::move(transition));
  }
  return *animator;
}

// Fills a controller from its model's data. The hero must already be on an object that has the
// parts of the model's template, because the component and the children are looked up there.
void ConfigureHero(const ModelDesign& model, HeroController& hero) {
  // A single-clip field takes the first name of the role: {"a", "b"} stores "a", and an empty list
  // stores an empty string. A list field takes all the names. A field found in neither map is
  // passed over, and controller fields that no role mentions keep their values.
  for (const ModelRole& role : model.roles) {
    if (auto it = HeroClipFields().find(role.field); it != HeroClipFields().end())
      hero.*(it->second) = role.clips.empty() ? std::string() : role.clips.front();
    else if (auto list = HeroClipListFields().find(role.field); list != HeroClipListFields().end())
      hero.*(list->second) = role.clips;
  }
  // Only the listed tunables are written, so the others keep the controller's defaults.
  for (const auto& [name, value] : model.tunables)
    if (auto it = HeroTunableFields().find(name); it != HeroTunableFields().end()) hero.*(it->second) = value;
  GameObject* object = hero.gameObject();
  // Assigned whatever the lookup gives, unlike the three children below, which replace the
  // controller's value only when they are found.
  hero.aniHero = object->GetComponent<platform::Animation>();
  if (GameObject* collider = object->FindChild("myCollider")) hero.myCollider = collider;
  if (GameObject* probe = object->FindChild("pointCheckRay")) hero.pointCheckRay = probe;
  // AddPhysics does not create this child, so its presence depends on the object the hero is on;
  // without it the earlier value stands.
  if (GameObject* start = object->FindChild("pointShowHero")) hero.pointShowHero = start;
}

// Gives the first clip of a role. A missing role and a role with no clips both come out as an
// empty string, so callers cannot tell the two apart.
std::string RoleClip(const ModelDesign& model, std::string_view field) {
  const ModelRole* role = model.FindRole(field);
  return role && !role->clips.empty() ? role->clips.front() : std::string();
}

// The names are passed by position, so their order has to follow that of PursuerClips; swapping
// two would compile and play the wrong motion.
PursuerClips PursuerClipNames(const ModelDesign& model) {
  return {RoleClip(model, "aniRun"),  RoleClip(model, "aniJump"),   RoleClip(model, "aniFall"),
          RoleClip(model, "aniStan"), RoleClip(model, "aniAttack"), RoleClip(model, "aniIdleStart")};
}

// Compares whole names and returns the first match, or null when no template has the code. Camera
// models are not found here, since BuildCharacterTemplates skips them.
GameObject* CharacterTemplates::Find(std::string_view code) const {
  for (GameObject* model : models)
    if (model->name() == code) return model;
  return nullptr;
}

// Takes the plain model code and adds the suffix itself: "Magnet" finds "MagnetPickup", whereas
// passing "MagnetPickup" would look for "MagnetPickupPickup". Codes of models other than items
// give null, as only items get a pickup.
GameObject* CharacterTemplates::FindPickup(std::string_view code) const {
  const std::string name = std::string(code) + kPickupSuffix;
  for (GameObject* pickup : pickups)
    if (pickup->name() == name) return pickup;
  return nullptr;
}

// Builds the templates in the content's order. The two lists do not share indices: a runner
// followed by an item gives two models but one pickup, so the item is models[1] and pickups[0].
// Look them up by code instead.
CharacterTemplates BuildCharacterTemplates(const CharacterContent& content) {
  CharacterTemplates templates;
  for (const ModelDesign& model : content.models) {
    if (model.kind == ModelKind::camera) continue;
    templates.models.push_back(BuildModelTemplate(model));
    if (model.kind == ModelKind::item) templates.pickups.push_back(BuildPickupTemplate(model));
  }
  return templates;
}

}  // namespace content
