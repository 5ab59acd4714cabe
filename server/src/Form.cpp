/*
 * Decodes url-encoded fields and turns them into a validated PlayerPost or ListRequest. ParseForm
 * splits and decodes first; ReadPost and ReadList then look fields up by name and check their
 * values, and the first refusal ends the work. An empty optional means success throughout. On a
 * refusal the output object may already be partly filled, so callers must use it only after
 * success.
 */
#include "Form.h"

#include <algorithm>

namespace trundelo::server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool Decode(std::string_view text, std::string& out) {
  out.clear();
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%') {
      // Both hex digits must exist: "%41" passes at index 0 with its length of 3, "%4" does not.
      if (i + 2 >= text.size()) return false;
      const int high = HexValue(text[i + 1]), low = HexValue(text[i + 2]);
      if (high < 0 || low < 0) return false;
      // Many bytes can come out, even a separator (%3B is 3 * 16 + 11 = 59, a semicolon), which is
      // why the value checks run on decoded text.
      out += static_cast<char>(high * 16 + low);
      i += 2;
    } else {
      out += c;
    }
  }
  return true;
}

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Counts the code points of well-formed UTF-8 (no overlongs, no surrogates, at most U+10FFFF);
// -1 for anything else.
long CountUtf8(std::string_view text) {
  long count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto c = static_cast<unsigned char>(text[i]);
    std::size_t length = 0;
    std::uint32_t point = 0;
    if (c < 0x80) {
      length = 1;
      point = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      // Lead bytes C0 and C1 are left out above, since they could only encode ASCII in two bytes.
      length = 2;
      point = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      length = 3;
      point = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      length = 4;
      point = c & 0x07u;
    } else {
      return -1;
    }
    if (i + length > text.size()) return -1;
    for (std::size_t k = 1; k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0u) != 0x80u) return -1;
      // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is
      // U+00E9.
      point = (point << 6) | (next & 0x3Fu);
    }
    // Range checks on the finished value: E0 80 AF yields 2F, which is overlong, ED A0 80 yields
    // the surrogate D800, and F4 90 80 80 yields 110000, past the end.
    if ((length == 3 && (point < 0x800 || (point >= 0xD800 && point <= 0xDFFF))) ||
        (length == 4 && (point < 0x10000 || point > 0x10FFFF)))
      return -1;
    i += length;
    ++count;
  }
  return count;
}

// Control characters, and the separators of the reply formats (";" between fields, line feeds
// between rows), would break every list the row appears in.
bool HasForbiddenByte(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and count
    // as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == ';';
  });
}

std::optional<Refusal> Refuse(std::string reason) { return Refusal{std::move(reason)}; }

}  // namespace

std::optional<Refusal> ParseForm(std::string_view text, FormFields& fields) {
  fields.clear();
  while (!text.empty()) {
    const std::size_t amp = text.find('&');
    const std::string_view pair = text.substr(0, amp);
    text = amp == std::string_view::npos ? std::string_view() : text.substr(amp + 1);
    // Empty pieces, as in "a=1&&b=2", are skipped and do not count towards the limit.
    if (pair.empty()) continue;
    if (fields.size() == kMaxFormFields) return Refuse("too many form fields");
    const std::size_t eq = pair.find('=');
    std::string name, value;
    // Splitting comes before decoding, so an encoded & or = stays part of its value. Only the
    // first = divides: "a=b=c" gives the value "b=c", and a pair without one gets an empty value.
    if (!Decode(pair.substr(0, eq), name) ||
        !Decode(eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1), value))
      return Refuse("malformed percent-encoding");
    // Compares decoded names, so a and %61 are the same field.
    if (FindField(fields, name)) return Refuse("field given twice");
    fields.emplace_back(std::move(name), std::move(value));
  }
  return std::nullopt;
}

// The pointer leads into fields and may dangle once that vector changes.
const std::string* FindField(const FormFields& fields, std::string_view name) {
  for (const auto& [key, value] : fields)
    if (key == name) return &value;
  return nullptr;
}

std::optional<Refusal> CheckIdUser(std::string_view value) {
  if (value.empty()) return Refuse("idUser: empty");
  if (value.size() > kMaxIdUserBytes) return Refuse("idUser: too long");
  // Unlike avatar and country, an id cannot be left as Null: BoardCache tells players apart by it.
  if (value == "Null") return Refuse("idUser: no device identifier");
  const bool plain = std::all_of(value.begin(), value.end(), [](char c) {
    return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '_' || c == '.' || c == ':';
  });
  return plain ? std::nullopt : Refuse("idUser: only letters, digits and - _ . : are allowed");
}

std::optional<Refusal> CheckName(std::string_view value) {
  if (value.empty()) return Refuse("name: empty");
  if (value.size() > kMaxNameBytes) return Refuse("name: too long");
  if (HasForbiddenByte(value)) return Refuse("name: control characters and ';' are not allowed");
  // The byte limit has already bounded this scan. Both limits apply: 40 characters of three bytes
  // take 120 and pass, while 40 of four bytes take 160 and were refused above.
  const long characters = CountUtf8(value);
  if (characters < 0) return Refuse("name: not UTF-8");
  if (static_cast<std::size_t>(characters) > kMaxNameCharacters) return Refuse("name: too long");
  return std::nullopt;
}

