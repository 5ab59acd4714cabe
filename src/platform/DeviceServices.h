// Device services behind a narrow interface: a stable device identifier, the system language,
// opening web links and the quit request. DesktopDeviceServices serves Linux desktops;
// TestDeviceServices is a scriptable double for tests.
#pragma once

#include <atomic>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class DeviceServices {
 public:
  virtual ~DeviceServices() = default;

  // Stable across runs, at least 5 characters, never the raw machine id.
  virtual std::string UniqueIdentifier() = 0;
  // One of the names SystemLanguageFromLocale gives.
  virtual std::string SystemLanguage() = 0;
  // Starts opening an http:// or https:// link in the browser; false when refused or not started.
  virtual bool OpenUrl(std::string_view url) = 0;
  // Asks the game to end; the main loop reads QuitRequested().
  virtual void Quit() = 0;
  virtual bool QuitRequested() const = 0;
};

// Maps a locale ("pt_BR.UTF-8", "zh_TW", "sr@latin", "de-AT") by its ISO 639 language code to
// the game's language name: "English", "Chinese (Simplified)", ..., "Unknown" for C, POSIX, empty
// or unlisted languages. The result points to static storage.
std::string_view SystemLanguageFromLocale(std::string_view locale);

// The language of the environment: LANGUAGE's first listed language the game knows (unless
// the locale is C or POSIX, as gettext does), else the locale of LC_ALL, LC_MESSAGES or LANG,
// the first that is set.
std::string_view SystemLanguageFromEnvironment();

// Whether `url` is an http:// or https:// link (scheme in any case) without control characters.
bool IsWebLink(std::string_view url);

class DesktopDeviceServices : public DeviceServices {
 public:
  struct Options {
    std::filesystem::path dataDir;   // keeps the fallback identifier
    std::string opener = "xdg-open";  // run with the link as its only argument, found on PATH
    bool useMachineId = true;         // false: always use the fallback identifier (tests)
  };

  explicit DesktopDeviceServices(Options options);

  // 32 lowercase hex digits: an application-specific hash of the machine id, or when the machine
  // id is unavailable a random identifier made once and kept in dataDir/device.id.
  std::string UniqueIdentifier() override;
  std::string SystemLanguage() override;
  // Runs the opener directly (no shell) and reaps it in the background.
  bool OpenUrl(std::string_view url) override;
  void Quit() override { quitRequested_ = true; }
  bool QuitRequested() const override { return quitRequested_; }

 private:
  std::string StoredIdentifier();

  Options options_;
  std::string identifier_;  // found on first use, then fixed
  std::atomic<bool> quitRequested_{false};
};

class TestDeviceServices : public DeviceServices {
 public:
  std::string uniqueIdentifier = "test-device-0001";
  std::string systemLanguage = "English";
  bool openUrlSucceeds = true;
  std::vector<std::string> openedUrls;  // every link asked for, opened or not
  int quitCalls = 0;

  std::string UniqueIdentifier() override { return uniqueIdentifier; }
  std::string SystemLanguage() override { return systemLanguage; }
  bool OpenUrl(std::string_view url) override {
    openedUrls.emplace_back(url);
    return openUrlSucceeds;
  }
  void Quit() override { ++quitCalls; }
  bool QuitRequested() const override { return quitCalls > 0; }
};

}  // namespace platform
