// Form fields of a request: an application/x-www-form-urlencoded body or a URL's query, and the
// checks every field a stranger sends goes through before it reaches the store.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "Store.h"

namespace trundelo::server {

// Fields in the order they came, names and values percent-decoded ("+" is a space).
using FormFields = std::vector<std::pair<std::string, std::string>>;

// Limits on what one request may carry.
inline constexpr std::size_t kMaxFormFields = 32;
inline constexpr std::size_t kMaxIdUserBytes = 128;
inline constexpr std::size_t kMaxNameBytes = 128;
inline constexpr std::size_t kMaxNameCharacters = 40;
inline constexpr std::size_t kMaxAvatarBytes = 512;
inline constexpr std::int64_t kMaxRaceCountPerPost = 1000;
inline constexpr int kDefaultListLimit = 30;
inline constexpr int kMaxListLimit = 100;

// A refused request: the reason is a short text for the client (and the log, escaped).
struct Refusal {
  std::string reason;
};

// Parses `text`; a malformed percent-escape, too many fields or a field given twice is refused.
std::optional<Refusal> ParseForm(std::string_view text, FormFields& fields);

// Checks of single values, each returning the refusal reason or nothing.
std::optional<Refusal> CheckIdUser(std::string_view value);
std::optional<Refusal> CheckName(std::string_view value);
std::optional<Refusal> CheckAvatar(std::string_view value);
// A two-letter code (returned in capitals) or "Null".
std::optional<Refusal> CheckCountry(std::string_view value, std::string& normalised);
// Decimal digits only, at most `max`.
std::optional<Refusal> ParseCount(std::string_view value, std::int64_t max, std::int64_t& out);

// The request kinds, validated.
struct ListRequest {
  std::string game;
  std::string country;  // the country list only
  int limit = kDefaultListLimit;
};

const std::string* FindField(const FormFields& fields, std::string_view name);

// A post: every field the game sends must be present and valid; `game` is the "table" field,
// which the caller checks against the games the server is configured for.
std::optional<Refusal> ReadPost(const FormFields& fields, PlayerPost& post);
// A list: "table", and "limit" (optional, 30 by default, capped at 100); "country" when
// `needsCountry`.
std::optional<Refusal> ReadList(const FormFields& fields, bool needsCountry, ListRequest& request);

}  // namespace trundelo::server
