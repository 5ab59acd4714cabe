/*
 * Runs the page where characters and hoverboards are browsed, bought and put into use. Opening a
 * tab empties its list and restarts a cursor, from which FixedUpdate adds the entries step by
 * step, while the preview of the chosen item loads at once. A press on an entry changes only the
 * chosen code; BuyOrSelect pays if needed and makes it the code in use. Both tabs share one
 * preview character, so LoadHeroChoose must have built it before LoadSkisChoose can put a board on
 * it. The buy label is also state: an unowned item's price is read back from its text.
 */
#include "ui/progression/PageConstructHero.h"

#include <algorithm>

#include "platform/AudioSource.h"
#include "platform/Input.h"
#include "platform/MethodRegistry.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesEffects.h"
#include "state/ModulesHelpers.h"
#include "state/ModulesSave.h"
#include "state/Wallet.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/progression/ChangeImageClick.h"
#include "ui/progression/PageNavigation.h"
#include "ui/progression/SkisController.h"
#include "ui/progression/UpgradeLevels.h"
#include "world/cosmetic/Effects.h"
#include "world/cosmetic/Rotators.h"
#include "world/runner/HeroController.h"

using localisation::AllLanguages;
using localisation::FontList;
using platform::GameObject;
using platform::Vec3;

namespace {

// Rotations are Euler angles in degrees. The half turn about the second axis is the same on both
// tabs; on a board the character also tilts by 20 degrees.
constexpr Vec3 kHeroFacing{0.0f, 180.0f, 0.0f};
constexpr Vec3 kHeroOnBoard{20.0f, 180.0f, 0.0f};
constexpr Vec3 kBoardThumbnail{50.0f, -215.0f, -10.0f};
constexpr float kBoardSpin = 100.0f;  // degrees a second

// Null covers both an empty template reference and a template without the component, so callers
// need a single test.
const HeroController* HeroOf(const GameObject* templ) {
  return templ != nullptr ? templ->GetComponent<HeroController>() : nullptr;
}
const SkisController* BoardOf(const GameObject* templ) {
  return templ != nullptr ? templ->GetComponent<SkisController>() : nullptr;
}

bool Owns(const Modules::StringList& owned, const std::string& code) {
  return std::find(owned.begin(), owned.end(), code) != owned.end();
}

// The index of the first template carrying `code`, or -1.
int HeroIndex(const std::string& code) {
  // Templates that are empty or have no HeroController are skipped but still counted, so the
  // result indexes listHeroUse directly. A result of 0 or more therefore means that the template
  // and its component both exist, which LoadHeroChoose relies on when it dereferences them.
  for (std::size_t i = 0; i < Modules::listHeroUse.size(); ++i)
    if (const HeroController* hero = HeroOf(Modules::listHeroUse[i].Get()); hero != nullptr && hero->idHero == code)
      return static_cast<int>(i);
  return -1;
}
int BoardIndex(const std::string& code) {
  for (std::size_t i = 0; i < Modules::listSkisUse.size(); ++i)
    if (const SkisController* board = BoardOf(Modules::listSkisUse[i].Get()); board != nullptr && board->idSkis == code)
      return static_cast<int>(i);
  return -1;
}

// Entry `index` of a description list in the current language; "" outside the list.
std::string Description(const localisation::MessageList& list, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= list.size()) return {};
  return localisation::Text(list[static_cast<std::size_t>(index)], Modules::indexLanguage);
}

void ShowTitle(const platform::Ref<platform::Text>& label, const localisation::Message& message) {
  if (platform::Text* text = label.Get()) localisation::ShowMessage(*text, message, Modules::indexLanguage, FontList::titles);
}

}  // namespace

