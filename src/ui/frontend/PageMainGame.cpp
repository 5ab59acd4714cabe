// The main page: publishing, reset, characters, the start of a run, dialogs and the menu counters.
// Touch input and the in-run item buttons are in PageMainGameInput.cpp.
#include "ui/frontend/PageMainGame.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <string>

#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesEffects.h"
#include "state/RunServices.h"
#include "world/cosmetic/ChangeHeightFog.h"
#include "world/cosmetic/ShadowFixed.h"
#include "world/rivals/SocialScores.h"
#include "ui/frontend/MessagePauseGame.h"
#include "ui/frontend/ModulesInput.h"
#include "ui/frontend/RunDialogs.h"
#include "ui/frontend/TutorialGuide.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/LocalisedText.h"
#include "ui/localisation/MessageSetting.h"
#include "ui/progression/ChallengeController.h"
#include "ui/progression/MissionsController.h"
#include "ui/online/ModulesAds.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/SocialDialogs.h"
#include "ui/progression/ButtonStatus.h"
#include "ui/progression/CooldownReward.h"
#include "ui/progression/PageConstructHero.h"
#include "ui/progression/PageShopItems.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/MethodRegistry.h"
#include "platform/ParticleSystem.h"
#include "platform/Time.h"
#include "platform/WebClient.h"
#include "platform/RequiredParts.h"
#include "world/rivals/EnemyController.h"
#include "world/runner/HeroController.h"
#include "world/track/CameraController.h"
#include "world/track/TerrainController.h"

using platform::GameObject;
using platform::Vec3;

namespace {

constexpr const char* kDefaultCharacter = PageConstructHero::kDefaultHero;

using platform::RequiredComponent;

constexpr float kStartWalkSpeed = 7.5f;   // units per second toward the start marks
// Serves both as the delay before the first look at the rival list and as the gap between retries.
constexpr float kAvatarRetrySeconds = 1.0f;
constexpr int kAvatarMaxPixels = 128;

// A straight-line step toward the target, at most maxDistance long.
Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDistance) {
  // With the start at 0, the target at 10 and maxDistance 0.125, the result is 0.125; from 9.9 it
  // is exactly 10, never beyond. The early return also covers a distance of 0, which would
  // otherwise be a division by zero.
  const Vec3 toTarget = target - current;
  const float distance = glm::length(toTarget);
  if (distance <= maxDistance || distance == 0.0f) return target;
  return current + toTarget / distance * maxDistance;
}

platform::Animator* AnimatorOf(GameObject& object) { return object.GetComponent<platform::Animator>(); }

// Activates the dialog before setting the trigger, so the trigger goes to the animator of an
// active object. A dialog without an animator simply appears.
void OpenDialog(GameObject& dialog) {
  dialog.SetActive(true);
  if (platform::Animator* animator = AnimatorOf(dialog)) animator->SetTrigger("TriOpen");
}


void SetCount(platform::Text& text, long long value) { text.SetText(std::to_string(value)); }

std::string UpperCase(std::string text) {
  // Works byte by byte. The cast keeps bytes above 127 from reaching toupper as negative values,
  // which it does not accept. In the default C locale only a to z change, so accented UTF-8
  // letters stay as they are.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}


}  // namespace

namespace Modules {

void UpdateValueSensitivity() {
  // Without a page there is nothing to update; its Awake reads the same setting when it is
  // created.
  if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ApplySensitivity(valueSensitivity);
}

}  // namespace Modules

