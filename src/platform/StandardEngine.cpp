/*
 * Assembles an engine's standard systems in one pass. The profile folder is settled first, since
 * the log, the settings store and the device services share it. The store then supplies the
 * physics step cap and the location switch, so it is added before the code that reads them.
 * Location and reminders come last, as real services or null twins.
 */
#include "platform/StandardEngine.h"

#include "platform/AnimationSystem.h"
#include "platform/AudioSystem.h"
#include "platform/DeviceServices.h"
#include "platform/Input.h"
#include "platform/Location.h"
#include "platform/Log.h"
#include "platform/Materials.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld.h"
#include "platform/Reminders.h"
#include "platform/SettingsStore.h"
#include "platform/UiEventSystem.h"
#include "platform/WebClient.h"
#include "platform/WorldBending.h"

namespace platform {

namespace {

// The settings-store entry "MaxCatchUpSteps" (1 to 1000) caps the physics steps of one frame.
void ApplyCatchUpSetting(Engine& engine, const SettingsStore& store) {
  constexpr std::int64_t kMost = 1000;
  if (!store.HasKey(kMaxCatchUpStepsKey)) return;
  const std::int64_t steps = store.GetInt(kMaxCatchUpStepsKey, Engine::kDefaultMaxCatchUpSteps);
  // Checked before the narrowing cast to int. 1 and 1000 pass; 0 or 1001 is logged and the
  // engine's cap is left untouched.
  if (steps < 1 || steps > kMost) {
    Log().warn("settings entry '{}' = {} is outside 1..{}: {} steps a frame", kMaxCatchUpStepsKey, steps, kMost,
               Engine::kDefaultMaxCatchUpSteps);
    return;
  }
  engine.SetMaxCatchUpSteps(static_cast<int>(steps));
}

// The location switch is the player's: the settings entry kLocationSwitchKey.
void AddLocationAndReminders(Engine& engine, const SettingsStore& store, bool desktopSession) {
  if (!desktopSession) {
    engine.AdoptSystem<Location>(std::make_unique<NullLocation>());
    engine.AdoptSystem<Reminders>(std::make_unique<NullReminders>());
    return;
  }
  GeoClueLocation::Options location;
  // Read anew at each call, so a changed setting counts without rebuilding the service. Only 1
  // means on. The store is captured by reference and must outlive this callback.
  location.switchedOn = [&store] { return store.GetInt(kLocationSwitchKey, 0) == 1; };
  engine.AdoptSystem<Location>(std::make_unique<GeoClueLocation>(std::move(location)));
  engine.AdoptSystem<Reminders>(std::make_unique<SystemdReminders>());
}

}  // namespace

void AddStandardSystems(Engine& engine, const StandardEngineOptions& options) {
  const std::filesystem::path profile =
      options.profileDir.empty() ? SettingsStore::DefaultDataDir() : options.profileDir;
  // Comes before the systems are added, so that the log is set up when a bad step setting is
  // warned about below.
  InitLog(profile);
  engine.AddSystem<InputSystem>();
  engine.AddSystem<WebClient>();
  engine.AddSystem<PhysicsWorld>();
  engine.AddSystem<UiEventSystem>();
  engine.AddSystem<Physics2DWorld>();
  engine.AddSystem<AnimationSystem>();
  engine.AddSystem<WorldBending>();
  engine.AddSystem<AudioSystem>(MakeAudioBackend(options.audio));
  engine.AddSystem<Materials>();  // game code sets material values headless too
  // The reference is kept because the step cap and the location switch both read from this store.
  auto& store = engine.AddSystem<SettingsStore>(profile, options.saves);
  ApplyCatchUpSetting(engine, store);
  engine.AdoptSystem<DeviceServices>(
      std::make_unique<DesktopDeviceServices>(DesktopDeviceServices::Options{profile}));
  AddLocationAndReminders(engine, store, options.desktopSession);
  Log().info("profile folder {}", profile.string());
}

}  // namespace platform
