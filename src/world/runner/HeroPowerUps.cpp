// Pickups, timed power-ups, rides, the hoverboard and the score multiplier on the runner: what a
// pickup does once taken, which flag, model, clip set and time panel each power-up has, how the
// rides exclude one another, and the removers the closing panels call back.
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "state/RunSpeed.h"
#include "state/ModulesEffects.h"
#include "state/RunServices.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "platform/Animation.h"
#include "platform/Log.h"
#include "platform/ParticleSystem.h"
#include "platform/Text.h"
#include "world/runner/HeroController.h"

namespace {

constexpr float kLabelDelay = 0.3f;          // the added-points effect's life
// How long the challenge panel stays up before AudoHideChallenge switches it off.
constexpr float kChallengeShowSeconds = 2.0f;

using Worn = WornModels::Kind;

// Panel icons: entries of Modules::listIconItem.
constexpr int kIconHoverboard = HeroGear::PanelIcon(TypeItems::hoverboard);
constexpr int kIconSneaker = HeroGear::PanelIcon(TypeItems::sneaker);
constexpr int kIconMagnet = HeroGear::PanelIcon(TypeItems::magnet);
constexpr int kIconJetpack = HeroGear::PanelIcon(TypeItems::jetpack);
constexpr int kIconXPoint = HeroGear::PanelIcon(TypeItems::xpoint);
constexpr int kIconHoverbike = HeroGear::PanelIcon(TypeItems::hoverbike);

}  // namespace

// ------------------------------------------------------------------------------ dispatch

void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  // useBuy matters only to the score booster; the other kinds are handled the same way with or
  // without it. The jetpack, trampoline and hoverbike share one order: snap to the item's lane,
  // set the flag, start the fly effect, choose the clips and jump last.
  switch (codeItem) {
    case TypeItems::coin:
      wallet::Add(Modules::coinPlayer, 1);
      break;
    case TypeItems::key: wallet::Add(Modules::totalKey, 1); break;
    case TypeItems::sneaker:
      // Sneakers taken while a pair is already in force find both shoes on, so only the flag and
      // the panel are renewed. The test has to come before SetInForce, or the first pair would get
      // no shoes.
      if (!Modules::usePower) {
        AttachPowerUpModel(Modules::itemShoeLeft, Worn::shoeLeft);
        AttachPowerUpModel(Modules::itemShoeRight, Worn::shoeRight);
      }
      Modules::RunState::SetInForce(TypeItems::sneaker, true);
      ShowPowerUpPanel(TypeItems::sneaker, kIconSneaker);
      break;
    case TypeItems::magnet:
      if (!Modules::useMagnet) AttachPowerUpModel(Modules::itemMagnet, Worn::magnet);
      Modules::RunState::SetInForce(TypeItems::magnet, true);
      ShowPowerUpPanel(TypeItems::magnet, kIconMagnet);
      SetAniAddMagnet();
      break;
    case TypeItems::jetpack:
      if (!Modules::useRocket) AttachPowerUpModel(Modules::itemRocket, Worn::rocket);
      SetLaneFollowItem(pointXItems);
      Modules::RunState::PursuerFar();
      Modules::RunState::SetInForce(TypeItems::jetpack, true);
      ShowPowerUpPanel(TypeItems::jetpack, kIconJetpack);
      CreateEffectItemFly(1.0f);
      SetAniAddRocket();
      JumpHero();
      break;
    case TypeItems::trampoline:
      SetLaneFollowItem(pointXItems);
      Modules::RunState::PursuerFar();
      Modules::RunState::SetInForce(TypeItems::trampoline, true);
      CreateEffectItemFly(0.75f);
      SetAniAddJumper();
      JumpHero();
      break;
    case TypeItems::xpoint: TakeXPoint(); break;
    case TypeItems::hoverboard: wallet::AddCapped(Modules::totalSkis, 1, Modules::maxHoverboard); break;
    case TypeItems::scoreBooster:
      // With useBuy the booster raises the multiplier by 1 at once; without it the booster goes
      // into stock, up to maxScorebooster.
      if (useBuy) {
        RaiseMultiplier(1);
      } else {
        wallet::AddCapped(Modules::totalScoreBooster, 1, Modules::maxScorebooster);
      }
      break;
    case TypeItems::headStart: wallet::AddCapped(Modules::totalHeadStart, 1, Modules::maxHeadstart); break;
    case TypeItems::mysteryBox: wallet::AddCapped(Modules::totalMysteryBox, 1, wallet::kUnbounded); break;
    case TypeItems::hoverbike:
      if (!Modules::useCable) AttachPowerUpModel(Modules::itemCable, Worn::cable);
      SetLaneFollowItem(pointXItems);
      Modules::RunState::PursuerFar();
      Modules::RunState::SetInForce(TypeItems::hoverbike, true);
      ShowPowerUpPanel(TypeItems::hoverbike, kIconHoverbike);
      CreateEffectItemFly(1.0f);
      SetAniAddCable();
      JumpHero();
      break;
    case TypeItems::balloon: StartBalloonFlight(pointXItems); break;
    case TypeItems::roadBonus: StartBonusRoad(pointXItems); break;
    case TypeItems::boxBonus:
      // Outside the bonus road the box has no effect.
      if (Modules::useBonus) TakeBonusBox();
      break;
    case TypeItems::missions: TakeMissionItem(); break;
    case TypeItems::challenge: TakeChallengeLetter(); break;
    default: break;  // gates and tunnel markers act at contact
  }
}

