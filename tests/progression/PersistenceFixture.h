// A fixture for the stored progress: Modules at program start, a settings store in a fresh temp
// folder, scriptable device services, and the check copies' key back at the build's initial key.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "core/ModulesFixture.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/SettingsStore.h"
#include "state/SaveLoadData.h"
#include "support/TempFolder.h"

class PersistenceFixture : public ModulesFixture {
 protected:
  PersistenceFixture()
      : store(engine.AddSystem<platform::SettingsStore>(folder.Path())),
        device(static_cast<platform::TestDeviceServices&>(
            engine.AdoptSystem<platform::DeviceServices>(std::make_unique<platform::TestDeviceServices>()))) {
    SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey());
    device.uniqueIdentifier = "3f9a27c1d04b4e8f9a6b5c3d2e1f0a9b";
  }
  ~PersistenceFixture() override { SaveLoadData::khoaBiMat = std::string(SaveLoadData::InitialKey()); }

  // The key the start-up load derives from the device identifier.
  std::string DeviceKey() const { return device.uniqueIdentifier.substr(0, 5); }

  // Stores a value with a copy valid for this device, as a previous start would have.
  void StoreChecked(std::string_view key, std::string_view value) {
    store.SetString(key, value);
    store.SetString(std::string(key) + "mh", SaveLoadData::MaHoaVigenere(value, DeviceKey()));
  }

  std::string Plain(std::string_view key) const { return store.GetString(key); }
  std::string Copy(std::string_view key) const { return store.GetString(std::string(key) + "mh"); }

  testing_support::TempFolder folder;
  platform::Engine engine;
  platform::SettingsStore& store;
  platform::TestDeviceServices& device;
};
