/*
 * Chooses the clip and role the runner should play, without playing anything. The choosers for
 * side step, jump, roll and fall switch on typeAniRun, the selected run set, and return a Choice
 * that points at one clip or at a list. Pick then turns that into a clip name, drawing at random
 * from a list. A Choice points into this object's own fields, so it must not outlive them. The
 * predicates read mesAniRunNow instead, the role playing now, and test it against ranges of roles.
 */
#include "world/runner/HeroClips.h"

#include "platform/Random.h"

namespace {

// Both ends are included. The test goes by the numeric order of TypeAniRun, so moving or inserting
// a role there can change what the predicates below answer.
bool Between(TypeAniRun role, TypeAniRun first, TypeAniRun last) {
  return static_cast<int>(role) >= static_cast<int>(first) && static_cast<int>(role) <= static_cast<int>(last);
}

// An empty name that lives as long as the program, so the methods can return a reference to it
// when there is no clip.
const HeroClip kNoClip;

// Keeps the address of the clip, not a copy, so pass a field and not a temporary.
HeroClips::Choice One(const HeroClip& clip, TypeAniRun role) { return {&clip, nullptr, role}; }
HeroClips::Choice Drawn(const HeroClipList& list, TypeAniRun role) { return {nullptr, &list, role}; }

}  // namespace

const HeroClip& HeroClips::RunClipOf(TypeAniRun set) const {
  switch (set) {
    case TypeAniRun::runNormal: return aniRunNormal;
    case TypeAniRun::runMagnet: return aniRunMagnet;
    case TypeAniRun::runSkis: return aniRunSkis;
    case TypeAniRun::runSkisMagnet: return aniRunSkisMagnet;
    case TypeAniRun::runRocket: return aniRunRocket;
    case TypeAniRun::runRocketMagnet: return aniRunRocketMagnet;
    case TypeAniRun::runCable: return aniRunCable;
    case TypeAniRun::runCableMagnet: return aniRunCableMagnet;
    case TypeAniRun::runJumper: return aniRunJumper;
    default: return kNoClip;
  }
}

const HeroClip& HeroClips::DrawClip(const HeroClipList& list) {
  // An empty list must return here, since there would be no valid index to draw. For three clips
  // the draw is Range(0, 3), which gives 0, 1 or 2.
  if (list.empty()) return kNoClip;
  return list[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(list.size())))];
}

const HeroClip& HeroClips::Pick(const Choice& choice) {
  // A list takes precedence over a single clip. A default Choice has neither and ends as the empty
  // name.
  if (choice.list != nullptr) return DrawClip(*choice.list);
  return choice.clip != nullptr ? *choice.clip : kNoClip;
}

HeroClips::Choice HeroClips::SideStepOf(bool moveLeft) const {
  using R = TypeAniRun;
  switch (typeAniRun) {
    case R::runNormal: return moveLeft ? One(aniLeftNormal, R::moveNormalLeft) : One(aniRightNormal, R::moveNormalRight);
    case R::runMagnet: return moveLeft ? One(aniLeftMagnet, R::moveMagnetLeft) : One(aniRightMagnet, R::moveMagnetRight);
    case R::runSkis: return moveLeft ? One(aniLeftSkis, R::moveSkisLeft) : One(aniRightSkis, R::moveSkisRight);
    case R::runSkisMagnet:
      return moveLeft ? One(aniLeftSkisMagnet, R::moveSkisMagnetLeft) : One(aniRightSkisMagnet, R::moveSkisMagnetRight);
    case R::runRocket: return moveLeft ? One(aniLeftRocket, R::moveRocketLeft) : One(aniRightRocket, R::moveRocketRight);
    case R::runRocketMagnet:
      return moveLeft ? One(aniLeftRocketMagnet, R::moveRocketMagnetLeft)
                      : One(aniRightRocketMagnet, R::moveRocketMagnetRight);
    // The cable sets hold several clips per side, so they return a list where the other sets
    // return one clip.
    case R::runCable: return moveLeft ? Drawn(aniLeftCable, R::moveCableLeft) : Drawn(aniRightCable, R::moveCableRight);
    case R::runCableMagnet:
      return moveLeft ? Drawn(aniLeftCableMagnet, R::moveCableMagnetLeft)
                      : Drawn(aniRightCableMagnet, R::moveCableMagnetRight);
    default: return {};
  }
}

HeroClips::Choice HeroClips::JumpOf(bool sneakers) const {
  using R = TypeAniRun;
  switch (typeAniRun) {
    case R::runNormal: return sneakers ? Drawn(aniJumpPower, R::jumpPower) : Drawn(aniJumpNormal, R::jumpNormal);
    case R::runMagnet:
      return sneakers ? Drawn(aniJumpMagnetPower, R::jumpMagnetPower) : Drawn(aniJumpMagnet, R::jumpMagnet);
    case R::runSkis: return sneakers ? Drawn(aniJumpSkisPower, R::jumpSkisPower) : Drawn(aniJumpSkis, R::jumpSkis);
    case R::runSkisMagnet:
      return sneakers ? Drawn(aniJumpSkisMagnetPower, R::jumpSkisMagnetPower) : Drawn(aniJumpSkisMagnet, R::jumpSkisMagnet);
    default: return {};
  }
}

HeroClips::Choice HeroClips::RollOf() const {
  using R = TypeAniRun;
  switch (typeAniRun) {
    case R::runNormal: return Drawn(aniDownNormal, R::downNormal);
    case R::runMagnet: return Drawn(aniDownMagnet, R::downMagnet);
    case R::runSkis: return Drawn(aniDownSkis, R::downSkis);
    case R::runSkisMagnet: return Drawn(aniDownSkisMagnet, R::downSkisMagnet);
    default: return {};
  }
}

HeroClips::Choice HeroClips::FallOf() const {
  using R = TypeAniRun;
  switch (typeAniRun) {
    case R::runNormal: return One(aniFallNormal, R::fallNormal);
    case R::runMagnet: return One(aniFallMagnet, R::fallMagnet);
    case R::runSkis: return One(aniFallSkis, R::fallSkis);
    case R::runSkisMagnet: return One(aniFallSkisMagnet, R::fallSkisMagnet);
    default: return {};
  }
}

// Only works out the set; the caller has to store it in typeAniRun. Hoverboard with magnet gives
// runSkisMagnet, and neither gives runNormal.
TypeAniRun HeroClips::GroundSet(bool hoverboard, bool magnet) {
  if (hoverboard) return magnet ? TypeAniRun::runSkisMagnet : TypeAniRun::runSkis;
  return magnet ? TypeAniRun::runMagnet : TypeAniRun::runNormal;
}

bool HeroClips::PlaysRunClip() const { return Between(mesAniRunNow, TypeAniRun::runNormal, TypeAniRun::runJumper); }
// Starts at the same role as PlaysJump but reaches on to fallJumper, so falls count here and not
// there.
bool HeroClips::PlaysJumpOrFall() const { return Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::fallJumper); }
bool HeroClips::PlaysJump() const { return Between(mesAniRunNow, TypeAniRun::jumpNormal, TypeAniRun::jumpSkisMagnetPower); }
