// The in-run feedback that needs only the shared state: the sound players with the rising coin
// pitch, the music loop, the added-points effect and models attached to the character's bones.
#include "state/ModulesEffects.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "platform/AudioSource.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/RequiredParts.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "state/DestroyAfterTime.h"
#include "state/EffectPool.h"
#include "state/ItemAddHero.h"
#include "state/Modules.h"

namespace Modules {

using platform::GameObject;
using platform::RequiredChild;
using platform::RequiredComponent;
using platform::Vec2;
using platform::Vec3;

namespace {

// Coins: at most one sound per kCoinSoundGap seconds; coins closer than kCoinChainGap seconds
// to the previous one continue the rising chain.
constexpr float kCoinSoundGap = 0.1f;
constexpr float kCoinChainGap = 0.5f;

// --- Sounds ------------------------------------------------------------------------------------

// Updates the pitch of the coin chain at time t.
void AdvanceCoinPitch(float t) {
  if (oldTime == 0.0f || t - oldTime >= kCoinChainGap)
    pitchCoin = minPitchCoin;
  else
    pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
  oldTime = t;
}

bool Usable(const platform::AudioSource* player) { return player && player->isActiveAndEnabled(); }

// The first idle player in pool order, else the first one (it is cut off). Players destroyed or
// switched off cannot sound and are passed over.
platform::AudioSource* ChoosePlayer() {
  platform::AudioSource* first = nullptr;
  for (const AudioSourceRef& ref : audioSource) {
    platform::AudioSource* player = ref.Get();
    if (!Usable(player)) continue;
    if (!player->isPlaying()) return player;
    if (!first) first = player;
  }
  return first;
}

}  // namespace

// Sets `local` as the object's local position relative to its parent, with no local rotation.
// A UI element gets the anchored position that puts its pivot there (relative to the parent's
// pivot), since the layout places UI elements by their anchors.
void PlaceLocally(GameObject& object, Vec3 local) {
  object.transform().localPosition = local;
  object.transform().localRotation = platform::Quat(1.0f, 0.0f, 0.0f, 0.0f);
  if (auto* rt = object.GetComponent<platform::RectTransform>()) {
    const platform::UiFrame parent = rt->ParentFrame();
    const Vec2 reference = parent.rect.min() + parent.rect.size() * glm::mix(rt->anchorMin, rt->anchorMax, rt->pivot);
    rt->anchoredPosition = Vec2(local.x, local.y) - reference;
  }
}

void SetNumberText(platform::Text& text, const char* prefix, int number) {
  std::array<char, 16> buffer{};
  char* end = buffer.data();
  // An int takes at most 11 characters; the prefix gets the rest and is cut past that.
  for (const char* p = prefix; *p && end < buffer.data() + buffer.size() - 11; ++p) *end++ = *p;
  end = std::to_chars(end, buffer.data() + buffer.size(), number).ptr;
  text.SetText(std::string_view(buffer.data(), static_cast<std::size_t>(end - buffer.data())));
}

void ShowPanelEffectAddPoint(int pointAdd, Vec3 location, GameObject& parent, float timeDestroy) {
  GameObject& copy = effects::Take(*panelEffectAddPoint, parent);
  copy.GetComponent<DestroyAfterTime>()->Arm(timeDestroy);  // armed first: it goes even if content is missing
  PlaceLocally(copy, location);
  SetNumberText(RequiredComponent<platform::Text>(RequiredChild(copy, "TextXPoint"), "Text"), "+", pointAdd);
}

void PlayAudioClipFree(const platform::AudioClipPtr& audio, bool typeCoin) {
  if (!audio || volumeAction < 1) return;
  const float t = platform::Time::TimeSinceStart();
  if (typeCoin) {
    if (t - oldTimePlayCoin < kCoinSoundGap) return;
    AdvanceCoinPitch(t);
  }
  platform::AudioSource* player = ChoosePlayer();
  if (!player) return;
  player->SetClip(audio);
  player->SetPitch(typeCoin ? pitchCoin : 1.0f);
  if (typeCoin) oldTimePlayCoin = t;
  player->Play();
}

void PlayButtonSound() { PlayAudioClipFree(audioButton, false); }

void PlayAudioClipLoop(const platform::AudioClipPtr& audio, GameObject& tran) {
  auto* player = tran.GetComponent<platform::AudioSource>();
  if (!player) player = tran.AddComponent<platform::AudioSource>();
  player->SetClip(audio);
  player->SetVolume(static_cast<float>(volumeBackground));
  player->SetLoop(true);
  player->Play();
}

namespace {

// The first attachment rule of `itemAdd` for `codeBody` and the bone of `tran` it names, or
// nullptr (a template without rules is logged).
const SetupItemBody* RuleAndBone(GameObject& tran, std::string_view codeBody, const GameObject& itemAdd,
                                 GameObject*& bone) {
  const auto* rules = itemAdd.GetComponent<ItemAddHero>();
  if (!rules) {
    platform::Log().warn("model template '{}' carries no ItemAddHero; nothing attached", itemAdd.name());
    return nullptr;
  }
  for (const SetupItemBody& candidate : rules->setupItem)
    if (candidate.codeBody == codeBody) {
      bone = GetChildGameObject(tran, candidate.nameBoneAdd);
      return bone ? &candidate : nullptr;
    }
  return nullptr;
}

// The rule's pose on the bone the model is a child of. Its scale keeps the world size of a copy
// made at the root (the template's own scale), computed as joining the bone computes it.
void PoseOnBone(GameObject& model, const GameObject& bone, const GameObject& itemAdd, const SetupItemBody& rule,
                bool autoScale) {
  platform::Transform& pose = model.transform();
  pose.localPosition = rule.localPoint;
  pose.localRotation = platform::QuatFromEuler(rule.localAngle);
  const Vec3 worldScale = itemAdd.transform().localScale;
  const Vec3 boneScale = bone.transform().lossyScale();
  for (int axis = 0; axis < 3; ++axis)
    pose.localScale[axis] = boneScale[axis] != 0.0f ? worldScale[axis] / boneScale[axis] : 0.0f;
  if (autoScale) pose.localScale *= rule.localScale;
}

}  // namespace

GameObject* SetModelUseItem(GameObject& tran, std::string_view codeBody, const GameObject& itemAdd,
                            std::string_view nameItem, bool autoScale) {
  GameObject* bone = nullptr;
  const SetupItemBody* rule = RuleAndBone(tran, codeBody, itemAdd, bone);
  if (!rule) return nullptr;
  // Made at the bone with no rotation, then parented keeping its world size, as any object that
  // joins a parent does; the rule then gives its pose on the bone.
  GameObject* copy = GameObject::Instantiate(itemAdd, bone->transform().position(), platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  copy->SetName(std::string(nameItem));
  copy->transform().SetParent(&bone->transform(), true);
  PoseOnBone(*copy, *bone, itemAdd, *rule, autoScale);
  return copy;
}

bool PoseModelUseItem(GameObject& model, GameObject& tran, std::string_view codeBody, const GameObject& itemAdd,
                      bool autoScale) {
  GameObject* bone = nullptr;
  const SetupItemBody* rule = RuleAndBone(tran, codeBody, itemAdd, bone);
  if (!rule || model.parent() != bone) return false;
  PoseOnBone(model, *bone, itemAdd, *rule, autoScale);
  return true;
}

void RemoveModelUseItem(GameObject& tran, std::string_view nameItem) {
  if (GameObject* model = GetChildGameObject(tran, nameItem)) GameObject::DestroyImmediate(model);
}

GameObject* HideModelUseItem(GameObject& tran, std::string_view nameItem) {
  GameObject* model = GetChildGameObject(tran, nameItem);
  if (model) model->SetActive(false);
  return model;
}

void FillAudioSourcePool(GameObject& holder, int count) {
  audioSource.clear();
  audioSource.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) audioSource.emplace_back(holder.AddComponent<platform::AudioSource>());
}

}  // namespace Modules
