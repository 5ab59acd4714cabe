// The score server's client: the forms of the four requests, the reading of their replies, and
// the waiting routines that send a request, poll it and hand its reply to the caller. Requests are
// never cancelled and never retried here; the callers decide (the rival list, the results page).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Routine.h"
#include "platform/WebClient.h"

namespace score {

// One row of a list reply: the player's name, the avatar address or "Null", the score as text.
struct ScoreRow {
  std::string name;
  std::string avatar;
  std::string score;
  int rank = 0;  // 1 for the first line of the reply; empty lines are counted, not shown
};

// The rows of a list reply, best first. "null" or an empty body hold none; a row of fewer than
// three ";"-separated fields ends the reading, keeping the rows before it. At most kMaxRows rows
// are read: the server sends 30, so the rest of an enormous reply is not looked at.
inline constexpr std::size_t kMaxRows = 100;
std::vector<ScoreRow> ParseScoreList(std::string_view body);

// A whole decimal score that fits an int (digits only, no sign), or false.
bool ParseScore(std::string_view text, int& score);

// The post succeeded only on exactly "Done".
inline bool IsPostDone(std::string_view body) { return body == "Done"; }

// The forms, fields in the order the server's scripts read them.
platform::WebForm PostForm(const std::string& deviceId);
platform::WebForm CountryForm();
platform::WebForm BoardForm();  // the race board and the world list

// The device identifier as the platform reports it; empty without device services.
std::string DeviceId();
// The stored two-letter country code, or "Null" when none is stored.
std::string StoredCountry();

using ReplyHandler = std::function<void(const std::string& body)>;

// Sends `form` to `url` and, once the reply is in, calls `onReply` with its body (empty after a
// network error, or without a web client). Polls every Modules::requestTime up to
// Modules::maxTime, then waits for the end of the request however long it takes. The routine
// belongs to the component that starts it: it ends with the component or its object's
// deactivation, while the request itself runs to its end.
platform::Routine Exchange(std::string url, platform::WebForm form, ReplyHandler onReply);

// The post of this device's row: `onResult(true)` on "Done" (the race counters are then reset),
// false on anything else. A device whose identifier reads "Null" sends nothing and succeeds at once.
platform::Routine PostScore(std::function<void(bool)> onResult);
// The country list of the stored country, the race board and the world list.
platform::Routine GetScoreCountry(ReplyHandler onReply);
platform::Routine GetDataMultiplayer(ReplyHandler onReply);
platform::Routine GetScoreWorld(ReplyHandler onReply);

// A plain GET of a picture, polled every Modules::requestTime; `onPicture` gets the decoded
// picture, or nothing when the address is "Null" or the download or the decoding failed.
platform::Routine DownloadPicture(std::string url, std::function<void(const platform::WebPicture&)> onPicture);

}  // namespace score
