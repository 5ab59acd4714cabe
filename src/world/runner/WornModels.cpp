/*
 * Holds at most one copy of a model per kind in slots_ and switches it on and off instead of
 * making it anew. Wear and Keep both go through CopyOnBone, which reuses or replaces the slot's
 * copy; Wear then shows it and Keep hides it. Whether a model is worn is not stored apart: Worn
 * reads it from the copy's own active state.
 */
#include "world/runner/WornModels.h"

#include "state/ModulesEffects.h"

using platform::GameObject;

std::string_view WornModels::NameOf(Kind kind) {
  static constexpr std::array<std::string_view, kKinds> kNames = {"Skis",   "ShoeLeft", "ShoeRight",
                                                                  "Magnet", "Rocket",   "Cable"};
  return kNames[Index(kind)];
}

GameObject* WornModels::CopyOnBone(GameObject& wearer, std::string_view codeBody, const GameObject& templ,
                                   Kind kind) {
  Slot& slot = slots_[Index(kind)];
  GameObject* kept = slot.model.Get();
  // The handle is compared first, so a copy of another template is never posed. A copy that cannot
  // be posed is destroyed and made again.
  if (kept != nullptr && slot.madeFrom == templ.handle() &&
      Modules::PoseModelUseItem(*kept, wearer, codeBody, templ, true))
    return kept;
  if (kept != nullptr) GameObject::DestroyImmediate(kept);
  GameObject* copy = Modules::SetModelUseItem(wearer, codeBody, templ, NameOf(kind), true);
  slot.model = copy;
  slot.madeFrom = copy != nullptr ? templ.handle() : platform::Handle{};
  return copy;
}

GameObject* WornModels::Wear(GameObject& wearer, std::string_view codeBody, const GameObject& templ, Kind kind) {
  GameObject* model = CopyOnBone(wearer, codeBody, templ, kind);
  if (model != nullptr) model->SetActive(true);
  return model;
}

void WornModels::Keep(GameObject& wearer, std::string_view codeBody, const GameObject& templ, Kind kind) {
  const Slot& slot = slots_[Index(kind)];
  // Returning here also leaves a matching copy that is being worn switched on.
  if (slot.model.Get() != nullptr && slot.madeFrom == templ.handle()) return;
  if (GameObject* model = CopyOnBone(wearer, codeBody, templ, kind)) model->SetActive(false);
}

GameObject* WornModels::TakeOff(Kind kind) {
  GameObject* model = Worn(kind);
  if (model != nullptr) model->SetActive(false);
  return model;
}

void WornModels::TakeOffAll() {
  for (std::size_t i = 0; i < kKinds; ++i) TakeOff(static_cast<Kind>(i));
}

GameObject* WornModels::Worn(Kind kind) const {
  GameObject* model = Kept(kind);
  return model != nullptr && model->activeSelf() ? model : nullptr;
}
