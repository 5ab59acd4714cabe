// The character content read from content/characters/: one glTF model per file (bodies as bone
// trees with a skinned mesh, props, the camera's clips, the power-up models) with the game's data
// (kind, clip roles, collider, attachment rules, animator states) as checked plain data.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "content/TrackContent.h"
#include "platform/AnimationClip.h"
#include "platform/GltfModel.h"
#include "platform/Math.h"

namespace content {

// What a model file describes; it decides which bones, roles and fields are required.
enum class ModelKind {
  runner,   // a playable character: every bone, collider, probe point and every runner clip role
  pursuer,  // the chaser: the body bones and the six chaser clip roles
  prop,     // a decorative object (the police car), optionally with clips
  camera,   // clips and animator states for the main camera; no parts
  item,     // a power-up or board model with its attachment rules
};

// An object of the model's tree that meshes hang on and clips move (a bone), as the file has it.
struct ModelNode {
  std::string name;
  std::string parent;  // "" = the model's root
  platform::Vec3 position{0.0f};
  platform::Vec3 rotation{0.0f};  // Euler angles in degrees
};

// The body collider child ("myCollider"): a unit box scaled, centred at `position`.
struct ModelCollider {
  platform::Vec3 position{0.0f, 0.5f, 0.0f};
  platform::Vec3 scale{1.0f};
};

// A clip role: the controller's field name and the clip names it plays (one, or a list).
struct ModelRole {
  std::string field;
  std::vector<std::string> clips;
};

// A power-up model's placement on one character body (an ItemAddHero rule).
struct ModelAttachment {
  std::string codeBody;
  std::string bone;
  platform::Vec3 localPoint{0.0f};
  platform::Vec3 localAngle{0.0f};
  platform::Vec3 localScale{1.0f};
};

struct AnimatorStateDesign {
  std::string name;
  std::string clip;
  float speed = 1.0f;
  bool unscaledTime = false;
};

struct AnimatorTransitionDesign {
  std::string from;  // a state, or "Any State"
  std::string to;
  std::string trigger;
  std::optional<float> exitTime;
  bool canTransitionToSelf = false;  // from "Any State": may re-enter the current state
};

struct AnimatorDesign {
  std::vector<AnimatorStateDesign> states;
  std::string defaultState;  // "" = the first state
  std::vector<AnimatorTransitionDesign> transitions;
};

struct ModelDesign {
  std::string file;  // relative to content/characters/
  std::string code;  // the body code ("N01") or the model's name ("Magnet")
  ModelKind kind = ModelKind::prop;
  std::vector<ModelNode> nodes;
  std::shared_ptr<const platform::GltfModel> gltf;  // the file as read: meshes, skins, the tree
  std::optional<ModelCollider> collider;
  std::optional<platform::Vec3> probe;  // "pointCheckRay", local to the root
  std::vector<platform::ClipPtr> clips;  // the file's animations
  std::vector<ModelRole> roles;
  std::string defaultClip;  // played by the model's Animation when nothing else plays
  std::vector<ModelAttachment> attachments;
  float pickupScale = 1.0f;  // size of the track pickup made from an item model
  std::optional<AnimatorDesign> animator;
  // Runner only: the character's own values of the controller's public tunables, by field name
  // (the controller's defaults hold for the rest).
  std::vector<std::pair<std::string, float>> tunables;

  const ModelRole* FindRole(std::string_view field) const;
  const platform::AnimationClip* FindClip(std::string_view name) const;
  const ModelNode* FindNode(std::string_view name) const;
};

struct CharacterContent {
  std::vector<ModelDesign> models;  // in file name order

  const ModelDesign* Find(std::string_view code) const;
};

// Names the content relies on.
namespace character_names {
// The bones every humanoid body has (runner and pursuer).
const std::vector<std::string>& BodyBones();
// The bones only a playable character has: where power-up models attach.
const std::vector<std::string>& AttachmentBones();
// Every clip role field of the runner's controller; `isList` is true for the list roles.
struct RoleField {
  const char* field;
  bool isList;
};
const std::vector<RoleField>& RunnerRoles();
const std::vector<RoleField>& PursuerRoles();
// The runner controller's public float tunables a character may set.
const std::vector<std::string>& RunnerTunables();
}  // namespace character_names

}  // namespace content
