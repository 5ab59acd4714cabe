// The mystery-box page.
#include "ui/progression/PageOpenMysteryBox.h"

#include <cmath>
#include <string>

#include "state/DestroyAfterTime.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "platform/Animator.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/PageCharacter.h"
#include "world/track/ItemBonusInformation.h"

using platform::GameObject;

namespace {

constexpr float kBoxGoneSeconds = 0.4f;
constexpr float kTapRefusedSeconds = 1.0f;

// Clears a trigger that may still be pending before setting it again, so one request is left. A
// null object or one without an animator is skipped, which lets callers pass an unset reference's
// result directly.
void Retrigger(GameObject* object, const char* trigger) {
  if (object == nullptr) return;
  if (auto* animator = object->GetComponent<platform::Animator>()) {
    animator->ResetTrigger(trigger);
    animator->SetTrigger(trigger);
  }
}

// A copy of `templ` under `parent` at the parent's place, or nullptr without a template.
GameObject* CopyUnder(const GameObject* templ, GameObject& parent) {
  if (templ == nullptr) return nullptr;
  GameObject* copy = GameObject::Instantiate(*templ, &parent);
  copy->transform().localPosition = platform::Vec3(0.0f);
  copy->transform().localRotation = platform::Quat(1.0f, 0.0f, 0.0f, 0.0f);
  return copy;
}

// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// limits come before the cast because converting a double outside the range of int is undefined.
int RoundHalfEven(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  if (!(rounded > -2.0e9)) return 0;  // NaN or absurdly low ranges grant nothing
  return rounded > 2.0e9 ? 2'000'000'000 : static_cast<int>(rounded);
}

}  // namespace

// TapScene passes two of these names to Invoke as strings, so a renamed entry has to be changed
// there too.
void PageOpenMysteryBox::RegisterMethods(platform::MethodTable& table) {
  table.Add("CallStart", &PageOpenMysteryBox::CallStart);
  table.Add("TapScene", &PageOpenMysteryBox::TapScene);
  table.Add("CreateItemBonus", &PageOpenMysteryBox::CreateItemBonus);
  table.Add("AllowClickTap", &PageOpenMysteryBox::AllowClickTap);
}

void PageOpenMysteryBox::CallStart() {
  platform::Log().debug("PageOpenMysteryBox.CallStart");
  openDone = false;
  allowTap = true;
  pages::SetCount(textKey, Modules::totalKey);
  pages::SetCount(textCoin, Modules::totalCoin);
  pages::SetCount(textBox, Modules::totalMysteryBox);
  GameObject& stage = *Modules::containOpenBox;
  // Removes what the previous box left on the stage. The references are reset as well, so a
  // missing template leaves them empty instead of pointing at an object marked for destruction.
  for (ObjectRef* old : {&boxCopy, &auraCopy, &itemCopy}) {
    if (GameObject* copy = old->Get()) GameObject::Destroy(copy);
    old->Reset();
  }
  // The box and its aura keep their templates' turn; they stand at the stage's point.
  if (const GameObject* templ = mysteryBox.Get()) {
    boxCopy = GameObject::Instantiate(*templ, &stage);
    boxCopy->transform().SetPosition(pointBox);
  }
  if (const GameObject* templ = effectAura.Get()) {
    auraCopy = GameObject::Instantiate(*templ, &stage);
    auraCopy->transform().SetPosition(pointBox);
  }
  if (platform::Text* title = textTitleItem.Get()) title->gameObject()->SetActive(false);
  if (platform::Text* note = textNoteItem.Get()) note->gameObject()->SetActive(false);
  const auto& texts = localisation::AllLanguages::Get();
  pages::SetLabel(textStatus, localisation::Text(texts.otherTapOpen, Modules::indexLanguage));
}

void PageOpenMysteryBox::Update() {
  if (pages::BackKeyDown()) TapScene();
}

// Two flags decide what a tap does. Without allowTap it is ignored; with openDone it moves on to
// the next box or leaves the page; otherwise it opens the box now shown.
void PageOpenMysteryBox::TapScene() {
  if (!allowTap) return;
  if (openDone) {
    Modules::PlayButtonSound();
    if (Modules::totalMysteryBox > 0)
      CallStart();
    else
      LeavePage();
    return;
  }
  // Further taps are refused until AllowClickTap runs after 1 s. The reward must arrive earlier
  // (timeCreateItem is 0.5 s by default), because a tap accepted while openDone is still false
  // starts another opening.
  allowTap = false;
  Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
  if (GameObject* box = boxCopy.Get()) {
    Retrigger(box, "TriOpen");
    box->AddComponent<DestroyAfterTime>()->Arm(kBoxGoneSeconds);
  }
  if (GameObject* explosion = CopyUnder(effectExplosion.Get(), *Modules::containOpenBox)) {
    explosion->transform().SetPosition(pointBox);
    explosion->AddComponent<DestroyAfterTime>()->Arm(2.0f);
  }
  // Both calls are pending while the box opens; OnDisable cancels them if the page is hidden
  // first.
  Invoke("CreateItemBonus", timeCreateItem);
  Invoke("AllowClickTap", kTapRefusedSeconds);
}

// The limits are cumulative: 59 still gives kind 1, while 60 gives kind 2. The result also picks
// the entry of listItemBonus and the case in Grant, so all three must keep the same order.
int PageOpenMysteryBox::KindOfDraw(int r) {
  if (r < 40) return 0;
  if (r < 60) return 1;
  if (r < 75) return 2;
  if (r < 90) return 3;
  return 4;
}

