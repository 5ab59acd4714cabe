// The results and ranking page.
#include "ui/online/PageAchievement.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "state/ModulesSave.h"
#include "state/RunState.h"
#include "state/Wallet.h"
#include "platform/ContentError.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/RectTransform.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/TextLoading.h"
#include "ui/online/ModulesAds.h"
#include "ui/online/PageCharacter.h"
#include "ui/progression/PageShopItems.h"
#include "world/cosmetic/Effects.h"
#include "world/rivals/ScoreClient.h"
#include "world/rivals/SocialScores.h"
#include "world/runner/HeroController.h"

using platform::GameObject;
using platform::Vec3;

namespace {

// Bounds the cost of each avatar: 128 x 128 pixels at 4 bytes make at most 65,536 bytes.
constexpr int kAvatarMaxPixels = 128;

long long Rounded(float value) {
  const double rounded = std::nearbyint(static_cast<double>(value));
  // Written as a negated comparison so that NaN, which fails every ordering test, also ends here
  // and shows as 0.
  if (!(rounded > -9.0e18)) return 0;
  // The cap lies just under the largest long long, about 9.22e18. Converting a larger value would
  // be undefined behaviour.
  return rounded >= 9.0e18 ? 9'000'000'000'000'000'000LL : static_cast<long long>(rounded);
}

// Shows a number on a label, animated when the label's object carries an EffectUpScore and written
// at once otherwise. The label starts at "0" in both cases.
void CountUp(const platform::Ref<platform::Text>& label, float value) {
  platform::Text* text = label.Get();
  if (text == nullptr) return;
  text->SetText("0");
  if (auto* countUp = text->gameObject()->GetComponent<EffectUpScore>())
    countUp->StartEffect(value);
  else
    text->SetText(std::to_string(Rounded(value)));
}

// Puts a built board at its point under its parent: UI boards by their anchored position.
void PlaceAt(GameObject& board, Vec3 point) {
  if (auto* rect = board.GetComponent<platform::RectTransform>())
    rect->anchoredPosition = platform::Vec2(point.x, point.y);
  else
    board.transform().localPosition = point;
}

// A row without the named child, or whose child has no text, is left as it is, so a template may
// omit any of these parts.
void SetChildText(GameObject& row, const char* child, const std::string& text) {
  if (GameObject* part = row.FindDescendant(child))
    if (auto* label = part->GetComponent<platform::Text>()) label->SetText(text);
}

}  // namespace

platform::SpriteRef AvatarSprite(const platform::WebPicture& picture) {
  const int width = std::min(picture.width, kAvatarMaxPixels);
  const int height = std::min(picture.height, kAvatarMaxPixels);
  // The size test guards the copy loop below, which reads by width and height alone. A reply that
  // is empty or whose bytes do not match its stated dimensions gives no sprite, and DownloadAvatar
  // then leaves the row's picture unchanged.
  if (width <= 0 || height <= 0 ||
      picture.rgba.size() != static_cast<std::size_t>(picture.width) * static_cast<std::size_t>(picture.height) * 4)
    return nullptr;
  auto pixels = std::make_shared<platform::SpritePixels>();
  pixels->width = width;
  pixels->height = height;
  pixels->rgba.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4);
  // The lower-left corner: the picture's last `height` rows (they run top to bottom).
  const float cx = static_cast<float>(width) * 0.5f, cy = static_cast<float>(height) * 0.5f;
  // The smaller half-side keeps the circle inside a picture that is not square.
  const float radius = std::min(cx, cy);
  for (int y = 0; y < height; ++y) {
    // The picture is cropped, not scaled. For one of 200 x 150 both sides become 128, so y = 0
    // reads source row 22, starting at byte 22 * 200 * 4 = 17,600, and y = 127 reads the last row,
    // 149. The source step uses the full picture width, the target step the cropped one.
    const std::size_t from = (static_cast<std::size_t>(picture.height - height + y) * picture.width) * 4;
    const std::size_t to = static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4;
    for (int x = 0; x < width; ++x) {
      const std::size_t a = from + static_cast<std::size_t>(x) * 4, b = to + static_cast<std::size_t>(x) * 4;
      std::copy_n(picture.rgba.begin() + static_cast<std::ptrdiff_t>(a), 4,
                  pixels->rgba.begin() + static_cast<std::ptrdiff_t>(b));
      // Distances are measured from pixel centres, hence the half, which keeps the mask
      // symmetrical about the middle.
      const float dx = static_cast<float>(x) + 0.5f - cx, dy = static_cast<float>(y) + 0.5f - cy;
      // A soft one-pixel edge keeps the round mask from looking jagged.
      const float edge = std::clamp(radius - std::sqrt(dx * dx + dy * dy), 0.0f, 1.0f);
      // The mask scales the picture's own alpha, so parts that were already transparent stay so.
      // At 128 x 128 the corner pixel lies about 89.8 from the centre and gets 0, while the
      // leftmost pixel of row 63 lies about 63.5 away and keeps about half.
      pixels->rgba[b + 3] = static_cast<std::uint8_t>(static_cast<float>(pixels->rgba[b + 3]) * edge);
    }
  }
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "Avatar";
  sprite->pixels = std::move(pixels);
  sprite->rect = platform::UiRect{0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height)};
  return sprite;
}

