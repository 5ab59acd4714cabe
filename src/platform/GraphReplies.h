// Readers of the Graph API's replies: errors, the device-login replies, the user id, paged lists
// and a dialog's return address. Every reader takes any bytes: a reply that is not JSON, has the
// wrong types or is above kMaxGraphReplyBytes reads as an error or as nothing, never more.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Replies above this size are not parsed.
inline constexpr std::size_t kMaxGraphReplyBytes = 4 * 1024 * 1024;

struct GraphError {
  int code = 0;
  int subcode = 0;
  std::string message;  // at most 200 characters
  std::string kind;     // "error" as a text (RFC 8628 style: "authorization_pending"), or ""
};

// The reply's error, when it is an object with an "error" (an object with message/code/
// error_subcode, or a text).
std::optional<GraphError> ReadGraphError(std::string_view body);

// The Graph API's code for an expired or invalid access token.
inline constexpr int kGraphTokenInvalid = 190;

struct DeviceCode {
  std::string code;
  std::string userCode;
  std::string verificationUri;
  int expiresIn = 0;  // seconds
  int interval = 5;   // seconds between polls
};

// The reply of "device/login": every field present with its type, the texts not empty.
std::optional<DeviceCode> ReadDeviceCode(std::string_view body);

enum class LoginStatus { granted, pending, slowDown, expired, denied, broken };

struct LoginStatusReply {
  LoginStatus status = LoginStatus::broken;
  std::string accessToken;  // for granted
  std::string message;      // for denied and broken
};

// The reply of "device/login_status" (subcodes 1349174 pending, 1349172 slow down, 1349152
// expired, or RFC 8628's texts).
LoginStatusReply ReadLoginStatus(std::string_view body);

// The text of the entry `name` of a top-level object; nothing when absent or not a text (or a
// number, written in decimal, for ids).
std::optional<std::string> ReadTopLevelText(std::string_view body, std::string_view name);

// A page of a list: the elements of "data" (each as compact JSON) and the "paging.next" link.
struct GraphPage {
  std::vector<std::string> entries;
  std::string next;
  bool valid = false;  // an object with a "data" list
};
GraphPage ReadGraphPage(std::string_view body);

// {"data":[entries...]}.
std::string JoinGraphPages(const std::vector<std::string>& entries);

// Whether `link` starts with `base` (scheme, host and port the same, then a path under it):
// only such links get the access token.
bool LinkIsUnder(std::string_view link, std::string_view base);

// A dialog's return: the query of the address the browser was sent back to, as the JSON object
// the game reads ({"request": "...", "to": "id1,id2"} for an invitation, {"post_id": "..."} for a
// share), and whether the player cancelled (error_code 4201 or an "error" entry).
struct DialogReturn {
  std::string json;
  bool cancelled = false;
};
DialogReturn ReadDialogReturn(std::string_view query);

// Percent-encoding of a query value (RFC 3986 unreserved characters kept).
std::string EncodeQueryValue(std::string_view value);

}  // namespace platform