// Invoke, InvokeRepeating and ShowCounterGain name their targets by string, so a renamed method
// needs its entry here and those strings changed together.
void PageMainGame::RegisterMethods(platform::MethodTable& table) {
  table.Add("ResetGame", &PageMainGame::ResetGame);
  table.Add("ClickPlayGame", &PageMainGame::ClickPlayGame);
  table.Add("StartMainGame", &PageMainGame::StartMainGame);
  table.Add("InputButtonDown", &PageMainGame::InputButtonDown);
  table.Add("InputButtonStay", &PageMainGame::InputButtonStay);
  table.Add("InputButtonUp", &PageMainGame::InputButtonUp);
  table.Add("ResetDoubleTap", &PageMainGame::ResetDoubleTap);
  table.Add("ShowRateBox", &PageMainGame::ShowRateBox);
  table.Add("CheckAvatarEnemy", &PageMainGame::CheckAvatarEnemy);
  table.Add("EffectAddSkisKeys", &PageMainGame::EffectAddSkisKeys);
  table.Add("UpdateNewTotalSkis", &PageMainGame::UpdateNewTotalSkis);
  table.Add("UpdateNewTotalKey", &PageMainGame::UpdateNewTotalKey);
  table.Add("HideCarPolice", &PageMainGame::HideCarPolice);
  table.Add("AudoHideChallenge", &PageMainGame::AudoHideChallenge);
  table.Add("ChangeAllLanguage", &PageMainGame::ChangeAllLanguage);
  table.Add("ButtonPauseGameClick", &PageMainGame::ButtonPauseGameClick);
  table.Add("ButtonSettingClick", &PageMainGame::ButtonSettingClick);
  table.Add("ButtonRankingClick", &PageMainGame::ButtonRankingClick);
  table.Add("ButtonHeroClick", &PageMainGame::ButtonHeroClick);
  table.Add("ButtonShopClick", &PageMainGame::ButtonShopClick);
  table.Add("ButtonOnlineClick", &PageMainGame::ButtonOnlineClick);
  table.Add("ButtonSkisMenuClick", &PageMainGame::ButtonSkisMenuClick);
  table.Add("ButtonKeyMenuClick", &PageMainGame::ButtonKeyMenuClick);
  table.Add("ButtonMissionsClick", &PageMainGame::ButtonMissionsClick);
  table.Add("ButtonChallengeClick", &PageMainGame::ButtonChallengeClick);
  table.Add("ButtonRateClick", &PageMainGame::ButtonRateClick);
  table.Add("ButtonShareFacebook", &PageMainGame::ButtonShareFacebook);
  table.Add("ButtonInviteFacebook", &PageMainGame::ButtonInviteFacebook);
}

// The main camera is the child "MainCamera" of the main page's container; it is found there even
// while another page is shown and the container is off.
PageMainGame* PageMainGame::OnMainCamera() {
  // Each link may be absent, so callers must be ready for null, as UpdateValueSensitivity is.
  GameObject* container = Modules::containMainGame.Get();
  GameObject* camera = container != nullptr ? container->FindChild("MainCamera") : nullptr;
  return camera != nullptr ? camera->GetComponent<PageMainGame>() : nullptr;
}

// ---- Creation and start ----

void PageMainGame::Awake() {
  // The configured thresholds are saved before the first adjustment. ApplySensitivity computes
  // from these saved values each time, so repeated changes of the setting do not add up.
  originSwipeDistX = minSwipeDistX;
  originSwipeDistY = minSwipeDistY;
  ApplySensitivity(Modules::valueSensitivity);
  ChangeAllLanguage();
}

void PageMainGame::Start() {
  // Repeats for as long as the page lives; the method itself returns early outside the menu, so
  // nothing has to stop it when a run begins.
  InvokeRepeating("EffectAddSkisKeys", 2.0f, 2.0f);
  ResetGame();
}

void PageMainGame::ApplySensitivity(int valueSensitivity) {
  // The slider's range: a value from elsewhere never makes a swipe impossible or automatic.
  const int sensitivity = std::clamp(valueSensitivity, 0, 100);
  // A sensitivity of 50 leaves the thresholds as configured, 0 adds 10 and 100 subtracts 10. A
  // value of 73 gives -23 / 5 = -4.6, rounded to -5, so a higher sensitivity means a shorter
  // swipe.
  const float d = std::nearbyint(static_cast<float>(50 - sensitivity) / 5.0f);  // halves to even
  minSwipeDistX = originSwipeDistX + d;
  minSwipeDistY = originSwipeDistY + d;
}

// ---- The page's reset ----

