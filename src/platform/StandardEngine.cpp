/*
 * Settles on one profile folder, the caller's or else the settings store's default, and equips an
 * engine around it. The log, the settings store and the device services all receive that same
 * folder, so what they keep stays together.
 */
#include "platform/StandardEngine.h"

#include "platform/AnimationSystem.h"
#include "platform/AudioSystem.h"
#include "platform/DeviceServices.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Physics2D.h"
#include "platform/PhysicsWorld.h"
#include "platform/SettingsStore.h"
#include "platform/UiEventSystem.h"
#include "platform/WebClient.h"
#include "platform/WorldBending.h"

namespace platform {

void AddStandardSystems(Engine& engine, const StandardEngineOptions& options) {
  const std::filesystem::path profile =
      options.profileDir.empty() ? SettingsStore::DefaultDataDir() : options.profileDir;
  // The log comes before the systems because the settings store loads its file while it is
  // constructed and may report errors.
  InitLog(profile);
  engine.AddSystem<InputSystem>();
  engine.AddSystem<WebClient>();
  engine.AddSystem<PhysicsWorld>();
  engine.AddSystem<UiEventSystem>();
  engine.AddSystem<Physics2DWorld>();
  engine.AddSystem<AnimationSystem>();
  engine.AddSystem<WorldBending>();
  engine.AddSystem<AudioSystem>(MakeAudioBackend(options.audio));
  engine.AddSystem<SettingsStore>(profile);
  engine.AdoptSystem<DeviceServices>(
      std::make_unique<DesktopDeviceServices>(DesktopDeviceServices::Options{profile}));
  Log().info("profile folder {}", profile.string());
}

}  // namespace platform