// BuyOrSelect passes "ReturnValueHero" and "ReturnValueSkis" to Invoke as strings, so a rename
// must change the name in both places.
void PageConstructHero::RegisterMethods(platform::MethodTable& table) {
  table.Add("CallStart", &PageConstructHero::CallStart);
  table.Add("ButtonBuyHeroClick", &PageConstructHero::ButtonBuyHeroClick);
  table.Add("ButtonBuySkisClick", &PageConstructHero::ButtonBuySkisClick);
  table.Add("ButtonHeroClick", &PageConstructHero::ButtonHeroClick);
  table.Add("ButtonSkisClick", &PageConstructHero::ButtonSkisClick);
  table.Add("ButtonCoinHeroClick", &PageConstructHero::ButtonCoinHeroClick);
  table.Add("ButtonCoinSkisClick", &PageConstructHero::ButtonCoinSkisClick);
  table.Add("ButtonPlayClick", &PageConstructHero::ButtonPlayClick);
  table.Add("ButtonGoHomeClick", &PageConstructHero::ButtonGoHomeClick);
  table.Add("ButtonRankClick", &PageConstructHero::ButtonRankClick);
  table.Add("ReturnValueHero", &PageConstructHero::ReturnValueHero);
  table.Add("ReturnValueSkis", &PageConstructHero::ReturnValueSkis);
}

// ---- Opening and tabs ----

void PageConstructHero::CallStart() {
  const AllLanguages& t = AllLanguages::Get();
  for (const TextRef* tab : {&textCharactersA, &textCharactersB}) ShowTitle(*tab, t.heroCharacters);
  for (const TextRef* tab : {&textHoverboardA, &textHoverboardB}) ShowTitle(*tab, t.heroHoverboard);
  ShowTitle(textPlay, t.menuPlay);
  // The labels' normal colours are kept here so that ReturnValueHero and ReturnValueSkis can undo
  // the error colour.
  colourHero_ = textValueHero->color();
  colourSkis_ = textValueSkis->color();
  ShowCoins();
  // Browsing starts at the items in use. From here the chosen codes follow the presses, while the
  // codes in use change only in BuyOrSelect and UseDefaultHero.
  codeHeroChoose_ = Modules::codeHeroUse;
  codeSkisChoose_ = Modules::codeSkisUse;
  if (platform::Text* high = textHighScore.Get())
    if (auto* counting = high->gameObject()->GetComponent<EffectUpScore>()) counting->StartEffect(Modules::totalScore);
  // The character tab opens first, without the button sound. This also builds the preview that the
  // hoverboard tab needs.
  ButtonBuyHeroClick(false);
}

void PageConstructHero::ShowCoins() {
  textKey->SetText(std::to_string(Modules::totalKey));
  textCoin->SetText(std::to_string(Modules::totalCoin));
}

void PageConstructHero::ButtonBuyHeroClick(bool playAudio) {
  if (playAudio) Modules::PlayButtonSound();
  panelBuyHero->SetActive(true);
  panelBuySkis->SetActive(false);
  // This only clears the list and restarts its cursor; the entries arrive in later physics steps.
  // The preview on the next line does not wait for them.
  RebuildList(true);
  LoadHeroChoose();
}

void PageConstructHero::ButtonBuySkisClick(bool playAudio) {
  if (playAudio) Modules::PlayButtonSound();
  panelBuySkis->SetActive(true);
  panelBuyHero->SetActive(false);
  RebuildList(false);
  LoadSkisChoose();
}

// ---- Lists: one entry per physics step ----

void PageConstructHero::RebuildList(bool heroes) {
  // The loop runs until no child is left, so each one must be gone at once; a delayed destroy
  // would leave the count unchanged and the loop would not end. Clearing first also means that
  // reopening a tab halfway through a build gives no duplicate entries.
  platform::RectTransform& content = heroes ? *contentHero : *contentSkis;
  while (!content.gameObject()->children().empty())
    GameObject::DestroyImmediate(content.gameObject()->children().back().get());
  const std::size_t count = (heroes ? Modules::listHeroUse : Modules::listSkisUse).size();
  // The width counts every template, even one AddEntry will skip: five templates at a spacing of
  // 200 give 1000.
  content.sizeDelta.x = entrySpacing * static_cast<float>(count);
  (heroes ? heroCursor_ : skisCursor_) = 0;
}