// The strings given to Invoke, InvokeRepeating and CancelInvoke in this class match names listed
// here, so a renamed entry has to change in both places.
void PageAchievement::RegisterMethods(platform::MethodTable& table) {
  table.Add("CallStart", &PageAchievement::CallStart);
  table.Add("DoubleCoins", &PageAchievement::DoubleCoins);
  table.Add("BlinkDoubleCoin", &PageAchievement::BlinkDoubleCoin);
  table.Add("PostScoreFacebook", &PageAchievement::PostScoreFacebook);
  table.Add("GetScoreFacebook", &PageAchievement::GetScoreFacebook);
  table.Add("GetBoardScoreFacebook", &PageAchievement::GetBoardScoreFacebook);
  table.Add("PostScoreWorld", &PageAchievement::PostScoreWorld);
  table.Add("ButtonLoginFacebook", &PageAchievement::ButtonLoginFacebook);
  table.Add("ButtonTopFacebookClick", &PageAchievement::ButtonTopFacebookClick);
  table.Add("ButtonTopCountryClick", &PageAchievement::ButtonTopCountryClick);
  table.Add("ButtonTopWorldClick", &PageAchievement::ButtonTopWorldClick);
  table.Add("ButtonTopMultiplayerClick", &PageAchievement::ButtonTopMultiplayerClick);
  table.Add("ButtonPlayClick", &PageAchievement::ButtonPlayClick);
  table.Add("ButtonGoHomeClick", &PageAchievement::ButtonGoHomeClick);
  table.Add("ButtonShopClick", &PageAchievement::ButtonShopClick);
}

bool PageAchievement::Showing() const { return gameObject()->activeInHierarchy(); }

// Gathers the fields of one server board so that the same code can serve all three. The pointers
// lead into this page, so a write through them changes the page itself, as BuildBoard does with
// the board and its avatars. The loading panels do not follow the enum order: country uses C,
// world B and the race board D.
PageAchievement::BoardParts PageAchievement::Parts(Board board) {
  switch (board) {
    case Board::country:
      return {&panelTopCountry, &listTempCountry, &parentListCountry, &pointListCountry, &listAvatarCountry,
              &panelLoadingC, 2};
    case Board::world:
      return {&panelTopWorld, &listTempWorld, &parentListWorld, &pointListWorld, &listAvatarWorld, &panelLoadingB, 1};
    default:
      return {&panelTopMultiplayer, &listTempMultiplayer, &parentListMultiplayer, &pointListMultiplayer,
              &listAvatarMultiPlayer, &panelLoadingD, 3};
  }
}

// ---- Opening ----

void PageAchievement::SetTexts() {
  const auto& texts = localisation::AllLanguages::Get();
  const int language = Modules::indexLanguage;
  const auto text = [language](const localisation::Message& message) { return localisation::Text(message, language); };
  pages::SetLabel(textPlay, text(texts.menuPlay));
  pages::SetLabel(textScore, text(texts.topScore));
  pages::SetLabel(textDoubleCoin, text(texts.topDoubleCoin));
  pages::SetLabel(textNoName, text(texts.topNoName));
  // The pairs hold addresses, so the label arrays and messages are read in place without being
  // copied.
  for (const auto& [labels, message] : {std::pair{&textTopFriend, &texts.topTopFriend},
                                        std::pair{&textTopCountry, &texts.topTopCountry},
                                        std::pair{&textTopWorld, &texts.topTopWorld},
                                        std::pair{&textTopMultiplayer, &texts.topTopMultiplayer}})
    for (const TextRef& label : *labels) pages::SetLabel(label, text(*message));
  for (const TextRef& label : textLoading) pages::SetLabel(label, text(texts.topLoading));
  pages::SetLabel(textLoginFB, text(texts.topLoginFacebook));
  pages::SetLabel(textNoteBonus, text(texts.topNoteGetStart) + " 10000 " + text(texts.topNoteGetEnd), true);
}

