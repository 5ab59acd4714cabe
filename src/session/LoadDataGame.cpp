// Start-up of the game scene: the launch count, the first launch's cooldowns and the stored data.
#include "session/LoadDataGame.h"

#include <algorithm>
#include <cstdint>

#include "state/Modules.h"
#include "state/ModulesAddresses.h"
#include "state/ModulesHelpers.h"
#include "session/ModulesLoad.h"
#include "state/ModulesSave.h"
#include "ui/localisation/LanguageStartup.h"
#include "ui/online/ModulesAds.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

constexpr const char* kTotalUseGameKey = "SaveTotalUseGame";

platform::SettingsStore* Store() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine ? engine->FindSystem<platform::SettingsStore>() : nullptr;
}

}  // namespace

void LoadDataGame::CountLaunch() {
  platform::SettingsStore* store = Store();
  if (!store) platform::Log().warn("no settings store: the launch is counted in memory only");
  const std::int64_t stored = store ? store->GetInt(kTotalUseGameKey, 0) : std::int64_t{Modules::totalUseGame};
  Modules::totalUseGame = static_cast<int>(std::clamp<std::int64_t>(stored, 0, kMaxTotalUseGame));
  if (Modules::totalUseGame == 0) {  // first launch: the free hoverboard and key wait from now
    Modules::SaveNewDateTime("GetSkis");
    Modules::SaveNewDateTime("GetKey");
  }
  Modules::totalUseGame = std::min(Modules::totalUseGame + 1, kMaxTotalUseGame);
  if (store) store->SetInt(kTotalUseGameKey, Modules::totalUseGame);  // every change is saved at once
}

void LoadDataGame::Awake() {
  // The screen sleeps as the system settings say: the desktop keeps no wake lock, so nothing to undo.
  platform::Engine::Get().SetTimeScale(1.0f);
  Modules::ApplyServerBasesFromSettings();
  // The language choice of the load below reads the tables.
  localisation::InitialiseLanguages();
  CountLaunch();
  Modules::LoadDataSave();
  Modules::listResources = listResources;
  Modules::InitialiseSecondNetwork(true);  // with its splash advert
}
