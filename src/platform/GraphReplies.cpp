/*
 * Turns raw reply bodies into small typed results, and reads and writes the query strings used by
 * browser dialogs. The body readers go through ParseObject, which limits the size and demands a
 * JSON object, and then pick fields with TextOf, StringOf and IntOf, so a wrong type becomes
 * "nothing" or a fallback value. ReadLoginStatus builds on ReadGraphError, because the states of a
 * waiting login arrive as errors. Nothing is shared between calls beyond constants, so the
 * functions can be called in any order.
 */
#include "platform/GraphReplies.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "platform/JsonText.h"

namespace platform {

namespace {

constexpr std::size_t kMaxMessage = 200;
constexpr std::size_t kMaxField = 4096;  // ids, codes, tokens, links
constexpr int kSubcodePending = 1349174;
constexpr int kSubcodeSlowDown = 1349172;
constexpr int kSubcodeExpired = 1349152;

// The size is checked before parsing, so an oversized body costs no parse. Arrays and bare values
// are refused too, which lets the callers look fields up by name without testing the type again.
bool ParseObject(std::string_view body, nlohmann::json& out) {
  if (body.size() > kMaxGraphReplyBytes) return false;
  std::string error;
  return ParseJsonText(body, out, error) && out.is_object();
}

// Ids may arrive as text or as whole numbers, and both come out as text: 42 and "42" give the same
// result. A text above kMaxField is refused, not cut, since a shortened token or link would be a
// different one.
std::optional<std::string> TextOf(const nlohmann::json& object, std::string_view name) {
  const auto found = object.find(name);
  if (found == object.end()) return std::nullopt;
  if (found->is_string()) {
    const std::string& text = found->get_ref<const std::string&>();
    if (text.size() > kMaxField) return std::nullopt;
    return text;
  }
  if (found->is_number_integer() || found->is_number_unsigned()) {
    if (const auto value = JsonInt64(*found)) return std::to_string(*value);
  }
  return std::nullopt;
}

// The strict form of TextOf: a number is refused here, while the length limit still applies. It
// serves codes, tokens and addresses, where a number means that the reply has the wrong shape.
std::optional<std::string> StringOf(const nlohmann::json& object, std::string_view name) {
  const auto found = object.find(name);
  if (found == object.end() || !found->is_string()) return std::nullopt;
  return TextOf(object, name);
}

// A missing field and one that JsonInt cannot read both give the fallback, so callers cannot tell
// the two apart.
int IntOf(const nlohmann::json& object, std::string_view name, int fallback) {
  const auto found = object.find(name);
  if (found == object.end()) return fallback;
  if (const auto value = JsonInt(*found)) return *value;
  return fallback;
}

std::string Clip(std::string text) {
  if (text.size() > kMaxMessage) text.resize(kMaxMessage);
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Decodes '+' to a space and %XX to one byte: "a%2Bb+c" becomes "a+b c". An incomplete or non-hex
// escape is kept as it stands, so "50%" stays "50%". The result may hold bytes that are not valid
// UTF-8.
std::string DecodeQueryPart(std::string_view part) {
  std::string out;
  out.reserve(part.size());
  for (std::size_t i = 0; i < part.size(); ++i) {
    const char c = part[i];
    if (c == '+') {
      out += ' ';
    } else if (c == '%' && i + 2 < part.size() && HexValue(part[i + 1]) >= 0 && HexValue(part[i + 2]) >= 0) {
      out += static_cast<char>(HexValue(part[i + 1]) * 16 + HexValue(part[i + 2]));
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

}  // namespace

// Nothing is returned both for a reply without an error and for one that cannot be parsed. A
// caller that must tell these apart has to parse the body itself, as ReadLoginStatus does.
std::optional<GraphError> ReadGraphError(std::string_view body) {
  nlohmann::json reply;
  if (!ParseObject(body, reply)) return std::nullopt;
  const auto found = reply.find("error");
  if (found == reply.end()) return std::nullopt;
  GraphError error;
  // The text form fills kind and leaves code and subcode at 0. Without a usable
  // "error_description", the kind doubles as the message.
  if (found->is_string()) {
    error.kind = Clip(found->get<std::string>());
    error.message = Clip(TextOf(reply, "error_description").value_or(error.kind));
    return error;
  }
  if (!found->is_object()) {
    error.message = "an error of an unknown form";
    return error;
  }
  error.code = IntOf(*found, "code", 0);
  error.subcode = IntOf(*found, "error_subcode", 0);
  error.message = Clip(TextOf(*found, "message").value_or("an error without a message"));
  return error;
}

std::optional<DeviceCode> ReadDeviceCode(std::string_view body) {
  nlohmann::json reply;
  if (!ParseObject(body, reply)) return std::nullopt;
  DeviceCode code;
  const auto text = StringOf(reply, "code");
  const auto user = StringOf(reply, "user_code");
  const auto uri = StringOf(reply, "verification_uri");
  if (!text || !user || !uri || text->empty() || user->empty() || uri->empty()) return std::nullopt;
  if (user->size() > 64 || uri->size() > 512) return std::nullopt;  // must fit on the screen
  code.code = *text;
  code.userCode = *user;
  code.verificationUri = *uri;
  // A missing lifetime counts as 420 seconds, and a given one is held between 0 and a day. The
  // missing poll interval below counts as 5 seconds.
  code.expiresIn = std::clamp(IntOf(reply, "expires_in", 420), 0, 24 * 3600);
  code.interval = std::clamp(IntOf(reply, "interval", 5), 0, 3600);
  return code;
}

LoginStatusReply ReadLoginStatus(std::string_view body) {
  LoginStatusReply status;
  if (const auto error = ReadGraphError(body)) {
    // Either the subcode or the text form decides the state. An error that matches none of the
    // known ones counts as denied, which ends the login, so a new "keep waiting" state must be
    // added to this chain.
    const std::string& kind = error->kind;
    if (error->subcode == kSubcodePending || kind == "authorization_pending") status.status = LoginStatus::pending;
    else if (error->subcode == kSubcodeSlowDown || kind == "slow_down") status.status = LoginStatus::slowDown;
    else if (error->subcode == kSubcodeExpired || kind == "expired_token") status.status = LoginStatus::expired;
    else status.status = LoginStatus::denied;
    status.message = error->message;
    return status;
  }
  nlohmann::json reply;
  if (!ParseObject(body, reply)) {
    status.message = "the login status reply is not a JSON object";
    return status;
  }
  const auto token = StringOf(reply, "access_token");
  if (!token || token->empty()) {
    status.message = "the login status reply has no access token";
    return status;
  }
  status.status = LoginStatus::granted;
  status.accessToken = *token;
  return status;
}

std::optional<std::string> ReadTopLevelText(std::string_view body, std::string_view name) {
  nlohmann::json reply;
  if (!ParseObject(body, reply)) return std::nullopt;
  return TextOf(reply, name);
}

// valid separates an empty list from a reply that is no list: {"data":[]} is valid with no
// entries, {"id":"1"} is not valid. A missing "paging.next" leaves next empty, which marks the
// last page.
GraphPage ReadGraphPage(std::string_view body) {
  GraphPage page;
  nlohmann::json reply;
  if (!ParseObject(body, reply)) return page;
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_array()) return page;
  page.valid = true;
  page.entries.reserve(data->size());
  // With the replace handler, dump writes a replacement character for invalid UTF-8 instead of
  // throwing.
  for (const nlohmann::json& entry : *data) page.entries.push_back(entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
  if (const auto paging = reply.find("paging"); paging != reply.end() && paging->is_object())
    page.next = TextOf(*paging, "next").value_or("");
  return page;
}

// The entries must already be JSON, as ReadGraphPage makes them; they are joined without escaping.
// No entries give {"data":[]}.
std::string JoinGraphPages(const std::vector<std::string>& entries) {
  std::string joined = "{\"data\":[";
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (i > 0) joined += ',';
    joined += entries[i];
  }
  joined += "]}";
  return joined;
}

bool LinkIsUnder(std::string_view link, std::string_view base) {
  while (!base.empty() && base.back() == '/') base.remove_suffix(1);
  // The link must be longer than the base, so that the character after the base exists when it is
  // read below. A link equal to the base is therefore not under it.
  if (base.empty() || link.size() <= base.size()) return false;
  const auto same = [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  };
  if (!std::equal(base.begin(), base.end(), link.begin(), same)) return false;
  return link[base.size()] == '/';  // not "https://graph.facebook.com.evil/"
}

DialogReturn ReadDialogReturn(std::string_view query) {
  DialogReturn result;
  if (query.size() > kMaxGraphReplyBytes) {
    result.json = "{}";
    result.cancelled = true;
    return result;
  }
  // For "request=9&to[0]=7&to[1]=8" the result is {"request":"9","to":"7,8"}. Other names that
  // occur twice keep their last value.
  nlohmann::json object = nlohmann::json::object();
  std::vector<std::string> recipients;
  while (!query.empty()) {
    const std::size_t end = std::min(query.find('&'), query.size());
    const std::string_view pair = query.substr(0, end);
    // The min covers the last pair, which has no '&' after it: removing more than the view holds
    // is undefined.
    query.remove_prefix(std::min(end + 1, query.size()));
    const std::size_t equals = pair.find('=');
    const std::string name = DecodeQueryPart(pair.substr(0, equals));
    const std::string value = equals == std::string_view::npos ? "" : DecodeQueryPart(pair.substr(equals + 1));
    if (name.size() > 64 || value.size() > kMaxField) continue;
    // Names are compared after decoding, so "to%5B0%5D" is recognised as "to[0]". The recipients
    // keep the order of the query.
    if (name.rfind("to[", 0) == 0 || name == "to") {
      if (recipients.size() < 1000) recipients.push_back(value);
    } else if (name == "error_code" || name == "error") {
      result.cancelled = true;
      object[name] = value;
    } else {
      object[name] = value;
    }
  }
  if (!recipients.empty()) {
    std::string to;
    for (std::size_t i = 0; i < recipients.size(); ++i) to += (i > 0 ? "," : "") + recipients[i];
    object["to"] = to;
  }
  result.json = object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  return result;
}

// The counterpart of DecodeQueryPart: a space becomes %20 and '&' becomes %26. The cast to
// unsigned char keeps bytes above 127 valid for isalnum and for the index into kHex.
std::string EncodeQueryValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size() * 3);
  for (const char c : value) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) || c == '-' || c == '_' || c == '.' || c == '~') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace platform