// Sets up the page and starts two independent chains. The friends chain waits for a login, asks
// for the player's own score, then for the friends' scores, and attaches the finished board. The
// server chain stores this device's score and then fetches three lists. The chains wait on flags
// checked about once a second, so nothing here blocks.
void PageAchievement::CallStart() {
  platform::Log().debug("PageAchievement.CallStart");
  SetTexts();
  // The page can be prepared again while a blink is still pending. Without this, ShowValues would
  // start a second chain and the button would flicker irregularly.
  CancelInvoke("BlinkDoubleCoin");
  // Taken before RunScoreShown is called, as is ShowValues' own reading of the flag, so the
  // figures and the character's look agree on whether a run has just ended.
  const bool afterRun = Modules::showScorePlay;
  ShowValues();
  ShowCharacter(afterRun);
  Modules::RunState::RunScoreShown();
  for (Board board : {Board::country, Board::world, Board::multiplayer}) {
    BoardParts parts = Parts(board);
    // Only a board that has not been built yet shows its loading panel. One left from an earlier
    // visit stays in view until its new list arrives.
    ShowLoading(*parts.loading, !parts.board->Get());
  }
  SocialScores& social = Social();
  // The flags are cleared before the polls below start, so that a result left from an earlier
  // visit cannot set off a step of this one.
  social.postDone = false;
  social.getDone = false;
  social.fillRivals = false;
  social.RemoveFriendsBoard();
  const bool loggedIn = social.IsLoggedIn();
  if (GameObject* prompt = panelFBLogin.Get()) prompt->SetActive(!loggedIn);
  ShowLoginButton(social.CanLogIn());
  // Without a login there is nothing to wait for, and the login prompt shows instead.
  ShowLoading(panelLoadingA, loggedIn);
  PostScoreFacebook();
  GetScoreFacebook();
  CancelInvoke("GetBoardScoreFacebook");
  // The first check comes without delay, then one each second until the invokes are cancelled, as
  // OnDisable does. Most checks find nothing new and return at once.
  InvokeRepeating("GetBoardScoreFacebook", 0.0f, 1.0f);
  // The outcome lands in statusPost, which PostScoreWorld waits for before it asks for any list.
  if (Showing()) StartRoutine(score::PostScore([this](bool done) { statusPost = done; }));
  CancelInvoke("PostScoreWorld");
  PostScoreWorld();
}

void PageAchievement::ShowValues() {
  float score = Modules::totalScore;
  float coins = static_cast<float>(Modules::totalCoin);
  // After a run the large figures are that run's score and coins, and the doubling offer is open.
  // Otherwise they are the stored totals, and the offer is disabled because there is no run to
  // double.
  if (Modules::showScorePlay) {
    score = Modules::scorePlayer;
    coins = static_cast<float>(Modules::coinPlayer);
    SetDoubleCoinLook(true);
    // The look was just set to colour A, so this first call turns the button to B and starts the
    // half-second rhythm.
    BlinkDoubleCoin();
  } else {
    SetDoubleCoinLook(false);
  }
  pages::SetCount(textKey, Modules::totalKey);
  pages::SetCount(textCoin, Modules::totalCoin);
  CountUp(textHighScore, score);
  CountUp(textHighCoin, coins);
  pages::SetCount(fbScore, Rounded(Modules::totalScore));
}

void PageAchievement::ShowCharacter(bool afterRun) {
  HeroController* hero =
      pages::ShowCharacter(mainCharacter, *gameObject(), pointShowHero, Vec3(0.0f, 180.0f, 0.0f), scaleShowHero);
  if (hero == nullptr) return;
  // After a run the dazed model shows when the character has one; the characters of this game
  // have none, so the character itself stands in its menu pose either way.
  if (GameObject* stunned = hero->modelIdelStun.Get()) stunned->SetActive(afterRun);
  hero->CallAniMenu(hero->aniIdleMenu, 1.0f, true);
}

