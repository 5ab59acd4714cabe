// The list of clip players and their advance in the animate phase.
#include "platform/AnimationSystem.h"

#include <vector>

#include "platform/AnimationClip.h"
#include "platform/Log.h"

namespace platform {

namespace {

// Players of the process: components join while enabled, whether or not a system exists yet,
// so that adding the system late still finds them.
struct PlayerList {
  std::vector<AnimationPlayer*> players;
  bool iterating = false;
  bool hasGaps = false;
};

PlayerList& Players() {
  static PlayerList list = [] {
    PlayerList l;
    l.players.reserve(1024);
    return l;
  }();
  return list;
}

}  // namespace

AnimationPlayer::~AnimationPlayer() { LeavePlayers(); }

std::size_t AnimationPlayer::PlayerCount() {
  std::size_t count = 0;
  for (AnimationPlayer* p : Players().players) count += p != nullptr;
  return count;
}

void AnimationPlayer::JoinPlayers() {
  if (playerIndex_ != kNotListed) return;
  PlayerList& list = Players();
  playerIndex_ = list.players.size();
  list.players.push_back(this);
}

void AnimationPlayer::LeavePlayers() {
  if (playerIndex_ == kNotListed) return;
  PlayerList& list = Players();
  const std::size_t index = playerIndex_;
  playerIndex_ = kNotListed;
  if (list.iterating) {  // compacted after the loop
    list.players[index] = nullptr;
    list.hasGaps = true;
    return;
  }
  AnimationPlayer* moved = list.players.back();
  list.players[index] = moved;
  list.players.pop_back();
  if (moved && moved != this) moved->playerIndex_ = index;
}

AnimationSystem::AnimationSystem() { Players(); }

void SendClipEvent(GameObject& object, const AnimationClip& clip, const AnimationEvent& event) {
  if (!object.activeInHierarchy()) return;
  Engine& engine = Engine::Get();
  const Handle objectHandle = object.handle();
  bool received = false;
  // Index loop, and the object checked after each call: a method may add or remove components,
  // deactivate the object or destroy it.
  for (std::size_t i = 0; i < object.components().size(); ++i) {
    Component& component = *object.components()[i];
    const MethodTable::Entry* entry = component.Methods().Find(event.method);
    if (!entry) continue;
    received = true;
    if (entry->kind != KindOf(event.arg)) {
      Log().error("event '{}' of clip '{}' on '{}' passes {}, but the method takes {}", event.method, clip.name(),
                  object.name(), ArgKindName(KindOf(event.arg)), ArgKindName(entry->kind));
      continue;
    }
    engine.Guarded(&component, "animation event", [&] { entry->call(component, event.arg); });
    if (!ObjectTable::Instance().Resolve(objectHandle) || !object.activeInHierarchy()) return;
  }
  if (!received)
    Log().error("event '{}' of clip '{}' has no receiver on '{}'", event.method, clip.name(), object.name());
}

void AnimationSystem::OnPhase(EnginePhase phase, float deltaTime) {
  if (phase != EnginePhase::animate) return;
  PlayerList& list = Players();
  Engine& engine = Engine::Get();
  const float unscaled = engine.clock().unscaledDeltaTime;
  list.iterating = true;
  // Index loop: a player's events may enable players (appended) or disable them (nulled).
  for (std::size_t i = 0; i < list.players.size(); ++i) {
    AnimationPlayer* player = list.players[i];
    if (!player) continue;
    engine.Guarded(&player->PlayerComponent(), "animate",
                   [&] { player->AdvanceAnimation(deltaTime, unscaled); });
  }
  list.iterating = false;
  if (!list.hasGaps) return;
  list.hasGaps = false;
  std::size_t kept = 0;
  for (AnimationPlayer* player : list.players) {
    if (!player) continue;
    player->playerIndex_ = kept;
    list.players[kept++] = player;
  }
  list.players.resize(kept);
}

}  // namespace platform
