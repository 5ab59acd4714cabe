/*
 * Runs small independent effects, each driven by its own engine callback or by a call from
 * outside. Sounds depend on the shared audio state in Modules, and the race colours go to the
 * Materials system. Two classes measure first and act later: AutoScaleUILabel keeps the layout's
 * width difference from Awake for Update, while EffectUpScore keeps the text's normal colour and
 * size from Awake, is armed by StartEffect and then advances in FixedUpdate.
 */
#include "world/cosmetic/Effects.h"

#include <cmath>
#include <string>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "platform/AudioSource.h"
#include "platform/Engine.h"
#include "platform/Materials.h"
#include "platform/MethodRegistry.h"
#include "platform/ParticleSystem.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"

using platform::GameObject;

// ---- Particles ----

void DestroyParticle::RegisterMethods(platform::MethodTable& table) {
  table.Add("DestroyNow", &DestroyParticle::DestroyNow);
}

void DestroyParticle::Awake() {
  // A drawn clip replaces `sound`, so the name check below sees the clip that will play.
  if (!listSound.empty())
    sound = listSound[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(listSound.size())))];
  if (sound) Modules::PlayAudioClipFree(sound, sound->name() == "EatCoin");
  if (timeMore < 0.0f) return;
  float lifetime = 0.0f;
  if (const auto* particles = gameObject()->GetComponent<platform::ParticleSystem>())
    lifetime = particles->duration + particles->startLifetime;
  // With a duration of 1 s, a start lifetime of 0.5 s and timeMore at 0.25, the object goes after
  // 1.75 s. The method is found by the name added in RegisterMethods, so the two strings must
  // match.
  Invoke("DestroyNow", timeMore + lifetime);
}

void DestroyParticle::DestroyNow() { GameObject::Destroy(gameObject()); }

void PlayParticle::Play(bool isCoins) {
  Modules::PlayAudioClipFree(audioPlay, isCoins);
  for (const auto& child : gameObject()->children())
    if (auto* particles = child->GetComponent<platform::ParticleSystem>()) particles->Play();
}

// The first child alone answers for the burst, though Play starts the system of every direct child
// that has one; no children, or a first child without a system, reads as not playing.
bool PlayParticle::IsPlay() const {
  const auto& children = gameObject()->children();
  if (children.empty()) return false;
  const auto* particles = children.front()->GetComponent<platform::ParticleSystem>();
  return particles != nullptr && particles->isPlaying();
}

// ---- Switching off ----

void AutoDisableMe::FixedUpdate() {
  if (const platform::Image* image = imageCheck.Get(); image != nullptr && image->sprite) gameObject()->SetActive(false);
}

void DisableMe::RegisterMethods(platform::MethodTable& table) {
  table.Add("DisableObjects", &DisableMe::DisableObjects);
}

// ---- Sound on activation ----

void PlayAudioOnEnable::OnEnable() {
  if (!Modules::audioBonusText || Modules::volumeAction <= 0) return;
  for (const auto& ref : Modules::audioSource) {
    platform::AudioSource* player = ref.Get();
    // The first idle player takes the sound; when all are busy it is dropped rather than cutting
    // another one off.
    if (player == nullptr || player->isPlaying()) continue;
    player->SetClip(Modules::audioBonusText);
    // The players are shared, so a pitch left by an earlier sound must not carry over.
    player->SetPitch(1.0f);
    player->Play();
    return;
  }
}

// ---- Attached copy ----

void AddChangeMesh::Awake() {
  const GameObject* model = objectCheck.Get();
  if (model == nullptr) return;
  GameObject* copy = GameObject::Instantiate(*model, gameObject());
  // Local values are copied, so the copy sits under this object as the model sits under its own
  // parent.
  copy->transform().localPosition = model->transform().localPosition;
  copy->transform().localRotation = model->transform().localRotation;
  copy->transform().localScale = model->transform().localScale;
}

// ---- Label background ----