// ------------------------------------------------------------------------------ multiplier

void HeroController::TakeXPoint() {
  // numberXpoint records the multiplier at the moment of the pickup, and raising by that amount
  // doubles it: 5 is remembered and becomes 10. A second pickup while the first is in force only
  // reopens the panel, so the multiplier is not doubled twice and the remembered amount stays
  // right for the removal.
  if (!Modules::useXPoint) {
    Modules::numberXpoint = Modules::xPointPlayer;
    RaiseMultiplier(Modules::numberXpoint);
  }
  Modules::RunState::SetInForce(TypeItems::xpoint, true);
  ShowPowerUpPanel(TypeItems::xpoint, kIconXPoint);
}

// The raise counts even when the effect's container is missing; only the display is skipped.
void HeroController::RaiseMultiplier(int amount) {
  Modules::xPointPlayer += amount;
  if (platform::GameObject* parent = Modules::containEffectAddPoint.Get())
    Modules::ShowPanelEffectAddPoint(amount, platform::Vec3(0.0f), *parent, kLabelDelay);
}

void HeroController::RemoveXPointItem() {
  // Without this test a repeated call would subtract numberXpoint again. Subtracting the amount,
  // rather than restoring an old total, keeps what was gained meanwhile: 5 doubled to 10, plus 1
  // from a booster, ends at 6.
  if (!Modules::useXPoint) return;
  Modules::xPointPlayer -= Modules::numberXpoint;
  Modules::RunState::SetInForce(TypeItems::xpoint, false);
}

// ------------------------------------------------------------------------------ timed power-ups

void HeroController::RemovePowerItem() {
  // The sneakers have no run set of their own, so unlike the magnet and the board they leave the
  // clips alone.
  Modules::RunState::SetInForce(TypeItems::sneaker, false);
  worn.TakeOff(Worn::shoeLeft);
  worn.TakeOff(Worn::shoeRight);
}

// With setAni false the flag and the model go but the clip set stays, for a caller that chooses
// the next clips itself.
void HeroController::RemoveMagnetItem(bool setAni) {
  Modules::RunState::SetInForce(TypeItems::magnet, false);
  worn.TakeOff(Worn::magnet);
  if (setAni) SetAniRemoveMagnet();
}

void HeroController::RemoveSkisItem(bool setAni) {
  Modules::RunState::SetInForce(TypeItems::hoverboard, false);
  worn.TakeOff(Worn::skis);
  if (setAni) SetAniRemoveSkis();
}

void HeroController::SetAniAddMagnet() {
  // Moves the current set to its magnet counterpart, so a board or ride in progress keeps its own
  // clips. A set that already includes the magnet, or runJumper, which has no magnet variant,
  // falls to the default and stays.
  switch (typeAniRun) {
    case TypeAniRun::runNormal: SelectRunSet(TypeAniRun::runMagnet); break;
    case TypeAniRun::runSkis: SelectRunSet(TypeAniRun::runSkisMagnet); break;
    case TypeAniRun::runRocket: SelectRunSet(TypeAniRun::runRocketMagnet); break;
    case TypeAniRun::runCable: SelectRunSet(TypeAniRun::runCableMagnet); break;
    default: break;
  }
  ResetDown(false, false);
}