// A negative cursor means that no build is pending. The two cursors are independent, so a list
// left unfinished by a tab change goes on filling beside the other.
void PageConstructHero::FixedUpdate() {
  if (heroCursor_ >= 0) AddEntry(true);
  if (skisCursor_ >= 0) AddEntry(false);
}

// Each call handles one template, and one more call ends the build. With three templates, calls at
// cursor 0, 1 and 2 add entries, and the fourth scrolls and sets the cursor to -1. An empty list
// ends on its first call.
void PageConstructHero::AddEntry(bool heroes) {
  int& cursor = heroes ? heroCursor_ : skisCursor_;
  const auto& templates = heroes ? Modules::listHeroUse : Modules::listSkisUse;
  platform::RectTransform& content = heroes ? *contentHero : *contentSkis;
  if (static_cast<std::size_t>(cursor) >= templates.size()) {
    // The whole list is there: scroll the highlighted entry into view.
    const std::vector<float>& offsets = heroes ? valueScrollHero : valueScrollSkis;
    const int index = heroes ? indexHero_ : indexSkis_;
    // A highlighted entry with no offset of its own leaves the scroll position as it is.
    if (index >= 0 && static_cast<std::size_t>(index) < offsets.size())
      content.anchoredPosition.x = offsets[static_cast<std::size_t>(index)];
    cursor = -1;
    return;
  }
  // The cursor moves on before any early return below; otherwise a template that cannot be shown
  // would be tried again at every step and the build would never end.
  const int index = cursor++;
  const GameObject* templ = templates[static_cast<std::size_t>(index)].Get();
  const HeroController* hero = heroes ? HeroOf(templ) : nullptr;
  const SkisController* board = heroes ? nullptr : BoardOf(templ);
  // A skipped template leaves its place in the row empty, because positions come from the template
  // index and not from the number of entries made.
  if (hero == nullptr && board == nullptr) return;
  GameObject* entry = GameObject::Instantiate(heroes ? *entryHero : *entrySkis, content.gameObject());
  entry->SetActive(true);
  // Half a spacing is added to centre the entry in its slot: at a spacing of 200, index 0 sits at
  // 100 and index 2 at 500.
  if (auto* rect = entry->GetComponent<platform::RectTransform>())
    rect->anchoredPosition.x = entrySpacing * (static_cast<float>(index) + 0.5f);
  auto* click = entry->GetComponent<ChangeImageClick>();
  if (click == nullptr) return;
  click->codeObject = heroes ? hero->idHero : board->idSkis;
  entry->SetName(entry->name() + click->codeObject);  // "EntryHero002": each entry its own name
  GameObject* thumbnail = GameObject::Instantiate(*templ, entry);
  thumbnail->transform().SetAsFirstSibling();
  thumbnail->transform().localScale = heroes ? scaleThumbHero : scaleThumbSkis;
  SetChoose(heroes, *thumbnail);
  if (GameObject* sale = entry->FindChild("Sale"))
    if (auto* image = sale->GetComponent<platform::Image>()) {
      // Only the alpha changes, so the image stays active and keeps its tint. The template's
      // iconSale is used just as a yes or no.
      platform::Vec4 colour = image->color();
      colour.a = (heroes ? hero->iconSale.Get() : board->iconSale.Get()) != nullptr ? 1.0f : 0.0f;
      image->SetColor(colour);
    }
  // The comparison is with the chosen code, not the one in use, so a rebuilt list highlights what
  // the player last pressed. The index is kept for the scroll that ends the build.
  if (click->codeObject == (heroes ? codeHeroChoose_ : codeSkisChoose_)) {
    click->OpenImageFront();
    (heroes ? indexHero_ : indexSkis_) = index;
  } else {
    click->CloseImageFront();
  }
}

