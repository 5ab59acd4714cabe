// The in-run feedback helpers of Modules that show the pages' parts: the power-up time panels and
// the bonus-road banner.
#include "session/ModulesFeedback.h"

#include <algorithm>
#include <string>

#include "world/cosmetic/Gradient.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/frontend/PanelShowUseItem.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/Animator.h"
#include "platform/ContentError.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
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

// --- Time panels -------------------------------------------------------------------------------

bool LeftColumnReserved() { return totalHeadStart != 0 || totalScoreBooster != 0; }

// The panels counted as shown: those not on their way out.
PanelShowUseItem* PanelOf(const GameObject& child) {
  if (child.destroyPending()) return nullptr;
  PanelShowUseItem* panel = child.GetComponent<PanelShowUseItem>();
  return panel != nullptr && !panel->removed() ? panel : nullptr;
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

// --- Pools ---------------------------------------------------------------------------------------

const char* PoolName(bool left) { return left ? "PanelPoolLeft" : "PanelPoolRight"; }

// A column's pool: a switched-off holder beside the container, made when first needed.
GameObject& PoolOf(GameObject& contain, bool left) {
  GameObject* parent = contain.transform().parent() != nullptr ? &contain.transform().parent()->gameObject() : &contain;
  if (GameObject* pool = parent->FindChild(PoolName(left))) return *pool;
  GameObject* pool = GameObject::Create(PoolName(left), parent);
  pool->SetActive(false);
  return *pool;
}

const GameObject& TemplateOf(bool left) { return left ? *panelShowEatItemsLeft : *panelShowEatItemsRight; }

// A panel made from the column's template, not yet placed or started.
PanelShowUseItem& MakePanel(GameObject& parent, GameObject& pool, bool left, int slot, TypeItems codeItem) {
  GameObject* panel = GameObject::Instantiate(TemplateOf(left), &parent);
  auto* item = panel->AddComponent<PanelShowUseItem>(slot, codeItem, GetTimeItemUse(codeItem));
  item->pool = &pool;
  return *item;
}

PanelShowUseItem* TakePooled(GameObject& pool) {
  const int count = pool.transform().childCount();
  if (count == 0) return nullptr;
  return pool.transform().GetChild(count - 1).gameObject().GetComponent<PanelShowUseItem>();
}

GameObject& CreatePanel(GameObject& contain, int slot, TypeItems codeItem) {
  const bool left = (slot & 1) == 0;
  const Vec3 place(left ? kLeftColumnX : kRightColumnX, kRowHeight * static_cast<float>(slot / 2), 0.0f);
  GameObject& pool = PoolOf(contain, left);
  PanelShowUseItem* pooled = TakePooled(pool);
  if (pooled == nullptr) {
    GameObject& panel = *MakePanel(contain, pool, left, slot, codeItem).gameObject();
    PlaceLocally(panel, place);
    return panel;
  }
  GameObject& panel = *pooled->gameObject();
  panel.transform().SetParent(&contain.transform(), false);
  panel.SetActive(true);
  PlaceLocally(panel, place);
  auto& animator = RequiredComponent<platform::Animator>(panel, "Animator");
  animator.ResetTrigger("TriOpen");
  animator.ResetTrigger("TriClose");
  pooled->Reuse(slot, codeItem, GetTimeItemUse(codeItem));
  return panel;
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

void FillPanelPools(int perColumn) {
  GameObject& contain = *containMesItems;
  // Every pooled panel may be shown at once: the container has room for them all, and each
  // panel's animator is bound now, so that no take allocates.
  contain.ReserveChildren(static_cast<std::size_t>(2 * std::max(perColumn, 0)));
  for (bool left : {true, false}) {
    GameObject& pool = PoolOf(contain, left);
    for (int i = pool.transform().childCount(); i < perColumn; ++i) {
      PanelShowUseItem& panel = MakePanel(pool, pool, left, 0, TypeItems::coin);
      RequiredComponent<platform::Animator>(*panel.gameObject(), "Animator").BindNow();
      panel.gameObject()->SetActive(false);
    }
  }
}

void ReturnPanelsToPools() {
  GameObject* contain = containMesItems.Get();
  if (contain == nullptr) return;
  for (int i = contain->transform().childCount() - 1; i >= 0; --i) {
    auto* panel = contain->transform().GetChild(i).gameObject().GetComponent<PanelShowUseItem>();
    if (panel != nullptr && panel->pool.Get() != nullptr) panel->ReturnToPool();
  }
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

}  // namespace Modules
