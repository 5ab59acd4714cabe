// Web addresses: each request address is a server's base address followed by a path. The base
// addresses are build settings (TRUNDELO_SCORE_SERVER_BASE, TRUNDELO_MISSION_SERVER_BASE and
// TRUNDELO_PROMOTION_SERVER_BASE, by default a local server) that the settings store may override
// at start-up (ApplyServerBasesFromSettings); setting a base through the registry rebuilds the
// addresses built on it.
#pragma once

#include <string>
#include <string_view>

#include "state/ModulesFields.h"

namespace Modules {

// The base addresses this build was made with.
std::string_view DefaultScoreServerBase();
std::string_view DefaultMissionServerBase();
std::string_view DefaultPromotionServerBase();

// `base` followed by `path`, with exactly one '/' between them (just `path` without a base).
std::string JoinAddress(std::string_view base, std::string_view path);

// Settings-store entries (strings) that override the base addresses when present and not empty.
inline constexpr std::string_view kScoreServerBaseKey = "ScoreServerBase";
inline constexpr std::string_view kMissionServerBaseKey = "MissionServerBase";
inline constexpr std::string_view kPromotionServerBaseKey = "PromotionServerBase";

}  // namespace Modules

// X(type, name, program-start value, meaning)
#define TRUNDELO_MODULES_SERVER_BASES(X)                                                         \
  X(std::string, scoreServerBase, std::string(DefaultScoreServerBase()), "base address of the score server")     \
  X(std::string, missionServerBase, std::string(DefaultMissionServerBase()), "base address of the mission server") \
  X(std::string, promotionServerBase, std::string(DefaultPromotionServerBase()),                  \
    "base address of the promotion server (store link, shared picture)")

// The addresses built on a base; their program-start value is their value for the current bases.
#define TRUNDELO_MODULES_LINKS(X)                                                                 \
  X(std::string, linkPost, JoinAddress(scoreServerBase, "PostScoreTrundelo.php"), "score post")   \
  X(std::string, linkGet, JoinAddress(scoreServerBase, "GetScoreTrundelo.php"), "world list")     \
  X(std::string, linkGetCountry, JoinAddress(scoreServerBase, "GetScoreCountryTrundelo.php"), "country list") \
  X(std::string, linkGetDataMultiplayer, JoinAddress(scoreServerBase, "GetDataMultiplayerTrundelo.php"),      \
    "race board")                                                                                 \
  X(std::string, linkGetMissions, JoinAddress(missionServerBase, "GetMissions.php"), "daily mission")         \
  X(std::string, linkGetChallenge, JoinAddress(missionServerBase, "GetChallenge.php"), "daily challenge")     \
  X(std::string, linkChange, JoinAddress(promotionServerBase, "Others/ChangeLink.php"),          \
    "link to the store page, completed by linkStoreGame")                                         \
  X(std::string, linkIconGame, JoinAddress(promotionServerBase, "Others/Icons/IconPelloquin.png"), \
    "picture of shared posts")

// Address parts that stand as they are.
#define TRUNDELO_MODULES_ADDRESS_PARTS(X) \
  X(std::string, linkStoreGame, "?index=0", "query appended to linkChange")

// Bases first: the links' values are built from them, at program start and at a reset.
#define TRUNDELO_MODULES_ADDRESSES(X) \
  TRUNDELO_MODULES_SERVER_BASES(X)    \
  TRUNDELO_MODULES_LINKS(X)           \
  TRUNDELO_MODULES_ADDRESS_PARTS(X)

namespace Modules {
TRUNDELO_MODULES_ADDRESSES(TRUNDELO_MODULES_DECLARE)

// Builds every link again from the current base addresses.
void RebuildLinks();

// Takes the base addresses stored in the engine's settings store (kScoreServerBaseKey ...) and
// rebuilds the links. Entries that are absent or empty keep the current base; without a store
// nothing changes.
void ApplyServerBasesFromSettings();
}  // namespace Modules