// A thumbnail's pose: a character faces the viewer in its idle menu move; a board lies tilted
// and spins while its entry is highlighted.
void PageConstructHero::SetChoose(bool heroes, GameObject& thumbnail) {
  if (heroes) {
    thumbnail.transform().SetLocalEulerAngles(kHeroFacing);
    if (auto* hero = thumbnail.GetComponent<HeroController>()) {
      hero->SetupShowMenu(2);
      hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
    }
    return;
  }
  thumbnail.transform().SetLocalEulerAngles(kBoardThumbnail);
  // At 100 degrees a second a full turn takes 3.6 seconds. AddEntry calls SetChoose before it sets
  // the highlight, so the component is already there by then.
  auto* spin = thumbnail.AddComponent<RotateZModels>();
  spin->speedRotate = kBoardSpin;
  spin->originAngle = kBoardThumbnail;
}

// This only closes entries; the one carrying `code` is left untouched. Entries still to be built
// need no call, since AddEntry compares them with the chosen code itself.
void PageConstructHero::CloseOtherEntries(bool heroes, const std::string& code) {
  platform::RectTransform& content = heroes ? *contentHero : *contentSkis;
  for (const auto& child : content.gameObject()->children())
    if (auto* click = child->GetComponent<ChangeImageClick>(); click != nullptr && click->codeObject != code)
      click->CloseImageFront();
}

// ---- Previews ----

void PageConstructHero::ShowSaleBadge(const platform::Ref<platform::Image>& image, const ObjectRef& badge) {
  platform::Image* sale = image.Get();
  if (sale == nullptr) return;
  platform::Vec4 colour = sale->color();
  colour.a = badge.Get() != nullptr ? 1.0f : 0.0f;
  sale->SetColor(colour);
}

void PageConstructHero::ShowPrice(platform::Text& label, float cost, bool selected, bool owned,
                                  std::string& remembered) {
  // The order matters: an item in use reads as selected even if it is missing from the owned list.
  // A price is shown only when neither case holds, and BuyOrSelect later parses that text.
  const AllLanguages& t = AllLanguages::Get();
  if (selected)
    localisation::ShowMessage(label, t.heroSelected, Modules::indexLanguage, FontList::titles);
  else if (owned)
    localisation::ShowMessage(label, t.heroUnlocked, Modules::indexLanguage, FontList::titles);
  else
    label.SetText(upgrades::PriceText(cost));
  ShowCoinIcon(label, !selected && !owned);
  // The text is kept as shown, already in the current language, so that it can be put back after
  // the "not enough" message.
  remembered = label.text();
}

// The coin beside the buy label belongs to a price; "SELECTED" and "UNLOCKED" stand alone.
void PageConstructHero::ShowCoinIcon(platform::Text& label, bool shown) {
  // The icon is looked up beside the label, under their shared parent; a label without a parent or
  // icon is simply left alone.
  if (GameObject* button = label.gameObject()->parent())
    if (GameObject* icon = button->FindChild("IconCoin")) icon->SetActive(shown);
}

void PageConstructHero::PlayVoice(std::size_t index) {
  // `index` is the character's place in listHeroUse, so audioHero must follow the same order. A
  // missing clip or a volumeAction of zero keeps the character silent.
  if (index >= audioHero.size() || !audioHero[index] || Modules::volumeAction <= 0) return;
  auto* source = gameObject()->GetComponent<platform::AudioSource>();
  if (source == nullptr) source = gameObject()->AddComponent<platform::AudioSource>();
  source->SetClip(audioHero[index]);
  source->Play();
}

