// The Graph API's replies: errors, the device login's replies, pages of lists, a dialog's return,
// the score list the friends board is built from and the invitation reply that pays coins.
#include "FuzzSupport.h"
#include "platform/GraphReplies.h"
#include "state/Modules.h"
#include "ui/online/FacebookController.h"
#include "ui/online/SocialRewards.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = fuzz::Text(data, size);
  if (const auto error = platform::ReadGraphError(body); error && error->message.size() > 200) __builtin_trap();
  if (const auto code = platform::ReadDeviceCode(body))
    if (code->userCode.empty() || code->interval < 0 || code->expiresIn < 0) __builtin_trap();
  const platform::LoginStatusReply status = platform::ReadLoginStatus(body);
  if (status.status == platform::LoginStatus::granted && status.accessToken.empty()) __builtin_trap();
  const platform::GraphPage page = platform::ReadGraphPage(body);
  if (!page.valid && !page.entries.empty()) __builtin_trap();
  (void)platform::ReadGraphPage(platform::JoinGraphPages(page.entries));
  (void)platform::ReadDialogReturn(body);
  (void)platform::ReadTopLevelText(body, "first_name");
  for (const FacebookScoreEntry& entry : FacebookController::DeserializeScores(std::string(body)))
    if (entry.score.empty() || entry.score.size() > 9 || entry.userId.empty()) __builtin_trap();
  // The invitation pays within the allowance, never more, never below nothing.
  Modules::coinMaxInvite = 5000;
  Modules::totalCoin = 0;
  const int paid = Modules::RewardInviteFB(std::string(body));
  if (paid < 0 || paid > 5000 || Modules::coinMaxInvite != 5000 - paid || Modules::totalCoin != paid) __builtin_trap();
  return 0;
}