// For example 30 is raised to 100, 149 becomes 1.49 and ends as 100, 250 ends as 200 and 350 as
// 400.
int PageOpenMysteryBox::CoinAmount(int amount) {
  const int atLeast = amount < 100 ? 100 : amount;
  return RoundHalfEven(static_cast<float>(atLeast) / 100.0f) * 100;
}

int PageOpenMysteryBox::Grant(int kind, int amount) {
  // Measures the change in the stock instead of trusting the request: with room for one more, an
  // amount of 3 returns 1.
  const auto add = [amount](int& stock, int cap) {
    const int before = stock;
    wallet::AddCapped(stock, amount, cap);
    return stock - before;
  };
  switch (kind) {
    case 0: {
      const int before = Modules::totalCoin;
      wallet::Add(Modules::totalCoin, amount);
      Modules::SaveCoin();
      return Modules::totalCoin - before;
    }
    case 1: {
      const int before = Modules::totalKey;
      wallet::Add(Modules::totalKey, amount);
      Modules::SaveKey();
      return Modules::totalKey - before;
    }
    case 2: {
      const int granted = add(Modules::totalSkis, Modules::maxHoverboard);
      Modules::SaveSkis();
      return granted;
    }
    case 3: {
      const int granted = add(Modules::totalHeadStart, Modules::maxHeadstart);
      Modules::SaveHeadStart();
      return granted;
    }
    // Score boosters are kind 4, but any other value outside 0 to 3 would land here too.
    default: {
      const int granted = add(Modules::totalScoreBooster, Modules::maxScorebooster);
      Modules::SaveScoreBooster();
      return granted;
    }
  }
}

void PageOpenMysteryBox::CreateItemBonus() {
  Retrigger(auraCopy.Get(), "TriOpen");
  const int kind = KindOfDraw(platform::Random::Range(0, 100));
  GameObject* container = containItemBonus.Get();
  // A list too short for the drawn kind gives a null template. Like a missing container or a
  // template without its information component, it ends at the one error exit below.
  const GameObject* templ =
      kind < static_cast<int>(listItemBonus.size()) ? listItemBonus[static_cast<std::size_t>(kind)].Get() : nullptr;
  GameObject* item = container != nullptr ? CopyUnder(templ, *container) : nullptr;
  const auto* info = item != nullptr ? item->GetComponent<ItemBonusInformation>() : nullptr;
  if (info == nullptr) {
    platform::Log().error("PageOpenMysteryBox: no reward template with an ItemBonusInformation for kind {}", kind);
    // Leaving here spends no box and keeps openDone false, so the next accepted tap makes a new
    // draw.
    return;
  }
  // Kept so that CallStart can remove this reward before the next box.
  itemCopy = item;
  Retrigger(container, "TriOpen");
  int amount = RoundHalfEven(platform::Random::Range(info->valueItem.x, info->valueItem.y));
  // Coins are rounded before the grant, so the wallet and the title use the same figure.
  if (kind == 0) amount = CoinAmount(amount);
  Grant(kind, amount);
  lastKind = kind;
  lastAmount = amount;
  if (kind == 0) pages::SetCount(textCoin, Modules::totalCoin);
  if (kind == 1) pages::SetCount(textKey, Modules::totalKey);
  const auto& texts = localisation::AllLanguages::Get();
  const int language = Modules::indexLanguage;
  const auto& names = texts.otherNameItemBonus;
  const auto& notes = texts.otherInfoItemBonus;
  // A negative index becomes a huge one in this cast, so the size checks on names and notes catch
  // it as well and leave the text empty.
  const auto index = static_cast<std::size_t>(info->indexInfo);
  const std::string name = index < names.size() ? localisation::Text(names[index], language) : std::string();
  // Coins and keys read like "300 name", the stocked items like "3x name".
  const std::string suffix = kind >= 2 ? "x" : "";
  if (platform::Text* title = textTitleItem.Get()) title->gameObject()->SetActive(true);
  if (platform::Text* note = textNoteItem.Get()) note->gameObject()->SetActive(true);
  pages::SetLabel(textTitleItem, std::to_string(amount) + suffix + " " + name);
  pages::SetLabel(textNoteItem, index < notes.size() ? localisation::Text(notes[index], language) : std::string(), true);
  // Spent only once the reward is granted. TapScene then sees the number of boxes left after this
  // one, while textBox keeps its earlier figure until CallStart.
  wallet::Spend(Modules::totalMysteryBox, 1);  // the box just opened
  pages::SetLabel(textStatus, localisation::Text(texts.otherTapContinue, language));
  openDone = true;
}

void PageOpenMysteryBox::LeadOnTo(const std::string& page) { Modules::nextPageOpenBox = page; }

void PageOpenMysteryBox::LeavePage() {
  GameObject& self = *Modules::containOpenBox;
  if (Modules::nextPageOpenBox == "ShowAchievement") {
    Modules::containAchievement->SetActive(true);
    pages::PageOn<PageAchievement>(*Modules::containAchievement, "PageAchievement").CallStart();
  } else if (Modules::nextPageOpenBox == "ShopItems") {
    // The shop is activated first and then refreshed by method name, which relies on the
    // "CallStart" entry in its method table.
    Modules::containShopItem->SetActive(true);
    if (GameObject* camera = Modules::containShopItem->FindDescendant("MainCamera"))
      camera->SendMessage("CallStart");
  }
  self.SetActive(false);
}