void HeroController::SetAniRemoveMagnet() {
  // The exact reverse of SetAniAddMagnet; a new magnet pair must be added to both switches, or the
  // runner would keep magnet clips after the magnet is gone.
  switch (typeAniRun) {
    case TypeAniRun::runMagnet: SelectRunSet(TypeAniRun::runNormal); break;
    case TypeAniRun::runSkisMagnet: SelectRunSet(TypeAniRun::runSkis); break;
    case TypeAniRun::runRocketMagnet: SelectRunSet(TypeAniRun::runRocket); break;
    case TypeAniRun::runCableMagnet: SelectRunSet(TypeAniRun::runCable); break;
    default: break;
  }
  ResetDown(false, false);
}

void HeroController::SetAniRemoveSkis() {
  // Only the two board sets change. If the board ends during a ride, the ride's clips go on, and a
  // magnet in force keeps its clips through runMagnet.
  switch (typeAniRun) {
    case TypeAniRun::runSkisMagnet: SelectRunSet(TypeAniRun::runMagnet); break;
    case TypeAniRun::runSkis: SelectRunSet(TypeAniRun::runNormal); break;
    default: break;
  }
  ResetDown(false, false);
}

void HeroController::RemoveProgress(TypeItems codeItem) {
  Modules::Panels().Close(codeItem, true);
}

void HeroController::DropRunAttachments() {
  worn.TakeOffAll();
  platform::GameObject* balloon = myHotAirBalloon.Get();
  // The balloon is destroyed only while it hangs on this runner; one parented elsewhere is left
  // alone.
  if (balloon != nullptr && balloon->transform().parent() == &transform()) platform::GameObject::DestroyImmediate(balloon);
}

void HeroController::ResetItemUse() {
  worn.TakeOffAll();
  // Takes back the doubling as RemoveXPointItem does, but leaves the flag set, so calling either
  // of them afterwards with useXPoint still true would subtract a second time.
  if (Modules::useXPoint) {
    Modules::xPointPlayer -= Modules::numberXpoint;
  }
}

// ------------------------------------------------------------------------------ rides

void HeroController::SetLaneFollowItem(float pointItems) {
  const int lane = LaneOf(pointItems);
  // Old and new lane are made equal so that no lane change is left pending. The runner then jumps
  // straight to the lane's middle with its height kept and z at 0: lane 1 with a moveLeftRight of
  // 3 gives x = 3. oldPointBefore moves along, so it does not hold the place left behind.
  numberLaneOld = numberLaneNew = lane;
  platform::GameObject& self = *gameObject();
  const platform::Vec3 place(static_cast<float>(lane) * moveLeftRight, self.transform().position().y, 0.0f);
  self.transform().SetPosition(place);
  oldPointBefore = place;
}

void HeroController::CreateEffectItemFly(float speedMore) {
  // speedMore is 1.0 for the jetpack and the hoverbike and 0.75 for the trampoline. Missing
  // streaks are skipped, while a missing collider takes its own path, so the ride starts either
  // way.
  Modules::RunSpeed::StartRide(speedMore);
  if (platform::GameObject* streaks = Modules::parSpeedFly.Get())
    if (auto* particles = streaks->GetComponentInChildren<platform::ParticleSystem>()) particles->Play();
  if (platform::GameObject* body = myCollider.Get()) {
    body->transform().localScale.x = WidenForRide(body->transform().localScale.x);
  } else {
    RideEffectWithoutCollider();
  }
}

void HeroController::RemoveEffectItemFly() {
  Modules::RunSpeed::ResetFactor();
  if (platform::GameObject* streaks = Modules::parSpeedFly.Get())
    if (auto* particles = streaks->GetComponentInChildren<platform::ParticleSystem>()) particles->Stop();
  if (platform::GameObject* body = myCollider.Get()) NarrowAfterRide(body->transform().localScale.x);
  // Runs with or without a collider, because CreateEffectItemFly can start a ride without one.
  EndRideEffect();
}

void HeroController::SetAniAddRocket() {
  RemoveProgress(TypeItems::hoverbike);
  // The hoverbike is ended by hand and not through RemoveCableItem, whose EndRide would reset the
  // speed and stop the streaks that CreateEffectItemFly has just started for the jetpack.
  if (Modules::useCable) {
    Modules::RunState::SetInForce(TypeItems::hoverbike, false);
    worn.TakeOff(Worn::cable);
  }
  // The trampoline has neither a worn model nor a panel, so clearing its flag is enough.
  Modules::RunState::SetInForce(TypeItems::trampoline, false);
  HideBoardForRide();
  // The whole run set is replaced here, so the magnet's state has to go into the choice.
  SelectRunSet(RideSet(TypeItems::jetpack, Modules::useMagnet));
}

