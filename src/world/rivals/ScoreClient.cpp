// The score server's client: forms, reply reading and the waiting routines.
#include "world/rivals/ScoreClient.h"

#include <charconv>
#include <cmath>
#include <utility>

#include "state/ModulesRun.h"
#include "state/ModulesSocial.h"
#include "state/ModulesProgress.h"
#include "state/ModulesTunables.h"
#include "state/ModulesAddresses.h"
#include "state/SaveLoadData.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Log.h"

namespace score {
namespace {

// Talks to the score server: builds the request forms, sends them, waits for the replies and turns
// list replies into rows. The score requests all go through Exchange, which hands the caller a
// body and reports every failure as an empty one; PostScore reads that as a refusal and
// ParseScoreList as no rows. Pictures take their own routine, which stays silent on failure. The
// form values come from Modules and the saved data at the moment the request is made, not when the
// reply arrives.
constexpr const char* kTable = "useTrundelo";
constexpr const char* kLimit = "30";

// Cuts the first field off `rest` and returns it. Without a separator the whole text is the field
// and `rest` becomes empty: "a;b" gives "a", then "b". The result is a view, valid only as long as
// the text behind it.
std::string_view NextField(std::string_view& rest, char separator) {
  const std::size_t end = rest.find(separator);
  const std::string_view field = rest.substr(0, end);
  rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
  return field;
}

// The routines are members of a stateless object: clang 14 miscompiles free coroutine functions
// under the fuzzing build's instrumentation ("cannot represent a difference across sections").
struct Routines {
  platform::Routine Nothing() const;
  // The arguments are taken by value so that the suspended routine holds its own copies;
  // references could dangle once the caller has returned.
  platform::Routine Exchange(std::string url, platform::WebForm form, ReplyHandler onReply) const;
  platform::Routine DownloadPicture(std::string url, std::function<void(const platform::WebPicture&)> onPicture) const;
};
// A suspended member routine still refers to its object, so this one has static storage and
// outlasts the call that started the routine.
const Routines routines;

platform::Routine Routines::Nothing() const { co_return; }

// The best score as the server takes it: a whole number from 0 (a stored value out of range
// never becomes a negative or undefined number).
long long WholeBest() {
  const double best = std::nearbyint(static_cast<double>(Modules::totalScore));
  // Written as a negated comparison so that NaN, for which every comparison is false, also becomes
  // 0.
  if (!(best > 0.0)) return 0;
  // Converting a double too large for long long is undefined, so the value is capped just below
  // that type's limit of about 9.22e18.
  return best >= 9.0e18 ? 9'000'000'000'000'000'000LL : static_cast<long long>(best);
}

platform::WebClient* Web() {
  platform::Engine* engine = platform::Engine::TryGet();
  return engine != nullptr ? engine->FindSystem<platform::WebClient>() : nullptr;
}

}  // namespace

std::vector<ScoreRow> ParseScoreList(std::string_view body) {
  std::vector<ScoreRow> rows;
  if (body.empty() || body == "null") return rows;
  int index = 0;
  while (!body.empty() && rows.size() < kMaxRows) {
    std::string_view line = NextField(body, '\n');
    // Counted before the empty-line check, so blank lines use up a rank: two rows with one blank
    // line between them get ranks 1 and 3.
    ++index;
    if (line.empty()) continue;
    std::string_view fields = line;
    // Two separators make three fields, even if some are empty: "Ann;;50" is a row with an empty
    // avatar, while "Ann;50" ends the reading. Anything after a third separator is ignored.
    const bool hasThree = fields.find(';') != std::string_view::npos &&
                          fields.find(';', fields.find(';') + 1) != std::string_view::npos;
    if (!hasThree) break;  // a short row ends the reply; the rows before it stay
    ScoreRow row;
    row.name = NextField(fields, ';');
    row.avatar = NextField(fields, ';');
    row.score = NextField(fields, ';');
    row.rank = index;
    rows.push_back(std::move(row));
  }
  return rows;
}

bool ParseScore(std::string_view text, int& score) {
  if (text.empty()) return false;
  for (const char c : text)
    if (c < '0' || c > '9') return false;
  // from_chars would accept a leading minus, hence the digit check above. A number too large for
  // int, such as 2147483648 with 32 bits, gives an error and leaves `score` unchanged.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), score);
  return error == std::errc() && end == text.data() + text.size();
}

platform::WebForm PostForm(const std::string& deviceId) {
  platform::WebForm form;
  form.Add("table", kTable)
      .Add("idUser", deviceId)
      .Add("name", Modules::fbName)
      .Add("avatar", Modules::fbLinkAvatar.empty() ? "Null" : Modules::fbLinkAvatar)
      .Add("score", std::to_string(WholeBest()))
      .Add("country", StoredCountry())
      .Add("win", std::to_string(Modules::winNow))
      .Add("lose", std::to_string(Modules::loseNow))
      .Add("fail", std::to_string(Modules::failNow));
  return form;
}

platform::WebForm CountryForm() {
  platform::WebForm form;
  form.Add("table", kTable).Add("limit", kLimit).Add("country", StoredCountry());
  return form;
}

platform::WebForm BoardForm() {
  platform::WebForm form;
  form.Add("table", kTable).Add("limit", kLimit);
  return form;
}

std::string DeviceId() {
  platform::Engine* engine = platform::Engine::TryGet();
  auto* device = engine != nullptr ? engine->FindSystem<platform::DeviceServices>() : nullptr;
  // Without device services there is no identifier at all (not the platform's "Null"): the post
  // then goes out and fails like any refused one.
  return device != nullptr ? device->UniqueIdentifier() : std::string();
}

std::string StoredCountry() {
  std::string code = SaveLoadData::LoadData("CodeCountry", true);
  return code.empty() ? std::string("Null") : code;
}

platform::Routine Exchange(std::string url, platform::WebForm form, ReplyHandler onReply) {
  return routines.Exchange(std::move(url), std::move(form), std::move(onReply));
}

platform::Routine Routines::Exchange(std::string url, platform::WebForm form, ReplyHandler onReply) const {
  platform::WebClient* web = Web();
  if (web == nullptr) {
    onReply(std::string());
    co_return;
  }
  const std::shared_ptr<platform::WebRequest> request = web->PostForm(std::move(url), form);
  // The step must be positive: with zero, `waited` would never grow and the loop below could not
  // reach maxTime.
  const float step = Modules::requestTime > 0.0f ? Modules::requestTime : 0.1f;
  for (float waited = 0.0f; !request->IsDone() && waited < Modules::maxTime; waited += step)
    co_await platform::WaitSeconds{step};
  // Running out of maxTime only ends the polling. The reply is read after this wait, so a slow
  // request still delivers its result.
  co_await platform::WaitForRequest{request};  // no request is ever cancelled
  onReply(request->HasError() ? std::string() : request->Text());
}

platform::Routine PostScore(std::function<void(bool)> onResult) {
  const std::string device = DeviceId();
  if (device == "Null") {
    onResult(true);
    return routines.Nothing();
  }
  // The form is built here, before the routine waits, so it carries the best score and race
  // counters of this moment.
  return Exchange(Modules::linkPost, PostForm(device), [onResult = std::move(onResult)](const std::string& body) {
    const bool done = IsPostDone(body);
    // The counters are cleared only once the server has confirmed them; after a failed post they
    // stay and go out with the next one.
    if (done) Modules::winNow = Modules::loseNow = Modules::failNow = 0;
    onResult(done);
  });
}

platform::Routine GetScoreCountry(ReplyHandler onReply) {
  return Exchange(Modules::linkGetCountry, CountryForm(), std::move(onReply));
}

platform::Routine GetDataMultiplayer(ReplyHandler onReply) {
  return Exchange(Modules::linkGetDataMultiplayer, BoardForm(), std::move(onReply));
}

// Sends the same form as GetDataMultiplayer, without a country; only the address differs.
platform::Routine GetScoreWorld(ReplyHandler onReply) {
  return Exchange(Modules::linkGet, BoardForm(), std::move(onReply));
}

platform::Routine DownloadPicture(std::string url, std::function<void(const platform::WebPicture&)> onPicture) {
  return routines.DownloadPicture(std::move(url), std::move(onPicture));
}

platform::Routine Routines::DownloadPicture(std::string url,
                                            std::function<void(const platform::WebPicture&)> onPicture) const {
  platform::WebClient* web = Web();
  // Checked before `url` is moved into the request, since its content cannot be relied on
  // afterwards.
  if (web == nullptr || url == "Null" || url.empty()) co_return;
  const std::shared_ptr<platform::WebRequest> request = web->Get(std::move(url), platform::WebReplyKind::picture);
  const float step = Modules::requestTime > 0.0f ? Modules::requestTime : 0.1f;
  while (!request->IsDone()) co_await platform::WaitSeconds{step};
  const platform::WebPicture* picture = request->Picture();
  // Every failure ends here without calling `onPicture`, so a caller must not count on the
  // callback to learn that the download is over.
  if (request->HasError() || picture == nullptr || picture->width <= 0 || picture->height <= 0) co_return;
  onPicture(*picture);
}

}  // namespace score
