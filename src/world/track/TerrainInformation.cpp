// The segment's gathering of its contents and its immediate and spread resets.
#include "world/track/TerrainInformation.h"

#include "state/Modules.h"
#include "platform/Log.h"
#include "world/track/BarrierController.h"
#include "world/track/ItemInformation.h"

using platform::GameObject;

namespace {

void AddChildren(const GameObject& parent, std::vector<TerrainInformation::ObjectRef>& out) {
  for (const auto& child : parent.children()) out.emplace_back(child.get());
}

// Coins sit one level deeper, inside groups, so the groups themselves are not collected.
void AddGrandchildren(const GameObject& parent, std::vector<TerrainInformation::ObjectRef>& out) {
  for (const auto& group : parent.children()) AddChildren(*group, out);
}

// A barrier or pickup decides anew whether it shows.
void StartContent(GameObject& object) {
  if (auto* barrier = object.GetComponent<BarrierController>()) {
    barrier->CallStart();
  } else if (auto* item = object.GetComponent<ItemInformation>()) {
    item->CallStart();
  }
}

}  // namespace

TerrainInformation::TerrainInformation(const TerrainInformation& original)
    : ComponentT(original), TerrainInformationSettings(original) {}

void TerrainInformation::GetStart() {
  // Clearing keeps a repeated call from listing objects twice, but it would still record their
  // current positions as the origins.
  listDisplays.clear();
  listInsteads.clear();
  if (const GameObject* o = containDisplays.Get()) AddChildren(*o, listDisplays);
  if (const GameObject* o = containInsteads.Get()) AddChildren(*o, listInsteads);
  if (const GameObject* o = coinDisplays.Get()) AddGrandchildren(*o, listDisplays);
  if (const GameObject* o = coinInsteads.Get()) AddGrandchildren(*o, listInsteads);
  for (const ObjectRef& ref : listObjectChilds) {
    GameObject* object = ref.Get();
    if (object == nullptr) continue;
    // A listed object that is itself a barrier or pickup is a display; anything else is treated as
    // a holder of displays.
    if (object->GetComponent<BarrierController>() || object->GetComponent<ItemInformation>()) {
      listDisplays.emplace_back(object);
    } else {
      AddChildren(*object, listDisplays);
    }
  }
  listOriginPointDisplays.clear();
  listOriginPointInsteads.clear();
  // Each position shares its index with its object, and the restore methods rely on that. Neither
  // list may be reordered or shortened alone.
  for (const ObjectRef& d : listDisplays) listOriginPointDisplays.push_back(d->transform().localPosition);
  for (const ObjectRef& i : listInsteads) listOriginPointInsteads.push_back(i->transform().localPosition);
}

void TerrainInformation::Restart(bool handleSafe) {
  if (GameObject* scenery = objectTwoSide.Get()) scenery->SetActive(Modules::reducedEffect != 2);
  // Only rewinds the cursor; Update does the work. A spread reset still under way starts again
  // from the first instead.
  if (handleSafe) {
    runReset = 0;
    typeReset = 0;
    startReset = true;
    return;
  }
  // Ends any spread reset in progress, which would otherwise restore the contents a second time in
  // later frames.
  startReset = false;
  for (std::size_t i = 0; i < listInsteads.size(); ++i) RestoreInstead(i);
  for (std::size_t i = 0; i < listDisplays.size(); ++i) RestoreDisplay(i);
}

void TerrainInformation::Update() {
  if (!startReset) return;
  for (int step = 0; step < handelPerTime; ++step)
    if (!SpreadStep()) return;
}

// Each call restores one object or closes a phase. With 3 insteads and 20 displays that is 3 + 1 +
// 20 + 1 = 25 steps, finished in the third frame at 10 per frame.
bool TerrainInformation::SpreadStep() {
  const auto cursor = static_cast<std::size_t>(runReset);
  if (typeReset == 0) {
    if (cursor < listInsteads.size()) {
      RestoreInstead(cursor);
      ++runReset;
    } else {
      runReset = 0;
      typeReset = 1;
    }
    return true;
  }
  if (cursor < listDisplays.size()) {
    RestoreDisplay(cursor);
    ++runReset;
    return true;
  }
  runReset = 0;
  typeReset = 0;
  startReset = false;
  return false;
}

// Insteads start hidden, in contrast to displays, which are switched on.
void TerrainInformation::RestoreInstead(std::size_t index) {
  GameObject* object = listInsteads[index].Get();
  if (object == nullptr) return;  // destroyed content: nothing to put back
  object->transform().localPosition = listOriginPointInsteads[index];
  object->SetActive(false);
}

void TerrainInformation::RestoreDisplay(std::size_t index) {
  GameObject* object = listDisplays[index].Get();
  if (object == nullptr) return;
  object->transform().localPosition = listOriginPointDisplays[index];
  // Must come before StartContent, since a barrier or pickup may decide there not to show, and
  // activating it afterwards would undo that.
  object->SetActive(true);
  StartContent(*object);
}
