/*
 * Opens the share and invitation dialogs and pays for their results. A call builds the dialog's
 * content and hands it to the social network, with a handler when a reward is possible; that
 * handler later examines the reply and pays. Coin payments change the Modules values in memory
 * first and then store the coins together with the mark or allowance that limits them. The share
 * reward goes through GrantCharacter, and the first-login bonus needs no dialog.
 */
#include "ui/online/SocialRewards.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <string_view>
#include <utility>

#include "platform/Engine.h"
#include "platform/JsonText.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"
#include "state/Modules.h"
#include "state/ModulesSave.h"
#include "state/CharacterUnlocks.h"
#include "state/SaveLoadData.h"
#include "state/Wallet.h"
#include "ui/localisation/AllLanguages.h"

namespace Modules {

namespace {

// Stores every (key, value) with its check copy in ONE atomic save: a crash keeps all or none.
void SaveTogether(std::initializer_list<std::pair<std::string_view, std::string>> values) {
  platform::Engine* engine = platform::Engine::TryGet();
  platform::SettingsStore* store = engine ? engine->FindSystem<platform::SettingsStore>() : nullptr;
  // Without a store only the saving is skipped; the values already changed in memory stay changed.
  if (store == nullptr) {
    platform::Log().warn("no settings store: a reward is not saved");
    return;
  }
  std::vector<std::string> keys;
  std::vector<std::string> copies;
  keys.reserve(values.size());
  copies.reserve(values.size());
  for (const auto& [key, value] : values) {
    keys.push_back(std::string(key) + std::string(SaveLoadData::kCheckSuffix));
    copies.push_back(SaveLoadData::MaHoaVigenere(value, SaveLoadData::khoaBiMat));
  }
  // These are views into `values`, `keys` and `copies`, not strings of their own. Both vectors are
  // therefore filled completely before the first view is taken: growing one afterwards could move
  // its strings and leave the views dangling.
  std::vector<std::pair<std::string_view, std::string_view>> entries;
  std::size_t i = 0;
  for (const auto& [key, value] : values) {
    // Each value is followed by its check copy, so two input pairs become four entries in one
    // SetStrings call.
    entries.emplace_back(key, value);
    entries.emplace_back(keys[i], copies[i]);
    ++i;
  }
  store->SetStrings(entries);
}

bool Owns(const std::string& code) {
  return std::find(listHeroUnlock.begin(), listHeroUnlock.end(), code) != listHeroUnlock.end();
}

// The best score in the default text form of a float (as "1234" or "1234.5").
std::string FloatText(float value) {
  // The stream drops a zero fraction: 1234.0 gives "1234", where std::to_string would give
  // "1234.000000".
  std::ostringstream text;
  text << value;
  return text.str();
}

}  // namespace

void ClickShareFB() {
  const auto& texts = localisation::AllLanguages::Get();
  const auto text = [](const localisation::Message& message) { return localisation::Text(message, indexLanguage); };
  platform::ShareLinkContent content;
  content.link = linkChange + linkStoreGame;
  content.title = "Pelloquin";
  content.description = text(texts.menuInforDetail) + ". " + text(texts.menuInforStart) + " " + FloatText(totalScore) +
                        " " + text(texts.menuInforEnd);
  content.picture = linkIconGame;
  platform::FindSocialNetwork().ShareLink(content, &RewardShareFB);
}

void RewardShareFB(const platform::DialogResult& result) {
  if (!result.error.empty()) {
    platform::Log().info("share: {}", result.error);
    return;
  }
  GrantCharacter(codeHeroReward);
}

bool CheckReceivedFB() { return Owns(codeHeroReward); }

bool PayFirstLoginBonus() {
  // Only the exact text "No" lets the bonus through. The mark changes along with the coins, so a
  // second call returns false.
  if (bonusFacebook != "No") return false;
  wallet::Add(totalCoin, kFirstLoginBonus);
  bonusFacebook = "Yes";
  SaveTogether({{"SaveCoin", std::to_string(totalCoin)}, {"SaveBonusFacebook", bonusFacebook}});
  return true;
}

void OpenInviteRequest(bool rewarded) {
  const auto& texts = localisation::AllLanguages::Get();
  platform::AppRequestContent content;
  content.message = localisation::Text(texts.menuMessageInvite, indexLanguage);
  content.title = localisation::Text(texts.menuTitleInvite, indexLanguage);
  content.maxRecipients = 100;
  platform::DialogHandler done;
  // Otherwise `done` stays empty, and the reply to an unrewarded request pays nothing.
  if (rewarded) done = [](const platform::DialogResult& result) { RewardInviteFB(result.raw); };
  platform::FindSocialNetwork().AppRequest(content, std::move(done));
}

int RewardInviteFB(const std::string& raw) {
  nlohmann::json reply;
  std::string error;
  // A reply that cannot be parsed or is not an object ends with 0, before anything is changed or
  // saved.
  if (!platform::ParseJsonText(raw, reply, error) || !reply.is_object()) return 0;
  const auto to = reply.find("to");
  if (to == reply.end() || !to->is_string()) return 0;
  const std::string& ids = to->get_ref<const std::string&>();
  if (ids.empty()) return 0;
  // Counts commas plus one: "a,b,c" has two commas and so three parts. An empty string would count
  // as one part, which is why it is turned away above.
  const std::int64_t parts = std::count(ids.begin(), ids.end(), ',') + 1;
  // The product is formed in 64 bits so that it cannot overflow an int. With 3 parts, a bonus of
  // 500 and 1200 left, 1500 is cut to 1200. The inner max keeps the upper bound from dropping
  // below 0, since std::clamp requires ordered bounds.
  const std::int64_t reward =
      std::clamp<std::int64_t>(parts * static_cast<std::int64_t>(coinBonusInvite), 0, std::max(coinMaxInvite, 0));
  if (reward <= 0) return 0;
  wallet::Add(totalCoin, reward);
  // The reward is at most coinMaxInvite, so the allowance cannot fall below 0 and the cast loses
  // nothing.
  coinMaxInvite -= static_cast<int>(reward);
  SaveTogether({{"SaveCoin", std::to_string(totalCoin)}, {"SaveCheckInviteFB", std::to_string(coinMaxInvite)}});
  return static_cast<int>(reward);
}

}  // namespace Modules