void PageMainGame::ResetGame() {
  // Brings the page back to the menu from any state: other pages off, this one on, then the track,
  // the camera, the characters and the panels. It runs at Start and can be called again by name,
  // so each step has to cope with what an earlier run left behind.
  Modules::RequestInterstitial(false);  // the advertising layer keeps a full-screen advert loaded
  if (GameObject* streaks = Modules::parSpeedFly.Get())
    if (auto* particles = streaks->GetComponent<platform::ParticleSystem>()) particles->Stop();
  Modules::SetStatusButShareVideo(butShareVideo.Get());
  ShowSocialButtons();
  if (GameObject* rate = rateBox.Get()) rate->SetActive(false);
  // The two groups are switched separately later: ClickPlayGame hides the menu and StartPlay shows
  // the play controls, so neither is visible during the opening walk.
  containUIMenu->SetActive(true);
  containUIPlay->SetActive(false);
  // The page's camera comes back with its container first: after a result page it is still
  // off, and a loop asked of an inactive object would never sound.
  Modules::containMainGame->SetActive(true);
  for (const ObjectRef* page : {&Modules::containHeroConstruct, &Modules::containAchievement, &Modules::containShopItem, &Modules::containHighScore,
                          &Modules::containOpenBox})
    if (GameObject* other = page->Get()) other->SetActive(false);
  Modules::PlayAudioClipLoop(Modules::audioBackgrond, *gameObject());
  if (platform::Animator* animator = AnimatorOf(*gameObject())) {
    animator->SetTrigger("TriReset");
    animator->SetEnabled(true);
  }
  SetCount(*textTotalSkis, Modules::totalSkis);
  SetCount(*textTotalKeys, Modules::totalKey);
  Modules::Lifecycle().ResetGame();
  // Other pages have a camera named 'MainCamera' too, so the main camera is looked up only after
  // they are off and this page's container is on. The terrain and camera controllers are required
  // on it; the fog is optional.
  GameObject& camera = *platform::Camera::Main()->gameObject();
  RequiredComponent<TerrainController>(camera, "TerrainController").ResetTerrain();
  RequiredComponent<CameraController>(camera, "CameraController").CallStart();
  if (auto* fog = camera.GetComponent<ChangeHeightFog>()) {
    // The values are reset before the component is disabled, so the fog of the last run does not
    // stay on the menu.
    fog->ResetValue();
    fog->SetEnabled(false);
  }
  CreateCharacters();
  RequiredComponent<MissionsController>(*gameObject(), "MissionsController").StartShowMessage(false);
  RequiredComponent<ChallengeController>(*gameObject(), "ChallengeController").StartShowMessage(false);
  // Has to come last: with automatic play pending it calls ClickPlayGame at once, which hides the
  // menu shown above and needs the animator enabled.
  CheckTapNow();
}

GameObject* PageMainGame::Character() const { return Modules::mainCharacter.Get(); }