std::optional<Refusal> CheckAvatar(std::string_view value) {
  if (value == "Null") return std::nullopt;
  if (value.empty()) return Refuse("avatar: empty (send Null for none)");
  if (value.size() > kMaxAvatarBytes) return Refuse("avatar: too long");
  std::string_view rest;
  if (value.starts_with("https://")) rest = value.substr(8);
  else if (value.starts_with("http://")) rest = value.substr(7);
  else return Refuse("avatar: not an http(s) address or Null");
  // Refuses a bare scheme and one followed by a third slash.
  if (rest.empty() || rest.front() == '/') return Refuse("avatar: no host");
  // Printable ASCII without spaces, quotes, angle brackets or the row separator.
  const bool clean = std::all_of(rest.begin(), rest.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u > 0x20 && u < 0x7F && c != ';' && c != '"' && c != '<' && c != '>' && c != '\\' && c != '`';
  });
  return clean ? std::nullopt : Refuse("avatar: characters not allowed in an address");
}

std::optional<Refusal> CheckCountry(std::string_view value, std::string& normalised) {
  if (value == "Null") {
    normalised = "Null";
    return std::nullopt;
  }
  if (value.size() != 2 || !IsAsciiLetter(value[0]) || !IsAsciiLetter(value[1]))
    return Refuse("country: not a two-letter code or Null");
  // Capitals give one spelling per country, so that gb and GB compare equal.
  normalised.assign(value);
  for (char& c : normalised)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return std::nullopt;
}

// The reasons carry no field name; Prefixed adds it where a caller wants one. out is written only
// on success, and leading zeros are accepted.
std::optional<Refusal> ParseCount(std::string_view value, std::int64_t max, std::int64_t& out) {
  if (value.empty()) return Refuse("empty");
  std::int64_t result = 0;
  for (char c : value) {
    if (!IsDigit(c)) return Refuse("not a non-negative decimal number");
    const int digit = c - '0';
    // Tests the next step before taking it, so the result cannot overflow. With max 1000 and
    // result 100, a digit 0 compares 100 with 100 and passes; a digit 1 compares 100 with 999 / 10
    // = 99 and is refused.
    if (result > (max - digit) / 10) return Refuse("out of range");
    result = result * 10 + digit;
  }
  out = result;
  return std::nullopt;
}

namespace {

std::optional<Refusal> Require(const FormFields& fields, std::string_view name, const std::string*& value) {
  value = FindField(fields, name);
  if (!value) return Refuse(std::string(name) + ": missing");
  return std::nullopt;
}

std::optional<Refusal> Prefixed(std::string_view name, std::optional<Refusal> refusal) {
  // Turns "out of range" into "score: out of range"; success passes through untouched.
  if (refusal) refusal->reason = std::string(name) + ": " + refusal->reason;
  return refusal;
}

std::optional<Refusal> RequireTable(const FormFields& fields, std::string& game) {
  const std::string* table = nullptr;
  if (auto refusal = Require(fields, "table", table)) return refusal;
  if (table->empty()) return Refuse("table: empty");
  game = *table;
  return std::nullopt;
}

}  // namespace

std::optional<Refusal> ReadPost(const FormFields& fields, PlayerPost& post) {
  if (auto refusal = RequireTable(fields, post.game)) return refusal;
  // Left unset here: the loop fills all eight before any is read, or returns at the first missing
  // field.
  const std::string *idUser, *name, *avatar, *score, *country, *win, *lose, *fail;
  for (auto [field, out] : {std::pair{"idUser", &idUser}, {"name", &name}, {"avatar", &avatar}, {"score", &score},
                            {"country", &country}, {"win", &win}, {"lose", &lose}, {"fail", &fail}})
    if (auto refusal = Require(fields, field, *out)) return refusal;
  if (auto refusal = CheckIdUser(*idUser)) return refusal;
  if (auto refusal = CheckName(*name)) return refusal;
  if (auto refusal = CheckAvatar(*avatar)) return refusal;
  if (auto refusal = Prefixed("score", ParseCount(*score, INT64_MAX, post.score))) return refusal;
  if (auto refusal = CheckCountry(*country, post.country)) return refusal;
  if (auto refusal = Prefixed("win", ParseCount(*win, kMaxRaceCountPerPost, post.wins))) return refusal;
  if (auto refusal = Prefixed("lose", ParseCount(*lose, kMaxRaceCountPerPost, post.losses))) return refusal;
  if (auto refusal = Prefixed("fail", ParseCount(*fail, kMaxRaceCountPerPost, post.fails))) return refusal;
  post.idUser = *idUser;
  post.name = *name;
  post.avatar = *avatar;
  return std::nullopt;
}

std::optional<Refusal> ReadList(const FormFields& fields, bool needsCountry, ListRequest& request) {
  if (auto refusal = RequireTable(fields, request.game)) return refusal;
  request.limit = kDefaultListLimit;
  if (const std::string* limit = FindField(fields, "limit")) {
    // Any decimal is accepted; larger ones than the cap ask for the cap.
    std::int64_t value = 0;
    // With an empty text and non-digits excluded first, a refusal from ParseCount can only mean
    // the number is over the cap: 250 becomes 100, while abc is refused.
    const bool digits = !limit->empty() && std::all_of(limit->begin(), limit->end(), IsDigit);
    if (!digits) return Refuse("limit: not a non-negative decimal number");
    if (ParseCount(*limit, kMaxListLimit, value)) value = kMaxListLimit;
    if (value == 0) return Refuse("limit: must be at least 1");
    request.limit = static_cast<int>(value);
  }
  // A country sent with another list is ignored.
  if (needsCountry) {
    const std::string* country = nullptr;
    if (auto refusal = Require(fields, "country", country)) return refusal;
    if (auto refusal = CheckCountry(*country, request.country)) return refusal;
  }
  return std::nullopt;
}

}  // namespace trundelo::server