void HeroController::SetAniAddCable() {
  // Mirrors SetAniAddRocket with the two rides exchanged; keep both in step, since together they
  // ensure that the jetpack and the hoverbike are not in force at once.
  RemoveProgress(TypeItems::jetpack);
  if (Modules::useRocket) {
    Modules::RunState::SetInForce(TypeItems::jetpack, false);
    worn.TakeOff(Worn::rocket);
  }
  Modules::RunState::SetInForce(TypeItems::trampoline, false);
  HideBoardForRide();
  SelectRunSet(RideSet(TypeItems::hoverbike, Modules::useMagnet));
}

void HeroController::SetAniAddJumper() {
  RemoveProgress(TypeItems::jetpack);
  RemoveProgress(TypeItems::hoverbike);
  // Passing false keeps the old ride's falling clip from starting just before the jumper clip.
  if (Modules::useCable) RemoveCableItem(false);
  if (Modules::useRocket) RemoveRocketItem(false);
  HideBoardForRide();
  typeAniRun = TypeAniRun::runJumper;
  CallAniNew(aniRunJumper, TypeAniRun::runJumper, false, 1.0f, 0.0f, -1.0f);
  ResetDown(false, false);
}

void HeroController::RemoveJumperItem(bool setAni) {
  Modules::RunState::SetInForce(TypeItems::trampoline, false);
  EndRide(setAni);
}

void HeroController::RemoveRocketItem(bool setAni) {
  Modules::RunState::SetInForce(TypeItems::jetpack, false);
  worn.TakeOff(Worn::rocket);
  EndRide(setAni);
}

void HeroController::RemoveCableItem(bool setAni) {
  Modules::RunState::SetInForce(TypeItems::hoverbike, false);
  worn.TakeOff(Worn::cable);
  EndRide(setAni);
}

void HeroController::SetAniRemoveJumperRocketCable() {
  // The fall is chosen from typeAniRun, so the ride's set must still be selected when this runs.
  // Magnet variants share the plain ride's fall; any other set starts no falling clip, but
  // SetAniAfterFall still follows.
  switch (typeAniRun) {
    case TypeAniRun::runRocket:
    case TypeAniRun::runRocketMagnet: CallAniNew(aniFallRocket, TypeAniRun::fallRocket, false, 1.0f, 0.0f, -1.0f); break;
    case TypeAniRun::runJumper: CallAniNew(aniFallJumper, TypeAniRun::fallJumper, false, 1.0f, 0.0f, -1.0f); break;
    case TypeAniRun::runCable:
    case TypeAniRun::runCableMagnet: CallAniNew(aniFallCable, TypeAniRun::fallCable, false, 1.0f, 0.0f, -1.0f); break;
    default: break;
  }
  SetAniAfterFall();
}

// ------------------------------------------------------------------------------ hoverboard

void HeroController::UseSkis() {
  if (Modules::statusGame != StatusGame::play || Modules::useBonus || !CheckAniAllowSkis() || Modules::totalSkis < 1)
    return;
  // In the tutorial the board is refused until the guide has reached the double-tap step.
  if (Modules::InTutorial() && Modules::stepGuide < static_cast<int>(Modules::GuideAction::doubleTap)) return;
  Modules::Events().GuideActionDone(Modules::GuideAction::doubleTap);
  Modules::PlayAudioClipFree(Modules::audioUpSkis, false);
  ShowPowerUpPanel(TypeItems::hoverboard, kIconHoverboard);
  Modules::RunState::SetInForce(TypeItems::hoverboard, true);
  // The check at the top ensures at least one board is left to spend. The new count is saved right
  // away, so the spent board does not depend on a later save.
  wallet::Spend(Modules::totalSkis, 1);
  Modules::SaveSkis();
  // May be null when the model is missing; the board is in force and paid for all the same.
  skisNow = AttachPowerUpModel(mySkis, Worn::skis);
  const TypeAniRun skisSet = BoardSet(typeAniRun);
  // With a call clip, typeAniRun already names the board set while callSkis plays. Without one the
  // board's run clip starts directly, and a set that is neither of the two board sets starts no
  // clip.
  if (HasClip(aniCallSkis)) {
    typeAniRun = skisSet;
    CallAniNew(aniCallSkis, TypeAniRun::callSkis, false, 1.0f, 0.0f, -1.0f);
  } else {
    RemoveSpeedSlow();
    typeAniRun = skisSet;
    if (skisSet == TypeAniRun::runSkisMagnet)
      CallAniNew(aniRunSkisMagnet, TypeAniRun::runSkisMagnet, false, 1.0f, 0.0f, -1.0f);
    else if (skisSet == TypeAniRun::runSkis)
      CallAniNew(aniRunSkis, TypeAniRun::runSkis, false, 1.0f, 0.0f, -1.0f);
  }
  ResetDown(false, false);
}

