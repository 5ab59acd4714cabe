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

// X(type, name, program-start value, meaning) /* owner: the one file that writes it */
#define TRUNDELO_MODULES_SERVER_BASES(X)                                                         \
  X(std::string, scoreServerBase, std::string(DefaultScoreServerBase()), "base address of the score server") /* state/ModulesAddresses.cpp */ \
  X(std::string, missionServerBase, std::string(DefaultMissionServerBase()), "base address of the mission server") /* state/ModulesAddresses.cpp */ \
  X(std::string, promotionServerBase, std::string(DefaultPromotionServerBase()),                  \
    "base address of the promotion server (store link, shared picture)") /* state/ModulesAddresses.cpp */

// The addresses built on a base; their program-start value is their value for the current bases.
#define TRUNDELO_MODULES_LINKS(X)                                                                 \
  X(std::string, linkPost, JoinAddress(scoreServerBase, "PostScoreTrundelo.php"), "score post") /* state/ModulesAddresses.cpp */ \
  X(std::string, linkGet, JoinAddress(scoreServerBase, "GetScoreTrundelo.php"), "world list") /* state/ModulesAddresses.cpp */ \
  X(std::string, linkGetCountry, JoinAddress(scoreServerBase, "GetScoreCountryTrundelo.php"), "country list") /* state/ModulesAddresses.cpp */ \
  X(std::string, linkGetDataMultiplayer, JoinAddress(scoreServerBase, "GetDataMultiplayerTrundelo.php"),      \
    "race board") /* state/ModulesAddresses.cpp */ \
  X(std::string, linkGetMissions, JoinAddress(missionServerBase, "GetMissions.php"), "daily mission") /* state/ModulesAddresses.cpp */ \
  X(std::string, linkGetChallenge, JoinAddress(missionServerBase, "GetChallenge.php"), "daily challenge") /* state/ModulesAddresses.cpp */ \
  X(std::string, linkChange, JoinAddress(promotionServerBase, "Others/ChangeLink.php"),          \
    "link to the store page, completed by linkStoreGame") /* state/ModulesAddresses.cpp */ \
  X(std::string, linkIconGame, JoinAddress(promotionServerBase, "Others/Icons/IconPelloquin.png"), \
    "picture of shared posts") /* state/ModulesAddresses.cpp */

// Address parts that stand as they are.
#define TRUNDELO_MODULES_ADDRESS_PARTS(X) \
  X(std::string, linkStoreGame, "?index=0", "query appended to linkChange") /* - */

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