// Reuses the kept object when it came from the same template and ResetCopy accepts it; otherwise
// removes it and instantiates a new one. After a rebuild kept is empty, so the caller must store
// the returned object there itself.
GameObject* PageMainGame::ResetOrInstantiate(ObjectRef& kept, ObjectRef& keptTemplate, GameObject& templ,
                                             GameObject* parent, bool destroyAtOnce) {
  GameObject* old = kept.Get();
  if (old != nullptr && keptTemplate.Get() == &templ && GameObject::ResetCopy(*old, templ, parent, resetStorage_))
    return old;
  if (old != nullptr) {
    // The shadow is taken away through its own component while the runner still exists;
    // CreateCharacters does the same before it destroys one.
    if (auto* shadow = old->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
    destroyAtOnce ? GameObject::DestroyImmediate(old) : GameObject::Destroy(old);
  }
  kept.Reset();
  // Templates are compared by address on the next call, so choosing another character leads to a
  // rebuild while the same one can be reset in place.
  keptTemplate = &templ;
  return GameObject::Instantiate(templ, parent);
}

HeroController* PageMainGame::CreateCharacter(float h) {
  // The first entry whose idHero equals Modules::codeHeroUse wins; empty entries and templates
  // without a HeroController are skipped. With no match the method returns null and leaves the
  // current character untouched, which CreateCharacters then has to deal with.
  for (const auto& entry : Modules::listHeroUse) {
    GameObject* templ = entry.Get();
    const auto* candidate = templ != nullptr ? templ->GetComponent<HeroController>() : nullptr;
    if (candidate == nullptr || candidate->idHero != Modules::codeHeroUse) continue;
    // What the last run attached to its runner goes with it (a new runner would not have it).
    if (GameObject* old = Character())
      if (auto* runner = old->GetComponent<HeroController>()) runner->DropRunAttachments();
    GameObject* character =
        ResetOrInstantiate(Modules::mainCharacter, runnerTemplate_, *templ, Modules::containMainGame.Get(), true);
    // The runner starts 0.3 above the terrain height at the origin: a height of 2 puts it at y =
    // 2.3.
    character->transform().SetPosition(Vec3(0.0f, h + 0.3f, 0.0f));
    // A rebuild has cleared this reference, so it is set again here; after a reset in place it
    // already holds the same object.
    Modules::mainCharacter = character;
    // The template was picked for having this component, so its copy is used without a null test.
    HeroController* hero = character->GetComponent<HeroController>();
    hero->CallAniMenu(hero->aniActionMenu, 1.0f, true);
    return hero;
  }
  return nullptr;
}

void PageMainGame::CreateCharacters() {
  const float h = Modules::pointHeroTerrain;
  if (GameObject* rig = parentCam.Get()) rig->transform().SetPosition(Vec3(0.0f, h, 0.0f));
  HeroController* hero = CreateCharacter(h);
  // When the default character is the one that failed, a second attempt would search for the same
  // id again, so it is left out.
  if (hero == nullptr && Modules::codeHeroUse != kDefaultCharacter) {
    // A selected character the catalogue lacks (a damaged or foreign store): the default one runs,
    // or the run could never start.
    platform::Log().warn("PageMainGame: the selected character '{}' does not exist; using '{}'", Modules::codeHeroUse,
                         kDefaultCharacter);
    // CreateCharacter searches by the selected id, so the selection has to change before the
    // second attempt. The warning comes earlier so that it still names the id that was not found.
    PageConstructHero::UseDefaultHero();
    hero = CreateCharacter(h);
  }
  // CreateCharacter leaves the previous runner standing when it fails, so that runner is removed
  // here with its shadow, and the reference is cleared so that no one keeps using it.
  if (hero == nullptr) {
    platform::Log().error("PageMainGame: no character template '{}'", Modules::codeHeroUse);
    if (GameObject* old = Character()) {
      if (auto* shadow = old->GetComponent<ShadowFixed>()) shadow->RemoveShadow();
      GameObject::DestroyImmediate(old);
    }
    Modules::mainCharacter.Reset();
  }
  // hero can still be null here, when even the default template was not found.
  AttachBoard(hero);
  PlacePoliceCar(h);
  CreatePursuer(h);
}

void PageMainGame::CheckTapNow() {
  // Automatic play replaces the menu, so the rating prompt is not scheduled on that path. The
  // click sound is left out as well, since nobody tapped.
  if (Modules::RunState::TakeAutoPlay()) {
    ClickPlayGame(false);
    return;
  }
  // The prompt needs at least 3 uses and a clickRate of 0. It is only scheduled here; ShowRateBox
  // checks the situation again when the second has passed.
  if (Modules::totalUseGame >= 3 && Modules::clickRate == 0) Invoke("ShowRateBox", 1.0f);
}

void PageMainGame::ShowRateBox() {
  // A player may have started a run, changed page or opened a dialog during the delay. In each of
  // those cases the prompt is dropped, not postponed; the next reset can schedule it again.
  const GameObject* main = Modules::containMainGame.Get();
  if (Modules::statusGame == StatusGame::menu && main != nullptr && main->activeInHierarchy() &&
      containUIMenu->activeInHierarchy() && CheckNoMessageShow())
    ButtonRateClick();
}

// ---- The start of a run ----

void PageMainGame::ClickPlayGame(bool playAudio) {
  if (playAudio) Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  Modules::PlayAudioClipFree(Modules::audioPoStart, false);
  if (platform::Animator* animator = AnimatorOf(*gameObject())) animator->SetTrigger("TriPlay");
  if (GameObject* rate = rateBox.Get()) rate->SetActive(false);
  containUIMenu->SetActive(false);
}

void PageMainGame::StartMainGame() {
  Modules::RunState::EnterStart();
  SetupCharacterStart();
}

void PageMainGame::SetupCharacterStart() {
  Modules::PlayAudioClipFree(Modules::audioSurprise, false);
  GameObject& character = *Modules::mainCharacter;
  auto& hero = RequiredComponent<HeroController>(character, "HeroController");
  hero.worn.TakeOff(WornModels::Kind::skis);
  // The standing position is saved before the character is moved to its mark, because it is the
  // end point of the walk in StepStartAnimation. Reading it after the move would leave nothing to
  // walk.
  pointHeroTarget = character.transform().position();
  // Without a mark the character stays at its own x and z and only drops to the terrain height.
  const Vec3 mark = hero.pointShowHero ? hero.pointShowHero->transform().position() : pointHeroTarget;
  character.transform().SetPosition(Vec3(mark.x, Modules::pointHeroTerrain, mark.z));
  for (const auto& hidden : hero.listObjectHide)
    if (GameObject* object = hidden.Get()) object->SetActive(false);
  // The returned value is used as the length of the walk in seconds, so the walk ends with the
  // animation. Target, length and elapsed time are all set before mesAniStart lets Update begin
  // stepping.
  timeAniStart = hero.CallAniMenu(hero.aniOhNoMenu, 1.0f, false);
  runTimeAniStart = 0.0f;
  mesAniStart = true;
  StartPursuerWalk();
  // Runs on its own timer, independent of the walk, so the car may still be visible when play
  // begins.
  Invoke("HideCarPolice", 5.0f);
}

void PageMainGame::HideCarPolice() {
  if (GameObject* car = carPolice.Get()) car->SetActive(false);
}

void PageMainGame::Update() {
  // A paused game handles no keys and no walk here. InputButtonUp is called on each paused frame,
  // so a touch begun before the pause is not carried into the resumed run. The back key then
  // belongs to the pause dialog's own Update.
  if (platform::Time::TimeScale() == 0.0f) {
    InputButtonUp();
    return;
  }
  // Comes before the other keys: if Escape and P go down in the same frame, the pause dialog is
  // already open when P is tested, and CheckNoMessageShow keeps it from being opened twice.
  BackKey();
  KeyboardCommands();
  if (mesAniStart) StepStartAnimation();
}

// Desktop keys stand in for the gestures: arrows or WASD are the four swipes, space is the double
// tap (the hoverboard), P pauses; Enter taps to play in the menu.
void PageMainGame::KeyboardCommands() {
  using platform::Input;
  using platform::Key;
  if (Modules::statusGame == StatusGame::menu) {
    if (Input::GetKeyDown(Key::enter) && containUIMenu->activeInHierarchy() && CheckNoMessageShow())
      ClickPlayGame(true);
    return;
  }
  // During the start walk the state is neither menu nor play, so the movement keys and the pause
  // key do nothing.
  if (Modules::statusGame != StatusGame::play) return;
  HeroController* hero = HeroController::Running();
  if (hero == nullptr) return;
  if (Input::GetKeyDown(Key::left) || Input::GetKeyDown(Key::a)) hero->MoveLeft(true);
  if (Input::GetKeyDown(Key::right) || Input::GetKeyDown(Key::d)) hero->MoveRight(true);
  if (Input::GetKeyDown(Key::up) || Input::GetKeyDown(Key::w)) hero->MoveUp(true);
  if (Input::GetKeyDown(Key::down) || Input::GetKeyDown(Key::s)) hero->MoveDown(true);
  if (Input::GetKeyDown(Key::space)) hero->UseSkis();
  // P pauses, and so does the window losing the focus, as a phone pauses when it is put away.
  if ((Input::GetKeyDown(Key::p) || Input::focusLostThisFrame()) && CheckNoMessageShow()) ButtonPauseGameClick();
}

void PageMainGame::BackKey() {
  // An open dialog keeps the key for itself. Otherwise the state decides: pause during play,
  // settings in the menu, nothing during the start walk.
  if (!platform::Input::GetKeyDown(platform::Key::escape) || !CheckNoMessageShow()) return;
  if (Modules::statusGame == StatusGame::play)
    ButtonPauseGameClick();
  else if (Modules::statusGame == StatusGame::menu)
    ButtonSettingClick();
}

void PageMainGame::StepStartAnimation() {
  GameObject& character = *Modules::mainCharacter;
  // At 60 frames a second a step is 7.5 / 60 = 0.125 units. Time ends the walk, not distance: an
  // animation of 1.2 seconds covers at most 9 units, and the assignment after this block closes
  // whatever is left. A character that arrives early waits at the target.
  if (runTimeAniStart < timeAniStart) {
    const float step = kStartWalkSpeed * platform::Time::DeltaTime();
    character.transform().SetPosition(MoveTowards(character.transform().position(), pointHeroTarget, step));
    if (GameObject* pursuer = createEnemyLeft.Get())
      pursuer->transform().SetPosition(MoveTowards(pursuer->transform().position(), pointEnemyLeftTarget, step));
    runTimeAniStart += platform::Time::DeltaTime();
    return;
  }
  // Cleared before StartPlay so that Update does not enter this step again and start play a second
  // time.
  mesAniStart = false;
  character.transform().SetPosition(pointHeroTarget);
  StartPlay();
}

void PageMainGame::StartPlay() {
  // The play state is entered first, then the controls, the item buttons and the characters are
  // set up for it.
  Modules::RunState::EnterPlay();
  containUIPlay->SetActive(true);
  EnablePauseButton();
  CreateButtonItemBuys();
  SetupCharacterPlay();
  // The rival list may still be loading, so the first look at it is delayed and CheckAvatarEnemy
  // retries from there.
  Invoke("CheckAvatarEnemy", kAvatarRetrySeconds);
  // Both panels are hidden first, so the tutorial begins without them; outside the tutorial
  // ShowMissionsChallenge decides what appears.
  if (GameObject* missions = Modules::panelMissions.Get()) missions->SetActive(false);
  if (GameObject* challenge = Modules::panelChallenge.Get()) challenge->SetActive(false);
  if (!Modules::InTutorial()) {
    ShowMissionsChallenge();
    return;
  }
  TutorialGuide::Current().Begin();
}

void PageMainGame::SetupCharacterPlay() {
  // The character must exist by now, while the pursuer is optional and is restarted only if it was
  // created.
  auto& hero = RequiredComponent<HeroController>(*Modules::mainCharacter, "HeroController");
  hero.SetupShowMenu(0);
  hero.ReStart();
  if (GameObject* pursuer = createEnemyLeft.Get())
    RequiredComponent<EnemyController>(*pursuer, "EnemyController").ReStart(false);
}

void PageMainGame::AudoHideChallenge() {
  if (GameObject* challenge = Modules::panelChallenge.Get()) challenge->SetActive(false);
}

// ---- Labels and dialogs ----

void PageMainGame::ChangeAllLanguage() { localisation::AnnounceLanguageChange(); }

bool PageMainGame::CheckNoMessageShow() const {
  // One active dialog is enough to block the shortcuts and the rating prompt. Empty references
  // count as closed, and so does a dialog whose parent is off, because activeInHierarchy is
  // tested. A new dialog has to be added to this list, or Escape and P would act behind it.
  for (const ObjectRef* dialog : std::initializer_list<const ObjectRef*>{&mesSetting, &mesPauseGame, &Modules::mesSaveMeBox, &Modules::mesNotEnoughKey, &getSkisBox, &getKeysBox, &missionsBox,
        &challengeBox, &listLanguageBox, &mesCountTime, &rateBox, &shareFBBox, &inviteFBBox, &networkBox, &roomBox,
        &findOpponentsBox, &Modules::bonusFirstBox, &Modules::resultOnlineBox})
    if (const GameObject* object = dialog->Get(); object != nullptr && object->activeInHierarchy()) return false;
  return true;
}

void PageMainGame::UpdateKeys() { SetCount(*textTotalKeySave, Modules::totalKey); }

void PageMainGame::UpdateNeedKeys(long long total) {
  const auto& text = localisation::Text(localisation::AllLanguages::Get().playKeyNeed, Modules::indexLanguage);
  textNeedKeys->SetText(text + " " + std::to_string(total));
}

void PageMainGame::ButtonPauseGameClick() {
  Modules::PlayButtonSound();
  GameObject& pause = *mesPauseGame;
  OpenDialog(pause);
  RequiredComponent<MessagePauseGame>(pause, "MessagePauseGame").ShowMessageBox();
  // Time stops only after the dialog is open and filled. From here the resume countdown or the
  // home button has to set the scale back to 1.
  platform::Time::SetTimeScale(0.0f);
}

void PageMainGame::ButtonSettingClick() {
  Modules::PlayButtonSound();
  GameObject& setting = *mesSetting;
  setting.SetActive(true);
  // The dialog is active before StartShowMessage runs, and the opening trigger follows once its
  // contents are ready.
  RequiredComponent<MessageSetting>(setting, "MessageSetting").StartShowMessage();
  if (platform::Animator* animator = AnimatorOf(setting)) animator->SetTrigger("TriOpen");
}

void PageMainGame::ButtonRankingClick() {
  Modules::PlayButtonSound();
  // This switches off the container that holds this page's own camera, so the page stops running
  // until ResetGame switches it on again. The character and shop buttons follow the same order:
  // own container off, other page on, then CallStart on that page's camera.
  Modules::containMainGame->SetActive(false);
  GameObject& page = *Modules::containAchievement;
  page.SetActive(true);
  GameObject* camera = page.FindDescendant("MainCamera");
  // The camera carries the page's controller, so without it the page could not be started; the
  // error names the faulty content instead of failing on a null reference.
  if (camera == nullptr) throw platform::ContentError("the results page has no 'MainCamera'");
  RequiredComponent<PageAchievement>(*camera, "PageAchievement").CallStart();
}

void PageMainGame::ButtonHeroClick() {
  Modules::PlayButtonSound();
  Modules::containMainGame->SetActive(false);
  GameObject& page = *Modules::containHeroConstruct;
  page.SetActive(true);
  GameObject* camera = page.FindDescendant("MainCamera");
  if (camera == nullptr) throw platform::ContentError("the character page has no 'MainCamera'");
  RequiredComponent<PageConstructHero>(*camera, "PageConstructHero").CallStart();
}

void PageMainGame::ButtonShopClick() {
  Modules::PlayButtonSound();
  Modules::containMainGame->SetActive(false);
  GameObject& page = *Modules::containShopItem;
  page.SetActive(true);
  GameObject* camera = page.FindDescendant("MainCamera");
  if (camera == nullptr) throw platform::ContentError("the shop has no 'MainCamera'");
  RequiredComponent<PageShopItems>(*camera, "PageShopItems").CallStart();
}

void PageMainGame::ButtonOnlineClick() { Modules::PlayButtonSound(); }

void PageMainGame::ButtonSkisMenuClick() {
  Modules::PlayButtonSound();
  GameObject& dialog = *getSkisBox;
  // Activated here already because ShowMessageBox should find the dialog active; OpenDialog then
  // repeats that harmlessly and adds the opening trigger. The key dialog works the same way.
  dialog.SetActive(true);
  RequiredComponent<CooldownSkis>(dialog, "CooldownSkis").ShowMessageBox();
  OpenDialog(dialog);
}

void PageMainGame::ButtonKeyMenuClick() {
  Modules::PlayButtonSound();
  GameObject& dialog = *getKeysBox;
  dialog.SetActive(true);
  RequiredComponent<CooldownKey>(dialog, "CooldownKey").ShowMessageBox();
  OpenDialog(dialog);
}

void PageMainGame::ButtonMissionsClick() {
  Modules::PlayButtonSound();
  // The texts are refreshed before the box opens, so a language changed since the last time is not
  // seen first.
  RequiredComponent<MissionsController>(*gameObject(), "MissionsController").UpdateLanguage();
  OpenDialog(*missionsBox);
}

void PageMainGame::ButtonChallengeClick() {
  Modules::PlayButtonSound();
  RequiredComponent<ChallengeController>(*gameObject(), "ChallengeController").UpdateLanguage();
  OpenDialog(*challengeBox);
}

void PageMainGame::ButtonRateClick() {
  Modules::PlayButtonSound();
  GameObject& rate = *rateBox;
  RequiredComponent<MessageRate>(rate, "MessageRate").StartShowMessage();
  OpenDialog(rate);
}

void PageMainGame::ShowSocialButtons() {
  // Asked again at each reset, so the buttons follow a change in whether logging in is possible.
  const bool usable = Social().CanLogIn();
  for (const ObjectRef* button : {&butShareFacebook, &butInviteFacebook})
    if (GameObject* object = button->Get())
      if (auto* status = object->GetComponent<ButtonStatus>()) usable ? status->Enable() : status->Disable();
}

void PageMainGame::ButtonShareFacebook() { social_buttons::ShareFacebook(*shareFBBox); }

void PageMainGame::ButtonInviteFacebook() { social_buttons::InviteFacebook(*inviteFBBox); }

// ---- Next target and menu counters ----

void PageMainGame::CheckAvatarEnemy() {
  // With maxTime at 5 and a list that stays empty, five calls schedule a retry and the sixth goes
  // on without a rival. A list that arrives earlier ends the waiting at the next call.
  if (Modules::fbHighScore.empty() && Runtime < maxTime) {
    ++Runtime;
    Invoke("CheckAvatarEnemy", kAvatarRetrySeconds);
    return;
  }
  // Reset so that the next run gets its full number of retries.
  Runtime = 0;
  UpdateAvatarEnemy();
}

void PageMainGame::UpdateAvatarEnemy() {
  GameObject& panel = *Modules::panelHighScoreNow;
  panel.SetActive(true);
  // A first aim at Modules::totalScore, which stands when there is no rival; otherwise the call
  // further down replaces it with the rival's score.
  TerrainController::AimAtScore(static_cast<float>(Modules::totalScore));
  auto* avatar = panel.FindDescendant("Avatar") ? panel.FindDescendant("Avatar")->GetComponent<platform::Image>() : nullptr;
  auto* name = panel.FindDescendant("TextHighScore") ? panel.FindDescendant("TextHighScore")->GetComponent<platform::Text>()
                                                      : nullptr;
  if (avatar == nullptr || name == nullptr)
    throw platform::ContentError("the next-target display needs an 'Avatar' image and a 'TextHighScore' text");
  // Without a rival the panel shows the player's own picture and name if a picture is there, or
  // else the blank icon with the high-score caption.
  if (Modules::fbHighScore.empty()) {
    if (Modules::fbMyAvatar) {
      avatar->sprite = Modules::fbMyAvatar;
      name->SetText(UpperCase(Modules::fbName));
    } else {
      avatar->sprite = Modules::iconAvatarNull;
      name->SetText(localisation::Text(localisation::AllLanguages::Get().playHighScore, Modules::indexLanguage));
    }
    return;
  }
  // The rival lists come from the server: a short or mismatched list shows the name it has.
  name->SetText(Modules::fbNameEnemy.empty() ? std::string() : UpperCase(Modules::fbNameEnemy.back()));
  // The last entry of each list is the current rival. The score list is known to hold something
  // here, since the empty case has returned above.
  TerrainController::AimAtScore(Modules::fbHighScore.back());
  // The picture loads in the background, so the name and the score are right at once while the
  // avatar keeps its former sprite until the load succeeds.
  if (!Modules::fbAvatarEnemy.empty()) StartRoutine(LoadImage(Modules::fbAvatarEnemy.back()));
}

// The address is taken by value because the routine goes on after its caller has returned; a
// reference could outlive the string it refers to.
platform::Routine PageMainGame::LoadImage(std::string url) {
  auto* web = platform::Engine::Get().FindSystem<platform::WebClient>();
  // The word "Null" stands for no picture in the list, so no request is made for it.
  if (web == nullptr || url == "Null") co_return;
  const std::shared_ptr<platform::WebRequest> request = web->Get(url, platform::WebReplyKind::picture);
  while (!request->IsDone()) co_await platform::WaitSeconds{0.1f};
  const platform::WebPicture* picture = request->Picture();
  // A failed or empty picture ends the routine quietly and leaves the avatar as it was.
  if (request->HasError() || picture == nullptr || picture->width <= 0 || picture->height <= 0) co_return;
  // Looked up again after the wait, not passed in, because the panel may have gone while the
  // picture was loading.
  GameObject* panel = Modules::panelHighScoreNow.Get();
  GameObject* avatarObject = panel != nullptr ? panel->FindDescendant("Avatar") : nullptr;
  auto* avatar = avatarObject != nullptr ? avatarObject->GetComponent<platform::Image>() : nullptr;
  if (avatar == nullptr) co_return;
  auto sprite = std::make_shared<platform::Sprite>();
  sprite->name = "Avatar";
  sprite->texture = url;
  // Width and height are limited separately: a picture of 200 by 100 gives a rectangle of 128 by
  // 100.
  sprite->rect = platform::UiRect{0.0f, 0.0f, static_cast<float>(std::min(picture->width, kAvatarMaxPixels)),
                                  static_cast<float>(std::min(picture->height, kAvatarMaxPixels))};
  avatar->sprite = std::move(sprite);
}

void PageMainGame::EffectAddSkisKeys() {
  // Gains made during a run are not shown one by one; back in the menu the first tick finds the
  // whole difference and shows it as a single amount.
  if (Modules::statusGame != StatusGame::menu) return;
  ShowCounterGain(Modules::totalSkis, oldValueSkis, *parentSkis, "UpdateNewTotalSkis");
  ShowCounterGain(Modules::totalKey, oldValueKeys, *parentKey, "UpdateNewTotalKey");
}

void PageMainGame::ShowCounterGain(int total, int& shown, GameObject& parent, const char* update) {
  if (total == shown) return;
  // A total of 130 with 100 shown displays a gain of 30; a drop to 90 displays -10. The label
  // itself changes 0.3 seconds later through the named method, the same time that is passed to the
  // effect.
  Modules::ShowPanelEffectAddPoint(total - shown, Vec3(0.0f), parent, 0.3f);
  Invoke(update, 0.3f);
  // Stored at once, without waiting for the label, so the next tick does not show the same gain
  // again.
  shown = total;
}

// Reads the total when it runs, so a change made within the 0.3 seconds is already included in the
// label.
void PageMainGame::UpdateNewTotalSkis() { SetCount(*textSkis, Modules::totalSkis); }
void PageMainGame::UpdateNewTotalKey() { SetCount(*textKey, Modules::totalKey); }