// ------------------------------------------------------------------------------ missions, challenge

// The missions own their counters and records; the runner only says what it picked up.
void HeroController::TakeMissionItem() { Modules::Events().MissionItemTaken(); }

void HeroController::TakeChallengeLetter() {
  // Invoke finds the method by this text, so renaming AudoHideChallenge means changing it here
  // too. The hiding is scheduled only when the letter is reported as taken.
  if (Modules::Events().ChallengeLetterTaken(valueChallenge, indexChallenge))
    Invoke("AudoHideChallenge", kChallengeShowSeconds);
}

void HeroController::AudoHideChallenge() {
  if (platform::GameObject* panel = Modules::panelChallenge.Get()) panel->SetActive(false);
}

// ------------------------------------------------------------------------------ private helpers

platform::GameObject* HeroController::AttachPowerUpModel(const platform::Ref<platform::GameObject>& model,
                                                         WornModels::Kind kind) {
  const platform::GameObject* original = model.Get();
  // A null result does not stop the pickup: RunFunctionItem ignores it and still sets the flag and
  // opens the panel.
  if (original == nullptr) {
    platform::Log().warn("HeroController: no model template for '{}'; the power-up works without it",
                         WornModels::NameOf(kind));
    return nullptr;
  }
  return worn.Wear(*gameObject(), codeBody, *original, kind);
}

void HeroController::KeepPowerUpModels() {
  // These pairs must match the ones RunFunctionItem and UseSkis attach; a model left out here is
  // copied only when it is first worn, in the middle of a run. Unset templates are passed over
  // without a warning.
  const struct {
    const platform::Ref<platform::GameObject>& model;
    WornModels::Kind kind;
  } models[] = {{mySkis, Worn::skis},
                {Modules::itemShoeLeft, Worn::shoeLeft},
                {Modules::itemShoeRight, Worn::shoeRight},
                {Modules::itemMagnet, Worn::magnet},
                {Modules::itemRocket, Worn::rocket},
                {Modules::itemCable, Worn::cable}};
  for (const auto& entry : models)
    if (const platform::GameObject* original = entry.model.Get())
      worn.Keep(*gameObject(), codeBody, *original, entry.kind);
}

void HeroController::ShowPowerUpPanel(TypeItems kind, int iconIndex) {
  const auto& icons = Modules::listIconItem;
  // The cast turns a negative index into a huge one, so a single comparison covers both ends. With
  // 6 icons, index 6 or -1 opens the panel with no icon.
  const platform::SpriteRef icon = static_cast<std::size_t>(iconIndex) < icons.size() ? icons[iconIndex] : nullptr;
  Modules::Panels().Open(kind, icon);
}

bool HeroController::HasClip(const HeroClip& clip) const {
  const platform::Animation* player = aniHero.Get();
  // An unset clip, a missing player and a clip the player does not hold all count as absent, which
  // sends UseSkis straight to the run clip.
  return player != nullptr && !clip.empty() && player->State(clip) != nullptr;
}

void HeroController::SelectRunSet(TypeAniRun set) {
  // typeAniRun is what the add and remove switches read next, so a run set should be changed
  // through here to keep it and the playing clip together.
  typeAniRun = set;
  CallAniNew(RunClipOf(set), set, true, 1.0f, Modules::moreSpeedAni, Modules::maxSpeedAni);
}

void HeroController::HideBoardForRide() {
  // TakeOff returns null when no board is worn, and skisHide then keeps its value. A second ride
  // that begins during the first therefore does not lose the board hidden earlier.
  if (platform::GameObject* board = worn.TakeOff(Worn::skis)) skisHide = board;
}

void HeroController::EndRide(bool setAni) {
  // setAni is false when another ride takes over at once; the speed, streaks and collider are put
  // back in both cases.
  if (setAni) SetAniRemoveJumperRocketCable();
  RemoveEffectItemFly();
}
