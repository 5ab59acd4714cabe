// The main page and the in-run screen, on the main camera: publishes the page's scene objects,
// resets the page, the run state and the world whenever the menu comes back, creates the
// character, the pursuer and the police car, starts a run from the tap to play, turns touches
// into the runner's commands, opens the dialogs and pages, and shows the in-run item buttons, the
// next-target display and the menu counters.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

class HeroController;

class PageMainGame : public platform::ComponentT<PageMainGame> {
 public:
  using ObjectRef = platform::Ref<platform::GameObject>;
  using TextRef = platform::Ref<platform::Text>;

  const char* TypeName() const override { return "PageMainGame"; }
  static void RegisterMethods(platform::MethodTable& table);

  // The page on the main camera, or nullptr.
  static PageMainGame* OnMainCamera();

  // The scene references the rest of the game reads (the other pages' containers, the in-run
  // display, panels, effects, models and shared dialogs) are published by the scene builders
  // straight into Modules (state/ModulesScene.h); the page keeps only its own.
  // ---- pages and layers
  ObjectRef containUIMenu{"containUIMenu"}, containUIPlay{"containUIPlay"};
  // ---- counters and in-run display
  TextRef textTotalSkis{"textTotalSkis"}, textTotalKeys{"textTotalKeys"}, textSkis{"textSkis"}, textKey{"textKey"};
  ObjectRef parentSkis{"parentSkis"}, parentKey{"parentKey"};
  ObjectRef panelShowBuyItems{"panelShowBuyItems"};
  // ---- characters and models
  ObjectRef enemyLeft{"enemyLeft"};
  platform::Vec3 pointStartEnemyLeft{0.0f};
  ObjectRef parentCam{"parentCam"};
  ObjectRef policeCar{"policeCar"};  // may be absent
  platform::Vec3 pointPoliceCar{0.0f};
  // ---- dialogs
  ObjectRef mesPauseGame{"mesPauseGame"}, mesCountTime{"mesCountTime"}, mesSetting{"mesSetting"}, getSkisBox{"getSkisBox"},
      getKeysBox{"getKeysBox"}, missionsBox{"missionsBox"}, challengeBox{"challengeBox"},
      listLanguageBox{"listLanguageBox"}, rateBox{"rateBox"}, shareFBBox{"shareFBBox"},
      inviteFBBox{"inviteFBBox"}, networkBox{"networkBox"}, roomBox{"roomBox"},
      findOpponentsBox{"findOpponentsBox"};
  TextRef textNeedKeys{"textNeedKeys"}, textTotalKeySave{"textTotalKeySave"};
  ObjectRef butShareVideo{"butShareVideo"}, buttonPause{"buttonPause"};
  // Greyed and refusing presses while the social network cannot log a player in (no application
  // id is set), like the results page's login button.
  ObjectRef butShareFacebook{"butShareFacebook"}, butInviteFacebook{"butInviteFacebook"};
  // ---- translated labels
  TextRef textTapToPlay{"textTapToPlay"}, textButMission{"textButMission"}, textButChallenge{"textButChallenge"},
      textButTopRun{"textButTopRun"}, textButHero{"textButHero"}, textButShop{"textButShop"},
      textButOnline{"textButOnline"}, textButApply{"textButApply"}, textButCancel{"textButCancel"},
      textButUpVideo{"textButUpVideo"}, textFindOpponents{"textFindOpponents"},
      textTitleBonusFirst{"textTitleBonusFirst"}, textContentBonusFirst{"textContentBonusFirst"},
      textButtonBonusFirst{"textButtonBonusFirst"}, textNoteGetFree{"textNoteGetFree"};
  // ---- touch input, in screen pixels
  platform::Vec2 startPos{0.0f};
  platform::Vec2 oldTap{-1000.0f, -1000.0f};
  float minSwipeDistX = 50.0f, minSwipeDistY = 50.0f;
  float originSwipeDistX = 50.0f, originSwipeDistY = 50.0f;
  bool firstSwipe = false;
  std::string oldSwipe;
  // ---- menu counters, rival list, start animation
  int oldValueSkis = 0, oldValueKeys = 0;
  int maxTime = 5;
  int Runtime = 0;
  bool mesAniStart = false;
  float timeAniStart = 1.0f;
  float runTimeAniStart = 0.0f;
  ObjectRef createEnemyLeft{"createEnemyLeft"};
  ObjectRef carPolice{"carPolice"};
  platform::Vec3 pointHeroTarget{0.0f}, pointEnemyLeftTarget{0.0f};