void PageAchievement::ShowLoading(ObjectRef& panel, bool show) {
  GameObject* loading = panel.Get();
  if (loading == nullptr) return;
  // The panel is activated before its dots are started. When it is being hidden, the dots are not
  // touched.
  loading->SetActive(show);
  if (!show) return;
  if (auto* dots = loading->GetComponentInChildren<TextLoading>()) dots->CallStart();
}

// ---- Double coins ----

void PageAchievement::SetDoubleCoinLook(bool usable) {
  GameObject* button = doubleCoin.Get();
  if (button == nullptr) return;
  if (auto* press = button->GetComponent<platform::Button>()) press->SetInteractable(usable);
  // Colour A is restored whether or not the button is usable, so a blink stopped halfway does not
  // leave the button in colour B.
  if (auto* image = button->GetComponent<platform::Image>()) image->SetColor(colorBlinkCoinA);
  if (auto* label = button->GetComponentInChildren<platform::Text>()) label->SetColor(colorBlinkTextA);
}

void PageAchievement::BlinkDoubleCoin() {
  GameObject* button = doubleCoin.Get();
  if (button == nullptr) return;
  auto* image = button->GetComponent<platform::Image>();
  auto* label = button->GetComponentInChildren<platform::Text>();
  // The image's present colour serves as the blink's memory, so no separate flag exists. A button
  // without an image always counts as showing A, and its label then stays in colour B.
  const bool showingA = image == nullptr || image->color() == colorBlinkCoinA;
  if (image != nullptr) image->SetColor(showingA ? colorBlinkCoinB : colorBlinkCoinA);
  if (label != nullptr) label->SetColor(showingA ? colorBlinkTextB : colorBlinkTextA);
  // Each call books just the next one, so cancelling the pending invoke ends the blinking, as does
  // a button that no longer exists.
  Invoke("BlinkDoubleCoin", 0.5f);
}

void PageAchievement::DoubleCoins() {
  Modules::PlayButtonSound();
  // The answer can come long after the tap, so the callback holds a Ref and does nothing if the
  // page has gone by then.
  Modules::RequestRewardVideoFor("DoubleCoins", true, [ref = platform::Ref<PageAchievement>(this)](bool watched) {
    if (PageAchievement* page = ref.Get()) page->CallReward(watched);
  });
}

void PageAchievement::CallReward(bool obj) {
  // The callback also hears false, for example when a video has merely loaded. That answer pays
  // nothing, nor does one that arrives while the page is inactive.
  if (!Showing() || !obj) return;
  // Adds the run's coins once more. With coinPlayer at 150 and totalCoin at 1000, the total
  // becomes 1150 and the run's figure counts up to 300.
  wallet::Add(Modules::totalCoin, Modules::coinPlayer);
  Modules::SaveCoin();  // at once: a game closed before the next coin save keeps the doubling
  pages::SetCount(textCoin, Modules::totalCoin);
  CountUp(textHighCoin, 2.0f * static_cast<float>(Modules::coinPlayer));
  // The pending blink has to go before the look is reset, or it would recolour the disabled button
  // and keep itself going. Disabling the button stops the same run from being doubled by another
  // tap.
  CancelInvoke("BlinkDoubleCoin");
  SetDoubleCoinLook(false);
}

// ---- Friends board ----

void PageAchievement::PostScoreFacebook() {
  SocialScores& social = Social();
  // Tries again every second until the player is logged in, so a login made while the page is open
  // is picked up without reopening it.
  if (!social.IsLoggedIn()) {
    Invoke("PostScoreFacebook", 1.0f);
    return;
  }
  if (GameObject* avatar = fbAvatar.Get())
    if (auto* image = avatar->GetComponent<platform::Image>()) image->sprite = Modules::fbMyAvatar;
  pages::SetLabel(fbName, Modules::fbName);
  pages::SetCount(fbScore, Rounded(Modules::totalScore));
  pages::SetLabel(fbIndex, "1");
  social.RequestOwnScore();
}

void PageAchievement::GetScoreFacebook() {
  SocialScores& social = Social();
  // This page only clears postDone and never sets it. Asking for the friends' scores waits until
  // the request for the player's own score has been reported done.
  if (!social.postDone) {
    Invoke("GetScoreFacebook", 1.0f);
    return;
  }
  social.RequestFriendScores();
  // Uses the flag up, so that one finished post leads to one request for the friends' scores.
  social.postDone = false;
}