namespace {
platform::RectTransform* RectOf(GameObject* object) {
  return object != nullptr ? object->GetComponent<platform::RectTransform>() : nullptr;
}

// Characters, not bytes, of a UTF-8 text.
std::size_t CharacterCount(const std::string& text) {
  std::size_t count = 0;
  // Continuation bytes have the form 10xxxxxx and are skipped: an e with an acute accent takes two
  // bytes but counts once.
  for (unsigned char c : text) count += (c & 0xC0) != 0x80;
  return count;
}
}  // namespace

void AutoScaleUILabel::Awake() {
  platform::RectTransform* back = RectOf(background.Get());
  platform::RectTransform* label = myText ? RectOf(myText->gameObject()) : nullptr;
  // Must be measured before Update first resizes the two rectangles, as it holds the layout's own
  // margin.
  if (back != nullptr && label != nullptr) deltaWidth = back->rect().width - label->rect().width;
}

void AutoScaleUILabel::Update() {
  platform::RectTransform* back = RectOf(background.Get());
  platform::Text* text = myText.Get();
  platform::RectTransform* label = text != nullptr ? RectOf(text->gameObject()) : nullptr;
  if (back == nullptr || label == nullptr) return;
  // Ten characters at the defaults give 100 + 10 x 7 = 170; with a deltaWidth of 20 the label gets
  // 150.
  const float width = widthStart + static_cast<float>(CharacterCount(text->text())) * widthPerUnit;
  back->SetSizeWithCurrentAnchors(platform::UiAxis::horizontal, width);
  label->SetSizeWithCurrentAnchors(platform::UiAxis::horizontal, width - deltaWidth);
}

// ---- Race colours ----

void ColorBGWinLose::SetColor(bool winStatus) {
  auto* materials = platform::Engine::Get().FindSystem<platform::Materials>();
  if (materials == nullptr) return;
  materials->SetColor(matBackground, winStatus ? winBackground : loseBackground);
  materials->SetColor(matGlow, winStatus ? winGlow : loseGlow);
}

// ---- Counting score ----

void EffectUpScore::Awake() {
  timeHalfEffect = timeEffect / 2;
  if (const platform::Text* text = myText.Get()) {
    oldColor = text->color();
    oldSize = static_cast<float>(text->fontSize);
  }
}

void EffectUpScore::StartEffect(float score) {
  // At the defaults half is 5, so a score of 200 climbs by 20 a step and the font grows by 1 a
  // step. The lower bounds of 1 keep a timeEffect of 0 or 1 from dividing by zero.
  const float half = static_cast<float>(std::max(timeHalfEffect, 1));
  scoreNew = score;
  stepScore = score / static_cast<float>(std::max(timeEffect, 1));
  stepColor = (colorEffect - oldColor) / half;
  stepSize = addSizeFont / half;
  scoreRun = 0.0f;
  runTime = 0;
  runUp = true;
  mesEffect = true;
}

void EffectUpScore::ShowScore(float score) {
  if (platform::Text* text = myText.Get()) text->SetText(std::to_string(static_cast<long long>(std::nearbyint(score))));
}

void EffectUpScore::FixedUpdate() {
  if (!mesEffect) return;
  platform::Text& text = *myText;
  scoreRun += stepScore;
  ShowScore(scoreRun);
  if (runTime < timeHalfEffect) {
    ++runTime;
    const float sign = runUp ? 1.0f : -1.0f;
    text.SetColor(text.color() + sign * stepColor);
    text.fontSize = static_cast<int>(std::nearbyint(static_cast<float>(text.fontSize) + sign * stepSize));
  }
  // runTime was just raised, so the step that completes a half also turns the pulse round or ends
  // it: 5 steps up and 5 down at the defaults.
  if (runTime < timeHalfEffect) return;
  if (runUp) {
    runUp = false;
    runTime = 0;
    return;
  }
  mesEffect = false;
  // The exact values go back in because the steps can drift: the font size is rounded each time,
  // and a timeEffect of 11 runs only 2 x 5 steps, leaving scoreRun at 10/11 of the score.
  ShowScore(scoreNew);
  text.SetColor(oldColor);
  text.fontSize = static_cast<int>(oldSize);
}