  void Awake() override;
  void Start() override;
  void Update() override;

  void ResetGame();
  void CreateCharacters();
  // The character of codeHeroUse from the catalogue, placed at height h; nullptr when there is none.
  HeroController* CreateCharacter(float h);
  void CheckTapNow();
  void ShowRateBox();
  void ClickPlayGame(bool playAudio);
  void StartMainGame();
  void InputButtonDown();
  void InputButtonStay();
  void InputButtonUp();
  void ResetDoubleTap() { oldTap = platform::Vec2(-1000.0f, -1000.0f); }
  void CreateButtonItemBuys();
  void ReCreateButtonItemBuys();
  void CallButtonItemBuy(float pointX, float pointY, const platform::SpriteRef& iconButton, int totalTime,
                         const std::string& codeItem);
  void ChangeAllLanguage();
  bool CheckNoMessageShow() const;
  void UpdateKeys();
  void UpdateNeedKeys(long long total);
  void CheckAvatarEnemy();
  void UpdateAvatarEnemy();
  platform::Routine LoadImage(std::string url);
  void EffectAddSkisKeys();
  void UpdateNewTotalSkis();
  void UpdateNewTotalKey();
  void HideCarPolice();
  void AudoHideChallenge();
  // The mission and challenge panels of a run (the challenge hides itself after 2 s).
  void ShowMissionsChallenge();
  // Applies the sensitivity setting to the swipe thresholds.
  void ApplySensitivity(int valueSensitivity);

  // ---- buttons
  void ButtonPauseGameClick();
  void ButtonSettingClick();
  void ButtonRankingClick();
  void ButtonHeroClick();
  void ButtonShopClick();
  void ButtonOnlineClick();
  void ButtonSkisMenuClick();
  void ButtonKeyMenuClick();
  void ButtonMissionsClick();
  void ButtonChallengeClick();
  void ButtonRateClick();
  void ShowSocialButtons();
  void ButtonShareFacebook();
  void ButtonInviteFacebook();

 private:
  void SetupCharacterStart();
  void SetupCharacterPlay();
  void StepStartAnimation();
  void StartPlay();
  void BackKey();
  void KeyboardCommands();
  void RecogniseSwipe(platform::Vec2 position);
  void ShowCounterGain(int total, int& shown, platform::GameObject& parent, const char* update);
  platform::GameObject* Character() const;
  void AttachBoard(class HeroController* hero);
  void PlacePoliceCar(float heroHeight);
  void CreatePursuer(float heroHeight);
  // `kept` reset to a new copy of `templ` under `parent` (GameObject::ResetCopy) when it is one
  // of `templ` still; else it is destroyed (at once or at the end of the frame) and a new copy
  // made. The characters of a run are kept from one run to the next this way: nothing allocated.
  platform::GameObject* ResetOrInstantiate(ObjectRef& kept, ObjectRef& keptTemplate, platform::GameObject& templ,
                                           platform::GameObject* parent, bool destroyAtOnce);
  ObjectRef runnerTemplate_{"runnerTemplate"}, pursuerTemplate_{"pursuerTemplate"}, carTemplate_{"carTemplate"};
  platform::GameObject::ResetStorage resetStorage_;
  void StartPursuerWalk();
  void EnablePauseButton();
};