void PageAchievement::GetBoardScoreFacebook() {
  SocialScores& social = Social();
  GameObject* board = social.FriendsBoard();
  // Both are needed: a board object to attach and the sign that its scores have arrived. Until
  // then the next tick looks again.
  if (board == nullptr || !social.getDone) return;
  if (GameObject* parent = parentListFriend.Get()) board->transform().SetParent(&parent->transform(), false);
  PlaceAt(*board, pointListFriend);
  if (GameObject* prompt = panelFBLogin.Get()) prompt->SetActive(false);
  ShowLoading(panelLoadingA, false);
  // Marks this result as handled. The repeating check would otherwise attach and place the same
  // board again every second.
  social.getDone = false;
}

void PageAchievement::ButtonLoginFacebook() {
  Modules::PlayButtonSound();
  Social().LogIn();
}

void PageAchievement::ShowLoginButton(bool usable) {
  // Colour and pressability change together, so the button looks grey exactly when it cannot be
  // pressed.
  GameObject* button = buttonLoginFB.Get();
  if (button == nullptr) return;
  if (auto* press = button->GetComponent<platform::Button>()) press->SetInteractable(usable);
  if (auto* face = button->GetComponent<platform::Image>())
    face->SetColor(usable ? platform::Vec4(0.30f, 0.66f, 1.0f, 1.0f) : platform::Vec4(0.45f, 0.5f, 0.62f, 1.0f));
}

// ---- Server boards ----

void PageAchievement::PostScoreWorld() {
  // The lists are requested only after this device's score has been stored, so that the replies
  // can include it. The wait repeats every second.
  if (!statusPost) {
    Invoke("PostScoreWorld", 1.0f);
    return;
  }
  if (!Showing()) return;
  // The three requests run independently and may answer in any order. Each reply touches only its
  // own board's fields, so one that is slow or empty does not hold up the others.
  StartRoutine(score::GetScoreCountry([this](const std::string& body) { BuildBoard(Board::country, body); }));
  StartRoutine(score::GetDataMultiplayer([this](const std::string& body) { BuildBoard(Board::multiplayer, body); }));
  StartRoutine(score::GetScoreWorld([this](const std::string& body) { BuildBoard(Board::world, body); }));
}

// Replaces one server board with the rows of a reply. An empty list or a missing template leaves
// before the old board is destroyed, so the swap starts only when there is something to build
// from.
void PageAchievement::BuildBoard(Board board, const std::string& body) {
  BoardParts parts = Parts(board);
  const std::vector<score::ScoreRow> rows = score::ParseScoreList(body);
  if (rows.empty()) {
    // The country board waits again; the race and world boards keep what they show.
    if (board == Board::country) ShowLoading(*parts.loading, true);
    return;
  }
  const GameObject* templ = parts.templ->Get();
  if (templ == nullptr) throw platform::ContentError("the results page has no board template");
  *parts.avatars = AvatarList();
  // Downloads still running for the old board hold a Ref to their own avatar object, so they find
  // it gone and cannot put a picture into the new rows.
  if (GameObject* old = parts.board->Get()) GameObject::Destroy(old);
  GameObject* built = GameObject::Instantiate(*templ, parts.parent->Get());
  *parts.board = built;
  GameObject* content = built->FindDescendant("Content");
  GameObject* first = content != nullptr ? content->FindChild("Item") : nullptr;
  if (first == nullptr) throw platform::ContentError("a board template needs 'Content' holding a row 'Item'");
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const score::ScoreRow& row = rows[k];
    // The template's own "Item" becomes the first row, so no spare row is left over. The later
    // rows are cloned from it after it has been filled, and their three texts are then
    // overwritten.
    GameObject* item = k == 0 ? first : GameObject::Instantiate(*first, content);
    // The rank can run ahead of k. If the second entry was empty, the ranks are 1, 3, 4, so k = 1
    // shows "3" untinted and k = 2 shows "4" tinted. Avatar slots go by k, not by rank.
    const int shownIndex = row.rank;  // counts the skipped empty rows
    // Every second row is tinted by the line colour (over the row's own colour, so its text stays
    // readable on the page's dark boards).
    if (shownIndex % 2 == 0)
      if (auto* back = item->GetComponent<platform::Image>()) back->SetColor(back->color() * Modules::colorListLine);
    SetChildText(*item, "Name", row.name);
    SetChildText(*item, "Score", row.score);
    SetChildText(*item, "Index", std::to_string(shownIndex));
    // The empty place is added before the download starts, so that slot k exists even if the
    // picture arrives at once.
    parts.avatars->push_back(nullptr);
    // Routines are started only on an active page. Rows built while it is hidden keep the
    // template's picture.
    if (Showing()) DownloadAvatar(board, k, *item, row.avatar);
  }
  PlaceAt(*built, *parts.point);
  ShowLoading(*parts.loading, false);
}

