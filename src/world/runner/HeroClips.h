// The runner's clip set and the choice among it: which clip a role plays in the run set the
// power-ups select (the run, the side step, the jump, the roll, the fall), and the predicates on
// the clip role that plays now. A plain part of HeroController (its base), without the engine:
// HeroController plays what it chooses.
#pragma once

#include <string>
#include <vector>

#include "platform/Ref.h"
#include "world/runner/TypeAniRun.h"

namespace platform {
class Animation;
}

// A clip is named by its state in the character model's clip player (`aniHero`); an empty name
// or a name the player lacks is a missing clip. Where a role has several clips, one is drawn at
// every start.
using HeroClip = std::string;
using HeroClipList = std::vector<std::string>;

class HeroClips {
 public:
  // A role's clip: one clip, or a list to draw one from (`list` set), or none (`role` none).
  struct Choice {
    const HeroClip* clip = nullptr;
    const HeroClipList* list = nullptr;
    TypeAniRun role = TypeAniRun::none;
  };

  platform::Ref<platform::Animation> aniHero{"aniHero"};  // the model's clip player
  float numSpeedAni = 3.0f;
  TypeAniRun mesAniRunNow = TypeAniRun::runNormal;  // the role of the clip that plays
  TypeAniRun typeAniRun = TypeAniRun::runNormal;    // the run set the power-ups select
  HeroClip aniIdleMenu;
  HeroClip aniActionMenu, aniOhNoMenu;
  HeroClip aniRunNormal, aniRunMagnet, aniRunSkis, aniRunSkisMagnet;
  HeroClip aniRunRocket, aniRunRocketMagnet, aniRunCable, aniRunCableMagnet, aniRunJumper, aniRunBonus;
  HeroClipList aniJumpNormal, aniJumpPower, aniJumpMagnet, aniJumpMagnetPower;
  HeroClipList aniJumpSkis, aniJumpSkisPower, aniJumpSkisMagnet, aniJumpSkisMagnetPower;
  HeroClip aniFallNormal, aniFallMagnet, aniFallSkis, aniFallSkisMagnet;
  HeroClip aniFallRocket, aniFallCable, aniFallJumper;
  HeroClip aniLeftNormal, aniLeftMagnet, aniLeftSkis, aniLeftSkisMagnet, aniLeftRocket, aniLeftRocketMagnet;
  HeroClipList aniLeftCable, aniLeftCableMagnet;
  HeroClip aniRightNormal, aniRightMagnet, aniRightSkis, aniRightSkisMagnet, aniRightRocket, aniRightRocketMagnet;
  HeroClipList aniRightCable, aniRightCableMagnet;
  HeroClipList aniDownNormal, aniDownMagnet, aniDownSkis, aniDownSkisMagnet;
  HeroClip aniCallSkis;
  HeroClip aniMoveUp, aniMoveDown, aniDriver;
  HeroClip aniSideLeft, aniSideRight;
  HeroClip aniLeftSkisWall, aniRightSkisWall, aniLeftSkisWallMagnet, aniRightSkisWallMagnet;
  HeroClip aniDieFront, aniDieBack, aniDieBackScene, aniDieCatch;

  // The run clip of a run set (none for the sets without one).
  const HeroClip& RunClipOf(TypeAniRun set) const;
  // One clip of a role with several, each equally likely (the game's one random generator).
  static const HeroClip& DrawClip(const HeroClipList& list);
  // The clip of a choice: its one clip, or one drawn from its list.
  static const HeroClip& Pick(const Choice& choice);

  // The role's clip in the selected run set; none where the set has no such clip (the trampoline
  // has no side step, the rides no jump, roll or fall of their own).
  Choice SideStepOf(bool moveLeft) const;
  Choice JumpOf(bool sneakers) const;
  Choice RollOf() const;
  Choice FallOf() const;
  // The ground set from the hoverboard and the magnet.
  static TypeAniRun GroundSet(bool hoverboard, bool magnet);

  // The role that plays now: a run clip; a jump or fall (no return to the run while it plays);
  // a jump (no second jump).
  bool PlaysRunClip() const;
  bool PlaysJumpOrFall() const;
  bool PlaysJump() const;
  // Field by field (a runner reset for the next run is compared with a new one).
  friend bool operator==(const HeroClips&, const HeroClips&) = default;
};
