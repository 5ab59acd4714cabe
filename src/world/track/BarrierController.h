// A barrier on a track segment: whether it shows each time its segment is laid (or what shows in
// its place), its own drive toward the runner while it is live, hiding once it is far enough
// behind the runner, and its horn and lights, fired at most once per showing.
#pragma once

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/MethodRegistry.h"
#include "platform/Ref.h"

class BarrierController : public platform::ComponentT<BarrierController> {
 public:
  const char* TypeName() const override { return "BarrierController"; }
  static void RegisterMethods(platform::MethodTable& t);

  float lengthBarrier = 0.0f;  // length along z; the position is the barrier's middle
  int percentShow = 100;       // chance in percent that it shows when its segment is laid
  float speedMove = 0.0f;      // own motion along z per physics step, times the game speed
  platform::Ref<platform::GameObject> objectOther{"objectOther"};  // shown instead when it does not
  float farMoreHide = 0.0f;    // extra distance behind the runner before it switches itself off
  platform::Ref<platform::GameObject> listLights{"listLights"};    // switched on with the horn
  platform::AudioClipPtr audioHorn;
  int percentPlay = 100;       // chance in percent that horn and lights fire
  float distancePlay = 70.0f;  // the horn check happens once, when z comes within this distance
  bool statusPlay = false;     // the horn check has happened
  bool startNow = false;       // the barrier is live (showing and driving)

  // The segment has laid the barrier: it shows and goes live, or it switches off (and starts
  // its substitute, if any). The take-off stretch in front of a waiting runner stays clear.
  void CallStart();
  // The barrier is no longer live; the revive calls it before switching the barrier off.
  void ResetBarrier();

  // While live and in play: drive, hide once far behind the runner, and the horn check.
  void FixedUpdate() override;

 private:
  bool MayShowNow() const;
  void Decide();
  void StartSubstitute();
  void CheckHorn(const platform::Vec3& position);
  void SwitchOff();
};