void PageAchievement::DownloadAvatar(Board board, std::size_t slot, GameObject& row, std::string url) {
  GameObject* avatar = row.FindDescendant("Avatar");
  if (avatar == nullptr) return;
  // The callback takes the board's name and slot, not a pointer into the avatar list, because the
  // list may have been emptied and refilled by the time the picture arrives.
  StartRoutine(score::DownloadPicture(
      std::move(url), [this, board, slot, ref = platform::Ref<GameObject>(avatar)](const platform::WebPicture& picture) {
        platform::SpriteRef sprite = AvatarSprite(picture);
        AvatarList& avatars = *Parts(board).avatars;
        GameObject* target = ref.Get();
        if (sprite == nullptr || target == nullptr || slot >= avatars.size()) return;  // a newer board replaced it
        // The list takes its share of the sprite first, since the next line moves it into the
        // image.
        avatars[slot] = sprite;
        if (auto* image = target->GetComponent<platform::Image>()) image->sprite = std::move(sprite);
      }));
}

// ---- Tabs and buttons ----

void PageAchievement::ShowTab(Board board) {
  for (Board each : {Board::country, Board::world, Board::multiplayer})
    if (GameObject* parent = Parts(each).parent->Get()) parent->SetActive(each == board);
}

void PageAchievement::ButtonTopFacebookClick() {
  Modules::PlayButtonSound();
  for (Board each : {Board::country, Board::world, Board::multiplayer})
    if (GameObject* parent = Parts(each).parent->Get()) parent->SetActive(false);
  if (GameObject* friends = parentListFriend.Get()) friends->SetActive(true);
}

void PageAchievement::ButtonTopCountryClick() {
  Modules::PlayButtonSound();
  if (GameObject* friends = parentListFriend.Get()) friends->SetActive(false);
  ShowTab(Board::country);
}

void PageAchievement::ButtonTopWorldClick() {
  Modules::PlayButtonSound();
  if (GameObject* friends = parentListFriend.Get()) friends->SetActive(false);
  ShowTab(Board::world);
}

void PageAchievement::ButtonTopMultiplayerClick() {
  Modules::PlayButtonSound();
  if (GameObject* friends = parentListFriend.Get()) friends->SetActive(false);
  ShowTab(Board::multiplayer);
}

void PageAchievement::ButtonPlayClick() {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  // The wish to start playing is noted before the main page is reset or tapped, so that it is
  // already in place when that page takes over.
  Modules::RunState::AskForAutoPlay();
  pages::SwitchContainer(*Modules::containAchievement, *Modules::containMainGame);
  PageMainGame* main = PageMainGame::OnMainCamera();
  if (main == nullptr) throw platform::ContentError("the main page has no 'MainCamera' with PageMainGame");
  // A finished game has to be reset before the next run. In any other state the reset is skipped
  // and the main page handles this press through CheckTapNow.
  if (Modules::statusGame == StatusGame::over)
    main->ResetGame();
  else
    main->CheckTapNow();
}

void PageAchievement::ButtonGoHomeClick() {
  Modules::PlayButtonSound();
  pages::SwitchContainer(*Modules::containAchievement, *Modules::containMainGame);
  PageMainGame* main = PageMainGame::OnMainCamera();
  if (main == nullptr) throw platform::ContentError("the main page has no 'MainCamera' with PageMainGame");
  // Home resets the main page whatever the game's state and, unlike Play, does not ask for the run
  // to start by itself.
  main->ResetGame();
}

// The shop opens refreshed: its texts, coins and keys as they are now.
void PageAchievement::ButtonShopClick() {
  Modules::PlayButtonSound();
  pages::SwitchContainer(*Modules::containAchievement, *Modules::containShopItem);
  // Called after the switch, so the shop is prepared once its container has taken over the screen.
  pages::PageOn<PageShopItems>(*Modules::containShopItem, "PageShopItems").CallStart();
}

void PageAchievement::Update() {
  // The back key takes the same path as the Home button, including its sound.
  if (pages::BackKeyDown()) ButtonGoHomeClick();
}
