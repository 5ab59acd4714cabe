// Turns checked character content into inert templates: bone hierarchies dressed in mesh
// renderers, an Animation holding every clip, the collider and probe children, ItemAddHero rules
// on power-up models, animator states for the camera; and hands role tables to the controllers.
// Everything is built once at load; instances share the meshes and clips of their template.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "content/CharacterContent.h"
#include "platform/GameObject.h"

class HeroController;

namespace platform {
class Animator;
}

namespace content {

// One inert template (GameObject::CreateTemplate) named after the model's code:
// - every node as a child object at its pose, under its parent node (bones have unit scale);
// - every part as a child of its node with a MeshRenderer (a shared unit primitive, tinted);
// - "myCollider" with a BoxCollider and "pointCheckRay" when the model has them; a runner also
//   gets a Rigidbody that does not rotate, and the root and collider go on "VOD-Hero";
// - an Animation with every clip under its name (default clip as given) when there are clips;
// - an ItemAddHero with one rule per attachment for item models;
// - an Animator built from the animator states when given.
platform::GameObject* BuildModelTemplate(const ModelDesign& model);

// The track pickup version of an item model: the same parts scaled by pickupScale, without
// attachment rules.
platform::GameObject* BuildPickupTemplate(const ModelDesign& model);

// Adds the model's animator states and transitions to `object` (the main camera carries them
// beside its page and camera components). Throws ContentError when the model has no animator.
platform::Animator& AddAnimator(const ModelDesign& model, platform::GameObject& object);

// Writes the runner's clip role table into the controller's clip fields and its tunables into
// the controller's fields of those names, and points aniHero,
// myCollider, pointCheckRay and pointShowHero (where the start animation begins, a bone of that
// name) at the controller object's own Animation and children.
void ConfigureHero(const ModelDesign& model, HeroController& hero);
// Whether ConfigureHero knows a tunable of that name (every name the validator accepts is one).
bool IsHeroTunable(std::string_view name);

// The chaser's clip names by role, for the scene set-up to give to the pursuer's controller.
struct PursuerClips {
  std::string aniRun, aniJump, aniFall, aniStan, aniAttack, aniIdleStart;
};
PursuerClips PursuerClipNames(const ModelDesign& model);

// The first clip name of a role ("" when the model lacks the role).
std::string RoleClip(const ModelDesign& model, std::string_view field);

struct CharacterTemplates {
  std::vector<platform::GameObject*> models;   // one per model file except cameras, in content order
  std::vector<platform::GameObject*> pickups;  // one per item model
  platform::GameObject* Find(std::string_view code) const;
  platform::GameObject* FindPickup(std::string_view code) const;
};

// Templates for every model of checked content.
CharacterTemplates BuildCharacterTemplates(const CharacterContent& content);

}  // namespace content
