// Base addresses of the servers (build settings, overridable from the settings store) and the
// request addresses built on them.
#include "state/ModulesAddresses.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

// A local server by default; a build names its servers with -DTRUNDELO_*_SERVER_BASE=... (the
// CMake cache variables of the same names).
#ifndef TRUNDELO_SCORE_SERVER_BASE
#define TRUNDELO_SCORE_SERVER_BASE "http://127.0.0.1:8080/"
#endif
#ifndef TRUNDELO_MISSION_SERVER_BASE
#define TRUNDELO_MISSION_SERVER_BASE "http://127.0.0.1:8080/"
#endif
#ifndef TRUNDELO_PROMOTION_SERVER_BASE
#define TRUNDELO_PROMOTION_SERVER_BASE "http://127.0.0.1:8080/"
#endif

namespace Modules {

std::string_view DefaultScoreServerBase() { return TRUNDELO_SCORE_SERVER_BASE; }
std::string_view DefaultMissionServerBase() { return TRUNDELO_MISSION_SERVER_BASE; }
std::string_view DefaultPromotionServerBase() { return TRUNDELO_PROMOTION_SERVER_BASE; }

std::string JoinAddress(std::string_view base, std::string_view path) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  while (!path.empty() && path.front() == '/') path.remove_prefix(1);
  if (base.empty()) return std::string(path);
  std::string address;
  address.reserve(base.size() + 1 + path.size());
  address.append(base).append("/").append(path);
  return address;
}

#define TRUNDELO_MODULES_REBUILD_LINK(type, name, initial, meaning) name = initial;

void RebuildLinks() { TRUNDELO_MODULES_LINKS(TRUNDELO_MODULES_REBUILD_LINK) }

namespace {

void OverrideFrom(const platform::SettingsStore& store, std::string_view key, std::string& base) {
  if (!store.HasKey(key)) return;
  std::string stored = store.GetString(key);
  if (stored.empty()) return;
  base = std::move(stored);
}

}  // namespace

void ApplyServerBasesFromSettings() {
  platform::Engine* engine = platform::Engine::TryGet();
  platform::SettingsStore* store = engine ? engine->FindSystem<platform::SettingsStore>() : nullptr;
  if (!store) {
    platform::Log().warn("no settings store: the servers' base addresses stay as built");
    return;
  }
  OverrideFrom(*store, kScoreServerBaseKey, scoreServerBase);
  OverrideFrom(*store, kMissionServerBaseKey, missionServerBase);
  OverrideFrom(*store, kPromotionServerBaseKey, promotionServerBase);
  RebuildLinks();
}

}  // namespace Modules
