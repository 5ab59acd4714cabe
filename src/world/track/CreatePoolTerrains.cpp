// The pool's spread build.
#include "world/track/CreatePoolTerrains.h"

#include "platform/Log.h"
#include "world/track/HighItemsController.h"

using platform::GameObject;

// Builds the pool one code per physics step. CallStart counts the codes and resets the cursor,
// then FixedUpdate runs BuildOne until runTime reaches totalObject. Finished scenes move from
// listTerrainNow to listUseTerrain, and GetPercent and IsBuilt read the same counters.
// ReleaseTemplates does nothing before the build is done, because FindTemplate searches the
// templates for each code.
CreatePoolTerrains::CreatePoolTerrains(const CreatePoolTerrains& original)
    : ComponentT(original), CreatePoolTerrainsSettings(original) {}

void CreatePoolTerrains::CallStart() {
  // A second build replaces the first one's instances rather than adding a copy of every scene.
  for (const ListUseTerrain& scene : listUseTerrain)
    for (const auto& instance : scene.listTerrain)
      if (TerrainInformation* info = instance.Get()) GameObject::Destroy(info->gameObject());
  // Instances of a scene still being built are not in listUseTerrain yet.
  for (const auto& instance : listTerrainNow)
    if (TerrainInformation* info = instance.Get()) GameObject::Destroy(info->gameObject());
  listUseTerrain.clear();
  listUseTerrain.reserve(listSceneTerrain.size());
  indexI = indexJ = runTime = 0;
  totalObject = 0;
  for (const ListCodeTerrain& scene : listSceneTerrain) totalObject += static_cast<int>(scene.listTerrain.size());
  listTerrainNow.clear();
  mesStart = true;
  // Leading scenes without codes must be closed before BuildOne indexes with the cursor: with
  // lists of 0 and 2 codes, indexI starts at 1.
  CloseFinishedScenes();
}

float CreatePoolTerrains::GetPercent() const {
  // totalObject is also 0 before CallStart, so mesStart tells an unstarted pool (0) from an empty
  // one (1).
  if (totalObject <= 0) return mesStart ? 1.0f : 0.0f;
  return static_cast<float>(runTime) / static_cast<float>(totalObject);
}

void CreatePoolTerrains::FixedUpdate() {
  if (mesStart && runTime < totalObject) BuildOne();
}

void CreatePoolTerrains::ReleaseTemplates() {
  if (!IsBuilt()) return;
  for (const auto& design : listTypeTerrain) GameObject::Destroy(design.Get());
  listTypeTerrain.clear();
  listTypeTerrain.shrink_to_fit();
}

const GameObject* CreatePoolTerrains::FindTemplate(const std::string& code) const {
  for (const auto& ref : listTypeTerrain) {
    const GameObject* segment = ref.Get();
    if (segment == nullptr) continue;
    const auto* info = segment->GetComponent<TerrainInformation>();
    if (info != nullptr && info->codeTerrain == code) return segment;
  }
  return nullptr;
}

void CreatePoolTerrains::BuildOne() {
  const std::string& code = listSceneTerrain[static_cast<std::size_t>(indexI)].listTerrain[static_cast<std::size_t>(indexJ)];
  platform::Ref<TerrainInformation> built;
  if (const GameObject* segmentTemplate = FindTemplate(code)) {
    GameObject* instance = GameObject::Instantiate(*segmentTemplate, gameObject());
    instance->ReserveChildren(HighItemsController::kStreamPickups);
    auto* info = instance->GetComponent<TerrainInformation>();
    info->GetStart();
    instance->SetActive(false);
    built = info;
  } else {
    platform::Log().error("track scene {} code '{}' names no segment template; that slot stays empty", indexI, code);
  }
  // An unknown code pushes an empty ref and still counts, so entry k keeps matching code k and
  // runTime can reach totalObject.
  listTerrainNow.push_back(built);
  ++runTime;
  ++indexJ;
  CloseFinishedScenes();
}

void CreatePoolTerrains::CloseFinishedScenes() {
  // A loop, since empty scenes may follow the finished one; each still gets its own entry, which
  // keeps listUseTerrain and listSceneTerrain aligned by index.
  while (static_cast<std::size_t>(indexI) < listSceneTerrain.size() &&
         static_cast<std::size_t>(indexJ) >= listSceneTerrain[static_cast<std::size_t>(indexI)].listTerrain.size()) {
    listUseTerrain.emplace_back(std::move(listTerrainNow));
    listTerrainNow = {};
    indexJ = 0;
    ++indexI;
  }
}
