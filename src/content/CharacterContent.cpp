// Look-ups on character content and the bone and role names the game's controllers rely on.
#include "content/CharacterContent.h"

namespace content {

// Gives read access to loaded character data in two ways. The Find methods walk a vector from the
// front, compare names exactly and return a pointer into the container, or null when nothing
// matches, so a caller must test the result and must not keep it past a change to that container.
// The functions in character_names return fixed tables, each built on its first call and shared by
// reference afterwards. The validator checks model files against these tables, and the controller
// set-up code keeps maps keyed by the same role and tunable names, so a name changed here has to
// change there too.
const ModelRole* ModelDesign::FindRole(std::string_view field) const {
  for (const ModelRole& role : roles)
    if (role.field == field) return &role;
  return nullptr;
}

// Compares with the name the clip itself carries, not with the file it came from. The raw pointer
// does not share ownership: it is good as long as the ClipPtr behind it lives.
const platform::AnimationClip* ModelDesign::FindClip(std::string_view name) const {
  for (const platform::ClipPtr& clip : clips)
    if (clip->name() == name) return clip.get();
  return nullptr;
}

// The validator calls this while it is still filling `nodes`, to test for duplicates and known
// parents. Adding a node may move the vector's storage, so a pointer from an earlier call must not
// be kept across an insertion.
const ModelNode* ModelDesign::FindNode(std::string_view name) const {
  for (const ModelNode& node : nodes)
    if (node.name == name) return &node;
  return nullptr;
}

// With two models of one code the first in the vector wins.
const ModelDesign* CharacterContent::Find(std::string_view code) const {
  for (const ModelDesign& model : models)
    if (model.code == code) return &model;
  return nullptr;
}

namespace character_names {

const std::vector<std::string>& BodyBones() {
  // The spelling is part of the content format: names are matched exactly, so "upperarm.l" would
  // not count as "upperArm.L".
  static const std::vector<std::string> bones = {
      "hips",       "spine",      "chest",      "neck",      "head",       "upperArm.L", "upperArm.R",
      "lowerArm.L", "lowerArm.R", "hand.L",     "hand.R",    "upperLeg.L", "upperLeg.R", "lowerLeg.L",
      "lowerLeg.R", "foot.L",     "foot.R"};
  return bones;
}

// "back" carries the jetpack, "grip" (above the head) the cable ride and the balloon, "board"
// (under the feet) the hoverboard; shoes sit on the feet and the magnet in the right hand.
const std::vector<std::string>& AttachmentBones() {
  static const std::vector<std::string> bones = {"back", "grip", "board"};
  return bones;
}

// `isList` fixes the JSON shape of a role: false wants a single clip name, true a non-empty array
// of names. It must agree with the member maps of the content loader, where false roles are found
// in the single-clip map and true ones in the list map.
const std::vector<RoleField>& RunnerRoles() {
  static const std::vector<RoleField> roles = {
      {"aniIdleMenu", false}, {"aniActionMenu", false}, {"aniOhNoMenu", false},
      {"aniRunNormal", false}, {"aniRunMagnet", false}, {"aniRunSkis", false}, {"aniRunSkisMagnet", false},
      {"aniRunRocket", false}, {"aniRunRocketMagnet", false}, {"aniRunCable", false},
      {"aniRunCableMagnet", false}, {"aniRunJumper", false}, {"aniRunBonus", false},
      {"aniJumpNormal", true}, {"aniJumpPower", true}, {"aniJumpMagnet", true}, {"aniJumpMagnetPower", true},
      {"aniJumpSkis", true}, {"aniJumpSkisPower", true}, {"aniJumpSkisMagnet", true},
      {"aniJumpSkisMagnetPower", true},
      {"aniFallNormal", false}, {"aniFallMagnet", false}, {"aniFallSkis", false}, {"aniFallSkisMagnet", false},
      {"aniFallRocket", false}, {"aniFallCable", false}, {"aniFallJumper", false},
      {"aniLeftNormal", false}, {"aniLeftMagnet", false}, {"aniLeftSkis", false}, {"aniLeftSkisMagnet", false},
      {"aniLeftRocket", false}, {"aniLeftRocketMagnet", false}, {"aniLeftCable", true},
      {"aniLeftCableMagnet", true},
      {"aniRightNormal", false}, {"aniRightMagnet", false}, {"aniRightSkis", false},
      {"aniRightSkisMagnet", false}, {"aniRightRocket", false}, {"aniRightRocketMagnet", false},
      {"aniRightCable", true}, {"aniRightCableMagnet", true},
      {"aniDownNormal", true}, {"aniDownMagnet", true}, {"aniDownSkis", true}, {"aniDownSkisMagnet", true},
      {"aniCallSkis", false},
      {"aniMoveUp", false}, {"aniMoveDown", false}, {"aniDriver", false},
      {"aniSideLeft", false}, {"aniSideRight", false},
      {"aniLeftSkisWall", false}, {"aniRightSkisWall", false}, {"aniLeftSkisWallMagnet", false},
      {"aniRightSkisWallMagnet", false},
      {"aniDieFront", false}, {"aniDieBack", false}, {"aniDieBackScene", false}, {"aniDieCatch", false}};
  return roles;
}

const std::vector<RoleField>& PursuerRoles() {
  // All six are single-clip roles. PursuerClipNames asks for the same names one by one, so a role
  // added here reaches the controller only when it is added there too.
  static const std::vector<RoleField> roles = {{"aniRun", false},  {"aniJump", false},   {"aniFall", false},
                                               {"aniStan", false}, {"aniAttack", false}, {"aniIdleStart", false}};
  return roles;
}

const std::vector<std::string>& RunnerTunables() {
  // Each name also needs an entry in the loader's tunable map. Without one the validator would
  // accept the value and ConfigureHero would pass over it.
  static const std::vector<std::string> names = {
      "moveLeftRight",   "speedMoveLeftRight", "numSpeedAct",     "jumpNormalHeight", "speedJumpNormal",
      "jumpPowerHeight", "speedJumpPower",     "jumpJumperHeight", "jumpRocketHeight", "jumpCableHeight",
      "speedJumpJumper", "speedJumpRocket",    "speedJumpCable",  "jumpBonusHeight",  "speedJumpBonus",
      "timeFallJumper",  "timeFallPower",      "timeFallNormal",  "speedMoveBack",    "numSpeedAni",
      "balloonHeight",   "speedBalloonFly"};
  return names;
}

}  // namespace character_names
}  // namespace content
