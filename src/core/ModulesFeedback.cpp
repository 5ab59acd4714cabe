// The in-run feedback helpers of Modules: time panels, added-points effects, sounds, the music
// loop, the bonus-road banner and models on the character's bones.
#include "core/ModulesFeedback.h"

#include "cosmetic/Gradient.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "core/DestroyAfterTime.h"
#include "core/ItemAddHero.h"
#include "core/Modules.h"
#include "frontend/PanelShowUseItem.h"
#include "localisation/AllLanguages.h"
#include "localisation/LanguageResources.h"
#include "platform/Animator.h"
#include "platform/AudioSource.h"
#include "platform/ContentError.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "platform/Time.h"
#include "platform/RequiredParts.h"

namespace Modules {

namespace {

using platform::RequiredComponent;
using platform::RequiredChild;

using platform::GameObject;
using platform::Vec2;
using platform::Vec3;

// Where the panels stand: the columns' x and the rows' spacing, in the container's local units.
constexpr float kLeftColumnX = -490.0f;
constexpr float kRightColumnX = 250.0f;
constexpr float kRowHeight = 60.0f;

// Coins: at most one sound per kCoinSoundGap seconds; coins closer than kCoinChainGap seconds
// to the previous one continue the rising chain.
constexpr float kCoinSoundGap = 0.1f;
constexpr float kCoinChainGap = 0.5f;

// Texts render with font slot 0 in the current language's font A (the titles' font) and slot 1
// in its font B (running text).
constexpr int kBonusRoadMessage = 2;
constexpr platform::Vec4 kBonusRoadEndColor{1.0f, 0.59f, 0.0f, 1.0f};
constexpr const char* kBonusRoadState = "TextEffectBonusRoadRun";



GameObject& ChildAt(GameObject& object, int index) {
  if (index >= object.transform().childCount())
    throw platform::ContentError("'" + object.name() + "' has no child number " + std::to_string(index + 1));
  return object.transform().GetChild(index).gameObject();
}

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

// --- Time panels -------------------------------------------------------------------------------

bool LeftColumnReserved() { return totalHeadStart != 0 || totalScoreBooster != 0; }

// The panels counted as shown: those not on their way out.
PanelShowUseItem* PanelOf(const GameObject& child) {
  if (child.destroyPending()) return nullptr;
  return child.GetComponent<PanelShowUseItem>();
}

PanelShowUseItem* FindPanel(const GameObject& contain, TypeItems codeItem) {
  for (const auto& child : contain.children())
    if (PanelShowUseItem* panel = PanelOf(*child); panel && panel->codeItemNow == codeItem) return panel;
  return nullptr;
}

bool SlotUsed(const GameObject& contain, int slot) {
  for (const auto& child : contain.children())
    if (PanelShowUseItem* panel = PanelOf(*child); panel && panel->numberSlot == slot) return true;
  return false;
}

// The lowest free slot up to two above the highest used one (always found: the slot two above
// the highest is free and has its parity). With the left column reserved only odd slots count.
int ChooseSlot(const GameObject& contain) {
  const bool reserved = LeftColumnReserved();
  bool any = false;
  int highest = 0;
  for (const auto& child : contain.children()) {
    if (PanelShowUseItem* panel = PanelOf(*child)) {
      highest = any ? std::max(highest, panel->numberSlot) : panel->numberSlot;
      any = true;
    }
  }
  if (!any) return reserved ? 1 : 0;
  for (int slot = 0; slot <= highest + 2; ++slot) {
    if (reserved && (slot & 1) == 0) continue;
    if (!SlotUsed(contain, slot)) return slot;
  }
  return highest + 1;  // not reached: highest + 1 and highest + 2 are free, one of them odd
}

void ReopenPanel(PanelShowUseItem& panel, TypeItems codeItem) {
  auto& animator = RequiredComponent<platform::Animator>(*panel.gameObject(), "Animator");
  animator.ResetTrigger("TriOpen");
  animator.ResetTrigger("TriClose");
  animator.SetTrigger("TriOpen");
  panel.ResetTime(GetTimeItemUse(codeItem));
}

GameObject& CreatePanel(GameObject& contain, int slot, TypeItems codeItem) {
  const bool left = (slot & 1) == 0;
  const GameObject& original = left ? *panelShowEatItemsLeft : *panelShowEatItemsRight;
  GameObject* panel = GameObject::Instantiate(original, &contain);
  PlaceLocally(*panel, Vec3(left ? kLeftColumnX : kRightColumnX, kRowHeight * static_cast<float>(slot / 2), 0.0f));
  panel->AddComponent<PanelShowUseItem>(slot, codeItem, GetTimeItemUse(codeItem));
  return *panel;
}

void FillPanel(GameObject& panel, TypeItems codeItem, const platform::SpriteRef& icon) {
  RequiredComponent<platform::Image>(RequiredChild(panel, "Icon"), "Image").sprite = icon;
  RequiredComponent<platform::Image>(RequiredChild(panel, "RunTime"), "Image").SetFillAmount(1.0f);
  auto& number = RequiredComponent<platform::Text>(RequiredChild(panel, "Number"), "Text");
  if (codeItem == TypeItems::hoverboard)
    SetNumberText(number, "", totalSkis - 1);  // the boards left after the one in use
  else
    number.SetText("");
  RequiredComponent<platform::Animator>(panel, "Animator").SetTrigger("TriOpen");
}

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

void SetPanelShowItem(TypeItems codeItem, const platform::SpriteRef& icon) {
  GameObject& contain = *containMesItems;
  if (PanelShowUseItem* shown = FindPanel(contain, codeItem)) {
    ReopenPanel(*shown, codeItem);
    return;
  }
  GameObject& panel = CreatePanel(contain, ChooseSlot(contain), codeItem);
  FillPanel(panel, codeItem, icon);
}

void ShowPanelEffectAddPoint(int pointAdd, Vec3 location, GameObject& parent, float timeDestroy) {
  GameObject* copy = GameObject::Instantiate(*panelEffectAddPoint, &parent);
  copy->AddComponent<DestroyAfterTime>()->Arm(timeDestroy);  // armed first: it goes even if content is missing
  PlaceLocally(*copy, location);
  SetNumberText(RequiredComponent<platform::Text>(RequiredChild(*copy, "TextXPoint"), "Text"), "+", pointAdd);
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

void ShowMessageBonusRoad(int typeMessage) {
  if (typeMessage != kBonusRoadMessage) return;  // the bonus road is the only banner there is
  GameObject& banner = *panelTextEffectBonus;
  banner.SetActive(true);
  GameObject& lines = ChildAt(banner, 1);
  auto& top = RequiredComponent<platform::Text>(ChildAt(lines, 0), "Text");
  auto& bottom = RequiredComponent<platform::Text>(ChildAt(lines, 1), "Text");
  // Both lines' gradients end in orange.
  RequiredComponent<Gradient>(ChildAt(lines, 0), "Gradient").EndColor = kBonusRoadEndColor;
  RequiredComponent<Gradient>(ChildAt(lines, 1), "Gradient").EndColor = kBonusRoadEndColor;
  const auto& texts = localisation::AllLanguages::Get();
  localisation::ShowMessage(top, texts.playBonus, indexLanguage, localisation::FontList::titles);
  localisation::ShowMessage(bottom, texts.playRoad, indexLanguage, localisation::FontList::titles);
  RequiredComponent<platform::Animator>(banner, "Animator").Play(kBonusRoadState);
}

GameObject* SetModelUseItem(GameObject& tran, std::string_view codeBody, const GameObject& itemAdd,
                            std::string_view nameItem, bool autoScale) {
  const auto* rules = itemAdd.GetComponent<ItemAddHero>();
  if (!rules) {
    platform::Log().warn("model template '{}' carries no ItemAddHero; nothing attached", itemAdd.name());
    return nullptr;
  }
  const SetupItemBody* rule = nullptr;
  for (const SetupItemBody& candidate : rules->setupItem)
    if (candidate.codeBody == codeBody) {
      rule = &candidate;
      break;
    }
  if (!rule) return nullptr;
  GameObject* bone = GetChildGameObject(tran, rule->nameBoneAdd);
  if (!bone) return nullptr;
  // Made at the bone with no rotation, then parented keeping its world size, as any object that
  // joins a parent does; the rule then gives its pose on the bone.
  GameObject* copy = GameObject::Instantiate(itemAdd, bone->transform().position(), platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  copy->SetName(std::string(nameItem));
  copy->transform().SetParent(&bone->transform(), true);
  copy->transform().localPosition = rule->localPoint;
  copy->transform().localRotation = platform::QuatFromEuler(rule->localAngle);
  if (autoScale) copy->transform().localScale *= rule->localScale;
  return copy;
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