void PageConstructHero::LoadHeroChoose() {
  // The old preview goes before the lookup, so an unknown code leaves none at all, and
  // LoadSkisChoose then returns early too. The labels keep their previous texts in that case.
  if (GameObject* old = preview_.Get()) GameObject::DestroyImmediate(old);
  preview_.Reset();
  const int index = HeroIndex(codeHeroChoose_);
  if (index < 0) return;
  const GameObject& templ = *Modules::listHeroUse[static_cast<std::size_t>(index)];
  GameObject* parent = pointPreview ? pointPreview.Get() : Modules::containHeroConstruct.Get();
  GameObject* preview = GameObject::Instantiate(templ, parent);
  preview_ = preview;
  preview->transform().localPosition = pointHero;
  preview->transform().localScale = scaleHero;
  preview->transform().SetLocalEulerAngles(kHeroFacing);
  Modules::SetLayer(*preview, "VOD-Hero", true);
  auto& hero = *preview->GetComponent<HeroController>();
  hero.SetupShowMenu(2);
  hero.CallAniMenu(hero.aniIdleMenu, 1.0f, true);
  ShowSaleBadge(imageSaleHero, hero.iconSale);
  const AllLanguages& t = AllLanguages::Get();
  // noteHero is text holding an index into the descriptions; an index outside the list shows an
  // empty note.
  textNoteHero->SetText(Description(t.heroInfoHero, Modules::IntParseFast(hero.noteHero)));
  textNoteHero->fontSlot = localisation::FontSlotB(Modules::indexLanguage);
  ShowPrice(*textValueHero, static_cast<float>(hero.costHero), hero.idHero == Modules::codeHeroUse,
            Owns(Modules::listHeroUnlock, hero.idHero), rememberHero_);
  PlayVoice(static_cast<std::size_t>(index));
}

void PageConstructHero::LoadSkisChoose() {
  // The board is put on the character that LoadHeroChoose left here, so nothing is built without
  // one. The pose set below need not be undone, because returning to the character tab builds a
  // new preview.
  GameObject* preview = preview_.Get();
  const int index = BoardIndex(codeSkisChoose_);
  if (preview == nullptr || index < 0) return;
  GameObject& templ = *Modules::listSkisUse[static_cast<std::size_t>(index)];
  const SkisController& board = *templ.GetComponent<SkisController>();
  preview->transform().localPosition = pointSkis;
  preview->transform().localScale = scaleSkis;
  preview->transform().SetLocalEulerAngles(kHeroOnBoard);
  auto& hero = *preview->GetComponent<HeroController>();
  hero.mySkis = &templ;
  hero.SetupShowMenu(2);
  hero.CallAniMenu(hero.aniRunSkis, 1.0f, true);
  ShowSaleBadge(imageSaleSkis, board.iconSale);
  hero.worn.Wear(*preview, hero.codeBody, templ, WornModels::Kind::skis);
  // LoadHeroChoose has already set this layer, but Wear runs after that; setting it again covers
  // whatever Wear attaches.
  Modules::SetLayer(*preview, "VOD-Hero", true);
  // These parts are hidden on the preview only, not on the template, so the next preview starts
  // with its parts as the template has them.
  for (const auto& hidden : hero.listObjectHide)
    if (GameObject* part = hidden.Get()) part->SetActive(false);
  const AllLanguages& t = AllLanguages::Get();
  textNoteSkis->SetText(Description(t.heroInfoHoverboard, board.noteSkis));
  textNoteSkis->fontSlot = localisation::FontSlotB(Modules::indexLanguage);
  ShowPrice(*textValueSkis, board.costSkis, board.idSkis == Modules::codeSkisUse,
            Owns(Modules::listSkisUnlock, board.idSkis), rememberSkis_);
}

// ---- Presses ----

void PageConstructHero::ButtonHeroClick(const std::string& codeHero) {
  // A press only chooses and previews; nothing is paid, saved or put into use until BuyOrSelect
  // runs.
  Modules::PlayButtonSound();
  codeHeroChoose_ = codeHero;
  LoadHeroChoose();
  CloseOtherEntries(true, codeHero);
}

void PageConstructHero::ButtonSkisClick(const std::string& codeSkis) {
  Modules::PlayButtonSound();
  codeSkisChoose_ = codeSkis;
  LoadSkisChoose();
  CloseOtherEntries(false, codeSkis);
}

