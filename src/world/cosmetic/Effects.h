// Small effect behaviours: particle bursts with their sounds, objects that switch themselves off,
// a sound on activation, an attached model copy, a label whose background fits its text, the
// win/lose background colours, and a score text that counts up with a pulse.
#pragma once

#include <string>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Text.h"

// Plays its sound (or one drawn from its list) at creation and removes its object once its
// particles are done; a negative time keeps the object.
class DestroyParticle : public platform::ComponentT<DestroyParticle> {
 public:
  const char* TypeName() const override { return "DestroyParticle"; }
  static void RegisterMethods(platform::MethodTable& table);
  platform::AudioClipPtr sound;
  std::vector<platform::AudioClipPtr> listSound;
  float timeMore = 0.0f;  // seconds after the particles; negative: never destroyed
  void Awake() override;
  void DestroyNow();
};

// Plays a sound and starts the particle systems of its direct children.
class PlayParticle : public platform::ComponentT<PlayParticle> {
 public:
  const char* TypeName() const override { return "PlayParticle"; }
  platform::AudioClipPtr audioPlay;
  void Play(bool isCoins);
  bool IsPlay() const;
};

// Switches its object off as soon as the watched image shows a picture.
class AutoDisableMe : public platform::ComponentT<AutoDisableMe> {
 public:
  const char* TypeName() const override { return "AutoDisableMe"; }
  platform::Ref<platform::Image> imageCheck{"imageCheck"};
  void FixedUpdate() override;
};

// Switches its object off when called (the end of an animation).
class DisableMe : public platform::ComponentT<DisableMe> {
 public:
  const char* TypeName() const override { return "DisableMe"; }
  static void RegisterMethods(platform::MethodTable& table);
  void DisableObjects() { gameObject()->SetActive(false); }
};

// Plays the bonus text's sound on a free shared player whenever its object is switched on.
class PlayAudioOnEnable : public platform::ComponentT<PlayAudioOnEnable> {
 public:
  const char* TypeName() const override { return "PlayAudioOnEnable"; }
  void OnEnable() override;
};

// Places a copy of a model under its object at creation, keeping the copy's local placement.
class AddChangeMesh : public platform::ComponentT<AddChangeMesh> {
 public:
  const char* TypeName() const override { return "AddChangeMesh"; }
  platform::Ref<platform::GameObject> objectCheck{"objectCheck"};
  void Awake() override;
};

// Sizes a label's background to its text: a start width plus a width per character.
class AutoScaleUILabel : public platform::ComponentT<AutoScaleUILabel> {
 public:
  const char* TypeName() const override { return "AutoScaleUILabel"; }
  float widthStart = 100.0f;
  float widthPerUnit = 7.0f;
  platform::Ref<platform::GameObject> background{"background"};
  platform::Ref<platform::Text> myText{"myText"};
  float deltaWidth = 0.0f;
  void Awake() override;
  void Update() override;
};

// The background and glow colours of a won or lost race.
class ColorBGWinLose : public platform::ComponentT<ColorBGWinLose> {
 public:
  const char* TypeName() const override { return "ColorBGWinLose"; }
  std::string matBackground, matGlow;  // material names
  platform::Vec4 winBackground{0.3f, 0.8f, 0.4f, 1.0f}, loseBackground{0.8f, 0.3f, 0.3f, 1.0f};
  platform::Vec4 winGlow{1.0f, 0.9f, 0.4f, 1.0f}, loseGlow{0.6f, 0.6f, 0.9f, 1.0f};
  void SetColor(bool winStatus);
};

// Counts a score text up to a new value over a few physics steps, pulsing its colour and size.
class EffectUpScore : public platform::ComponentT<EffectUpScore> {
 public:
  const char* TypeName() const override { return "EffectUpScore"; }
  int timeEffect = 10;  // physics steps
  int runTime = 0;
  int timeHalfEffect = 5;
  platform::Vec4 colorEffect{1.0f, 0.92f, 0.016f, 1.0f};
  float addSizeFont = 5.0f;
  platform::Ref<platform::Text> myText{"myText"};
  bool mesEffect = false;
  platform::Vec4 oldColor{1.0f};
  float oldSize = 20.0f;
  float stepScore = 0.0f;
  platform::Vec4 stepColor{0.0f};
  float stepSize = 0.0f;
  bool runUp = true;
  float scoreNew = 0.0f;
  float scoreRun = 0.0f;

  void Awake() override;
  void StartEffect(float score);
  void FixedUpdate() override;

 private:
  void ShowScore(float score);
};