void PageConstructHero::ButtonCoinHeroClick() { BuyOrSelect(true); }
void PageConstructHero::ButtonCoinSkisClick() { BuyOrSelect(false); }

void PageConstructHero::BuyOrSelect(bool heroes) {
  bool& errorShowing = heroes ? errorHero_ : errorSkis_;
  // While the error shows, the label holds a message and not a price, so further presses are
  // ignored until the delayed ReturnValue call. Each tab has its own flag and does not block the
  // other.
  if (errorShowing) return;
  Modules::PlayButtonSound();
  const std::string& code = heroes ? codeHeroChoose_ : codeSkisChoose_;
  // A chosen code no template carries has no preview and no price of its own to pay.
  if ((heroes ? HeroIndex(code) : BoardIndex(code)) < 0) return;
  platform::Text& label = heroes ? *textValueHero : *textValueSkis;
  Modules::StringList& owned = heroes ? Modules::listHeroUnlock : Modules::listSkisUnlock;
  const AllLanguages& t = AllLanguages::Get();
  // An owned item skips the payment and is simply put into use, even when it already is. Otherwise
  // the price comes from the label, which ShowPrice must have filled for this same code. With 500
  // coins and a price of 300, 200 remain, the code joins the owned list, and both are saved before
  // the item is selected.
  if (!Owns(owned, code)) {
    const int price = Modules::IntParseFast(label.text());
    // A refused payment leaves before the owned list or the code in use changes. The message stays
    // for one second.
    if (!wallet::Spend(Modules::totalCoin, price)) {
      localisation::ShowMessage(label, t.heroNotEnough, Modules::indexLanguage, FontList::titles);
      label.SetColor(colorError);
      errorShowing = true;
      Invoke(heroes ? "ReturnValueHero" : "ReturnValueSkis", 1.0f);
      return;
    }
    Modules::SaveCoin();
    textCoin->SetText(std::to_string(Modules::totalCoin));
    owned.push_back(code);
    heroes ? Modules::SaveListHeroUnlock() : Modules::SaveListSkisUnlock();
  }
  localisation::ShowMessage(label, t.heroSelected, Modules::indexLanguage, FontList::titles);
  ShowCoinIcon(label, false);
  (heroes ? rememberHero_ : rememberSkis_) = label.text();
  if (heroes) {
    Modules::codeHeroUse = code;
    Modules::SaveBodyHero();
  } else {
    Modules::codeSkisUse = code;
    Modules::SaveSkisHero();
  }
  Modules::RunState::EnterOver();  // the next Play rebuilds the run with the new choice
}

// Only the code in use changes here; nothing is saved, and the chosen code and preview stay as
// they are.
void PageConstructHero::UseDefaultHero() { Modules::codeHeroUse = kDefaultHero; }

// If another character was pressed during the error, ShowPrice has already replaced the remembered
// text, so this restores the label of the current choice. Clearing the flag lets BuyOrSelect
// accept presses again.
void PageConstructHero::ReturnValueHero() {
  textValueHero->SetText(rememberHero_);
  textValueHero->SetColor(colourHero_);
  errorHero_ = false;
}

void PageConstructHero::ReturnValueSkis() {
  textValueSkis->SetText(rememberSkis_);
  textValueSkis->SetColor(colourSkis_);
  errorSkis_ = false;
}

// ---- Navigation ----

void PageConstructHero::ButtonPlayClick() { page_navigation::Play(*Modules::containHeroConstruct); }
void PageConstructHero::ButtonGoHomeClick() { page_navigation::Home(*Modules::containHeroConstruct); }
void PageConstructHero::ButtonRankClick() { page_navigation::Rank(*Modules::containHeroConstruct); }

// The escape key takes the same path as the home button.
void PageConstructHero::Update() {
  if (platform::Input::GetKeyDown(platform::Key::escape)) ButtonGoHomeClick();
}
