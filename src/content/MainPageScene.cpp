// The main page's scene: every object the page and its dialogs work with, laid out on the
// 480 x 800 reference canvas, and the camera's menu-to-run animation.
#include "content/MainPageScene.h"

#include <iterator>
#include <memory>
#include <string>

#include "content/GameScenes.h"
#include "content/SceneWidgets.h"
#include "cosmetic/Gradient.h"
#include "frontend/MessagePauseGame.h"
#include "frontend/MessageSaveMe.h"
#include "frontend/PageMainGame.h"
#include "frontend/RunDialogs.h"
#include "localisation/MessageSetting.h"
#include "online/PageAchievement.h"
#include "online/PageHighScore.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/EventTrigger.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/RectTransform.h"
#include "progression/ButtonItemBuy.h"
#include "progression/ButtonStatus.h"

namespace content {

using namespace platform;
using namespace widgets;

namespace {

constexpr Vec2 kTop{0.5f, 1.0f};
constexpr Vec2 kTopLeft{0.0f, 1.0f};
constexpr Vec2 kTopRight{1.0f, 1.0f};
constexpr Vec2 kBottom{0.5f, 0.0f};
constexpr Vec2 kBottomLeft{0.0f, 0.0f};
constexpr Vec2 kBottomRight{1.0f, 0.0f};
constexpr Vec2 kMiddle{0.5f, 0.5f};
constexpr Vec2 kLeft{0.0f, 0.5f};
constexpr Vec2 kRight{1.0f, 0.5f};

Animator* AddPanelAnimator(GameObject& object) {
  auto* animator = object.AddComponent<Animator>();
  animator->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::loop));
  auto open = std::make_shared<AnimationClip>("Open", 0.2f, WrapMode::clampForever);
  open->AddCurve("", CurveProperty::localScale, {Keyframe(0.0f, Vec3(0.2f, 0.2f, 1.0f)), Keyframe(0.2f, Vec3(1.0f))},
                 Interpolation::smooth);
  auto close = std::make_shared<AnimationClip>("Close", 0.3f, WrapMode::clampForever);
  close->AddCurve("", CurveProperty::localScale, {Keyframe(0.0f, Vec3(1.0f)), Keyframe(0.3f, Vec3(0.0f, 0.0f, 1.0f))});
  animator->AddState("Open", open);
  animator->AddState("Close", close);
  animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
  return animator;
}

// A counter with its icon: the label and, beside it, the parent of its gain effects.
struct Counter {
  Text* total = nullptr;
  Text* refreshed = nullptr;
  GameObject* gains = nullptr;
};

Counter MenuCounter(GameObject* parent, const char* name, Vec2 position, Vec4 colour) {
  GameObject* box = Rect(parent, name, kTopRight, Vec2(150.0f, 48.0f), position);
  AddImage(*box, palette::kPanel, "RoundedPanel");
  AddImage(*Rect(box, "Icon", kLeft, Vec2(40.0f), Vec2(26.0f, 0.0f)), colour, std::string("Icon") + name);
  Counter counter;
  counter.total = Label(box, "TextTotal", kMiddle, Vec2(90.0f, 40.0f), Vec2(20.0f, 0.0f), 26);
  counter.refreshed = counter.total;
  counter.gains = Rect(box, "Gains", kMiddle, Vec2(10.0f), Vec2(20.0f, -30.0f));
  return counter;
}

// The template of the added-points effect: a "+n" that rises and fades.
GameObject* AddPointTemplate() {
  GameObject* effect = GameObject::CreateTemplate("PanelEffectAddPoint");
  effect->AddComponent<RectTransform>()->Place(kMiddle, Vec2(120.0f, 40.0f));
  Text* text = AddLabel(*Rect(effect, "TextXPoint", kMiddle, Vec2(120.0f, 40.0f)), 28, palette::kSun);
  text->SetText("+0");
  auto* animator = effect->AddComponent<Animator>();
  auto rise = std::make_shared<AnimationClip>("Rise", 0.5f, WrapMode::clampForever);
  rise->AddCurve("TextXPoint", CurveProperty::localPosition,
                 {Keyframe(0.0f, Vec3(0.0f)), Keyframe(0.5f, Vec3(0.0f, 40.0f, 0.0f))});
  rise->AddCurve("TextXPoint", CurveProperty::alpha, {Keyframe(0.0f, 1.0f), Keyframe(0.5f, 0.0f)});
  animator->AddState("Rise", rise);
  return effect;
}

// A power-up time panel template of one column: icon, number, and the bar that empties.
GameObject* PowerUpPanelTemplate(const char* name) {
  GameObject* panel = GameObject::CreateTemplate(name);
  panel->AddComponent<RectTransform>()->Place(kMiddle, Vec2(150.0f, 46.0f));
  AddImage(*panel, palette::kPanel, "RoundedPanel");
  auto* body = panel->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->fixedRotation = true;
  panel->AddComponent<BoxCollider2D>()->size = Vec2(150.0f, 46.0f);
  AddPanelAnimator(*panel);
  AddImage(*Rect(panel, "Icon", kLeft, Vec2(38.0f), Vec2(24.0f, 0.0f)), palette::kPaper);
  Label(panel, "Number", kRight, Vec2(30.0f, 30.0f), Vec2(-18.0f, 0.0f), 18);
  GameObject* track = Rect(panel, "Track", kMiddle, Vec2(80.0f, 12.0f), Vec2(6.0f, 0.0f));
  AddImage(*track, palette::kShade);
  Image* bar = AddImage(*Rect(panel, "RunTime", kMiddle, Vec2(80.0f, 12.0f), Vec2(6.0f, 0.0f)), palette::kMint);
  bar->fillMethod = FillMethod::horizontal;
  return panel;
}

// A column of power-up panels: its floor stops the panels that drop down it.
void PowerUpColumn(GameObject* container, const char* name, float x) {
  GameObject* floor = Rect(container, name, kBottom, Vec2(150.0f, 10.0f), Vec2(x, -5.0f));
  floor->AddComponent<Rigidbody2D>()->bodyType = BodyType2D::staticBody;
  floor->AddComponent<BoxCollider2D>()->size = Vec2(150.0f, 10.0f);
}

// The in-run item button template: icon, stock, the head start's lock, a fall-off body.
GameObject* ItemButtonTemplate() {
  GameObject* button = GameObject::CreateTemplate("PanelShowBuyItems");
  button->AddComponent<RectTransform>()->Place(kBottomRight, Vec2(96.0f, 96.0f), Vec2(-64.0f, 170.0f));
  AddImage(*button, palette::kSun, "RoundedButton")->raycastTarget = true;
  button->AddComponent<ButtonItemBuy>();
  button->AddComponent<Button>()->AddOnClick(button, "ClickButton");
  auto* body = button->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->fixedRotation = true;
  AddPanelAnimator(*button);
  AddImage(*Rect(button, "Icon", kMiddle, Vec2(64.0f)), palette::kPaper);
  Label(button, "Number", kBottomRight, Vec2(36.0f, 28.0f), Vec2(-14.0f, 14.0f), 20, palette::kInk);
  GameObject* lock = Rect(button, "IconLock", kMiddle, Vec2(96.0f));
  AddImage(*lock, palette::kShade, "IconLock")->SetEnabled(false);
  AddImage(*Rect(lock, "Padlock", kMiddle, Vec2(40.0f)), palette::kPaper, "Padlock");
  lock->FindChild("Padlock")->SetActive(false);
  return button;
}

// The two-line bonus-road banner: a glow, then the lines with their gradients.
GameObject* BonusRoadBanner(GameObject* parent) {
  GameObject* banner = Rect(parent, "TextEffectBonus", kMiddle, Vec2(420.0f, 160.0f), Vec2(0.0f, 120.0f));
  AddImage(*Rect(banner, "Glow", kMiddle, Vec2(420.0f, 160.0f)), Vec4(1.0f, 0.8f, 0.3f, 0.35f), "Glow");
  GameObject* lines = Rect(banner, "Lines", kMiddle, Vec2(420.0f, 160.0f));
  for (const char* name : {"Top", "Bottom"}) {
    const float y = std::string(name) == "Top" ? 36.0f : -36.0f;
    Text* line = Label(lines, name, kMiddle, Vec2(420.0f, 70.0f), Vec2(0.0f, y), 56, palette::kPaper);
    line->fontSlot = 3;
    line->gameObject()->AddComponent<Gradient>();
  }
  auto* animator = banner->AddComponent<Animator>();
  animator->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::loop));
  auto run = std::make_shared<AnimationClip>("TextEffectBonusRoadRun", 2.0f);
  run->AddCurve("", CurveProperty::localScale,
                {Keyframe(0.0f, Vec3(0.3f, 0.3f, 1.0f)), Keyframe(0.3f, Vec3(1.1f, 1.1f, 1.0f)),
                 Keyframe(1.7f, Vec3(1.0f)), Keyframe(2.0f, Vec3(0.0f, 0.0f, 1.0f))},
                Interpolation::smooth);
  run->AddCurve("", CurveProperty::active, {Keyframe(0.0f, 1.0f), Keyframe(2.0f, 0.0f)});
  animator->AddState("TextEffectBonusRoadRun", run);
  banner->SetActive(false);
  return banner;
}

// The full-screen background effect of the bonus road: it covers the screen ("Show"), then opens.
GameObject* BonusRoadBackground(GameObject* parent) {
  GameObject* effect = Fill(parent, "BGEffectBonus");
  AddImage(*effect, Vec4(1.0f, 0.85f, 0.35f, 0.0f), "BonusRays");
  auto* animator = effect->AddComponent<Animator>();
  auto rise = std::make_shared<AnimationClip>("BGEffectBonusRoadRise", 0.5f, WrapMode::clampForever);
  rise->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.0f)});
  auto show = std::make_shared<AnimationClip>("BGEffectBonusRoadShow", 1.0f, WrapMode::loop);
  show->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 1.0f), Keyframe(1.0f, 1.0f)});
  auto close = std::make_shared<AnimationClip>("BGEffectBonusRoadClose", 0.6f, WrapMode::clampForever);
  close->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 1.0f), Keyframe(0.6f, 0.0f)});
  close->AddCurve("", CurveProperty::active, {Keyframe(0.0f, 1.0f), Keyframe(0.6f, 0.0f)});
  animator->AddState("BGEffectBonusRoadRise", rise);
  animator->AddState("BGEffectBonusRoadShow", show);
  animator->AddState("BGEffectBonusRoadClose", close);
  animator->AddTransition({"BGEffectBonusRoadRise", "BGEffectBonusRoadShow", "", true, 1.0f});
  animator->AddTransition({Animator::kAnyState, "BGEffectBonusRoadClose", "TriClose"});
  effect->SetActive(false);
  return effect;
}

// The countdown number: it shows 3, 2, 1 and then resumes, one step a second on unscaled time.
GameObject* CountdownNumberTemplate() {
  GameObject* number = GameObject::CreateTemplate("EffectCount");
  number->AddComponent<RectTransform>()->Place(kMiddle, Vec2(160.0f, 160.0f));
  auto* count = number->AddComponent<UpdateCountTime>();
  count->myText = AddLabel(*number, 120, palette::kSun);
  auto* animator = number->AddComponent<Animator>();
  auto clip = std::make_shared<AnimationClip>("CountDown", 3.0f, WrapMode::clampForever);
  for (float t = 0.0f; t < 3.0f; t += 1.0f) {
    clip->AddCurve("", CurveProperty::localScale, {Keyframe(t, Vec3(1.4f, 1.4f, 1.0f)), Keyframe(t + 0.4f, Vec3(1.0f))});
    clip->AddEvent(t + 1.0f, "UpdateValueCount");
  }
  animator->AddState("CountDown", clip, 1.0f, true);
  return number;
}

struct Layers {
  GameObject* menu = nullptr;
  GameObject* play = nullptr;
};

void BuildMenuLayer(PageMainGame& page, GameObject& main, GameObject* camera) {
  GameObject* menu = Fill(&main, "ContainUIMenu");
  page.containUIMenu = menu;
  Button* tap = ButtonTo(menu, "TapToPlay", kMiddle, Vec2(480.0f, 420.0f), Vec2(0.0f, -20.0f), camera, "ClickPlayGame",
                         palette::kClear);
  tap->onClick.back().arg = true;
  page.textTapToPlay = Label(tap->gameObject(), "TextTapToPlay", kBottom, Vec2(400.0f, 60.0f), Vec2(0.0f, 40.0f), 40,
                             palette::kPaper);
  Counter skis = MenuCounter(menu, "Skis", Vec2(-90.0f, -40.0f), palette::kMint);
  Counter keys = MenuCounter(menu, "Key", Vec2(-90.0f, -96.0f), palette::kSky);
  page.textTotalSkis = skis.total;
  page.textSkis = skis.refreshed;
  page.parentSkis = skis.gains;
  page.textTotalKeys = keys.total;
  page.textKey = keys.refreshed;
  page.parentKey = keys.gains;
  ButtonTo(skis.total->gameObject()->parent(), "ButtonGetSkis", kRight, Vec2(40.0f), Vec2(-4.0f, 0.0f), camera,
           "ButtonSkisMenuClick", palette::kSun);
  ButtonTo(keys.total->gameObject()->parent(), "ButtonGetKeys", kRight, Vec2(40.0f), Vec2(-4.0f, 0.0f), camera,
           "ButtonKeyMenuClick", palette::kSun);
  ButtonTo(menu, "ButtonSetting", kTopLeft, Vec2(64.0f), Vec2(44.0f, -44.0f), camera, "ButtonSettingClick");
  ButtonTo(menu, "ButtonRate", kTopLeft, Vec2(64.0f), Vec2(116.0f, -44.0f), camera, "ButtonRateClick", palette::kSun);
  struct Entry {
    const char* name;
    const char* method;
    PageMainGame::TextRef PageMainGame::*label;
  };
  const Entry bottom[] = {{"ButtonMissions", "ButtonMissionsClick", &PageMainGame::textButMission},
                          {"ButtonChallenge", "ButtonChallengeClick", &PageMainGame::textButChallenge},
                          {"ButtonTopRun", "ButtonRankingClick", &PageMainGame::textButTopRun},
                          {"ButtonHero", "", &PageMainGame::textButHero},
                          {"ButtonShop", "", &PageMainGame::textButShop},
                          {"ButtonOnline", "ButtonOnlineClick", &PageMainGame::textButOnline}};
  for (int i = 0; i < 6; ++i) {
    const float x = -200.0f + 80.0f * static_cast<float>(i);
    Button* button = ButtonTo(menu, bottom[i].name, kBottom, Vec2(74.0f, 86.0f), Vec2(x, 60.0f),
                              *bottom[i].method ? camera : nullptr, bottom[i].method, i % 2 ? palette::kCoral : palette::kSky);
    (page.*bottom[i].label) = Label(button->gameObject(), "Text", kBottom, Vec2(74.0f, 24.0f), Vec2(0.0f, 14.0f), 14);
  }
  Text* free = Label(menu, "TextNoteGetFree", kTopRight, Vec2(200.0f, 24.0f), Vec2(-110.0f, -140.0f), 14,
                     palette::kSun);
  page.textNoteGetFree = free;
  page.textButUpVideo = Label(menu, "TextButUpVideo", kTopLeft, Vec2(10.0f), Vec2(-100.0f, 0.0f), 10);
  GameObject* share = Rect(menu, "ButShareVideo", kTopLeft, Vec2(10.0f), Vec2(-100.0f, 0.0f));
  AddImage(*share, palette::kClear);
  share->AddComponent<Button>();
  auto* status = share->AddComponent<ButtonStatus>();
  status->myBackground = share->GetComponent<Image>();
  page.butShareVideo = share;
}

// The reward panel: a glow, then the reward's icon, its amount ("x500") and its title.
GameObject* RewardPanel(GameObject* parent) {
  GameObject* panel = Rect(parent, "PanelBonus", kMiddle, Vec2(320.0f, 140.0f), Vec2(0.0f, 120.0f));
  AddImage(*Rect(panel, "Glow", kMiddle, Vec2(320.0f, 140.0f)), Vec4(1.0f, 0.85f, 0.3f, 0.3f), "Glow");
  GameObject* holder = Rect(panel, "Reward", kMiddle, Vec2(300.0f, 120.0f));
  AddImage(*Rect(holder, "Icon", kLeft, Vec2(72.0f), Vec2(50.0f, 0.0f)), palette::kPaper);
  Label(holder, "Amount", kMiddle, Vec2(140.0f, 60.0f), Vec2(40.0f, -10.0f), 40, palette::kSun);
  Label(holder, "Title", kTop, Vec2(280.0f, 34.0f), Vec2(0.0f, -10.0f), 22);
  AddPanelAnimator(*panel);
  panel->SetActive(false);
  return panel;
}

void BuildPlayLayer(PageMainGame& page, GameObject& main, GameObject* camera) {
  GameObject* play = Fill(&main, "ContainUIPlay");
  page.containUIPlay = play;
  // The touch area under every in-run control: presses, holds and releases become swipes.
  GameObject* touch = Fill(play, "PlayArea");
  AddImage(*touch, palette::kClear)->raycastTarget = true;
  auto* trigger = touch->AddComponent<EventTrigger>();
  trigger->onPointerDown.push_back({camera, "InputButtonDown", {}});
  trigger->onPointerHeld.push_back({camera, "InputButtonStay", {}});
  trigger->onPointerUp.push_back({camera, "InputButtonUp", {}});

  GameObject* scoreBox = Rect(play, "ScoreBox", kTopRight, Vec2(200.0f, 100.0f), Vec2(-108.0f, -56.0f));
  page.textScorePlay = Label(scoreBox, "TextScorePlay", kTop, Vec2(200.0f, 44.0f), Vec2(0.0f, -22.0f), 36);
  page.textCoinPlay = Label(scoreBox, "TextCoinPlay", kBottom, Vec2(200.0f, 36.0f), Vec2(0.0f, 18.0f), 28, palette::kSun);
  page.textXPointPlay = Label(play, "TextXPointPlay", kTopRight, Vec2(80.0f, 40.0f), Vec2(-250.0f, -36.0f), 28,
                              palette::kMint);
  Button* pause = ButtonTo(play, "ButtonPause", kTopLeft, Vec2(64.0f), Vec2(44.0f, -44.0f), camera,
                           "ButtonPauseGameClick");
  auto* status = pause->gameObject()->AddComponent<ButtonStatus>();
  status->myBackground = pause->gameObject()->GetComponent<Image>();
  page.buttonPause = pause->gameObject();

  GameObject* target = Rect(play, "PanelHighScoreNow", kTopLeft, Vec2(170.0f, 64.0f), Vec2(200.0f, -44.0f));
  AddImage(*target, palette::kPanel, "RoundedPanel");
  AddImage(*Rect(target, "Avatar", kLeft, Vec2(52.0f), Vec2(32.0f, 0.0f)), palette::kPaper);
  Label(target, "TextHighScore", kTop, Vec2(110.0f, 26.0f), Vec2(24.0f, -16.0f), 16);
  page.textHighScore = Label(target, "TextPointsToTarget", kBottom, Vec2(110.0f, 28.0f), Vec2(24.0f, 16.0f), 20,
                             palette::kSun);
  target->SetActive(false);
  page.panelHighScoreNow = target;

  GameObject* items = Rect(play, "ContainMesItems", kBottomLeft, Vec2(320.0f, 300.0f), Vec2(170.0f, 170.0f));
  PowerUpColumn(items, "FloorLeft", -80.0f);
  PowerUpColumn(items, "FloorRight", 80.0f);
  page.containMesItems = items;
  page.containButtonBuy = Fill(play, "ContainButtonBuy");
  page.containEffectAddPoint = Rect(play, "ContainEffectAddPoint", kTopRight, Vec2(10.0f), Vec2(-108.0f, -120.0f));

  for (const char* name : {"PanelMissions", "PanelChallenge"}) {
    GameObject* panel = Rect(play, name, kTop, Vec2(300.0f, 56.0f),
                             Vec2(0.0f, std::string(name) == "PanelMissions" ? -130.0f : -190.0f));
    AddImage(*panel, palette::kPanel, "RoundedPanel");
    Label(panel, "Text", kMiddle, Vec2(280.0f, 44.0f), Vec2(0.0f), 18);
    panel->SetActive(false);
    (std::string(name) == "PanelMissions" ? page.panelMissions : page.panelChallenge) = panel;
  }
  GameObject* guide = Rect(play, "PanelGameGuide", kMiddle, Vec2(440.0f, 200.0f), Vec2(0.0f, 80.0f));
  Label(guide, "TextGuide", kTop, Vec2(440.0f, 60.0f), Vec2(0.0f, -30.0f), 32);
  AddImage(*Rect(guide, "ArrowGuide", kMiddle, Vec2(120.0f), Vec2(0.0f, -30.0f)), palette::kSun, "ArrowGuide");
  AddImage(*Rect(guide, "IconItemBuy", kBottomRight, Vec2(80.0f), Vec2(-40.0f, 40.0f)), palette::kPaper)
      ->SetEnabled(false);
  guide->SetActive(false);
  page.panelGameGuide = guide;

  GameObject* crack = Fill(play, "PanelCrackGlass");
  AddImage(*crack, Vec4(1.0f, 1.0f, 1.0f, 0.8f), "CrackedGlass");
  crack->SetActive(false);
  page.panelCrackGlass = crack;
  page.panelBGEffectBonus = BonusRoadBackground(play);
  page.panelBonus = RewardPanel(play);
  page.panelTextEffectBonus = BonusRoadBanner(play);
  for (auto [name, ref] : {std::pair{"PanelViewEnemy", &PageMainGame::panelViewEnemy},
                           std::pair{"PanelTextEffectWinLose", &PageMainGame::panelTextEffectWinLose},
                           std::pair{"ParentResultOnline", &PageMainGame::parentResultOnline}}) {
    GameObject* panel = Rect(play, name, kMiddle, Vec2(300.0f, 120.0f));
    panel->SetActive(false);
    page.*ref = panel;
  }
}

// The dialogs of the page, each hidden until opened.
void BuildDialogs(PageMainGame& page, GameObject& canvas, GameObject* camera) {
  GameObject* dialogs = Fill(&canvas, "Dialogs");

  GameObject* saveMe = Dialog(dialogs, "MesSaveMeBox", Vec2(380.0f, 360.0f));
  GameObject* savePanel = saveMe->FindChild("Panel");
  auto* offer = saveMe->AddComponent<MessageSaveMe>();
  saveMe->AddComponent<Button>()->AddOnClick(saveMe, "PanelOutsideClick");
  offer->textSaveMe = Label(savePanel, "TextSaveMe", kTop, Vec2(340.0f, 50.0f), Vec2(0.0f, -40.0f), 36);
  GameObject* cooldown = Rect(savePanel, "IconCooldown", kMiddle, Vec2(140.0f), Vec2(0.0f, 20.0f));
  Image* ring = AddImage(*cooldown, palette::kMint, "Ring");
  ring->fillMethod = FillMethod::radial360;
  offer->iconCooldown = ring;
  Button* revive = ButtonTo(savePanel, "ButtonSaveMe", kBottom, Vec2(220.0f, 70.0f), Vec2(0.0f, 60.0f), saveMe,
                            "ButtonSaveMeClick", palette::kSun);
  offer->textKey = Label(revive->gameObject(), "TextKey", kMiddle, Vec2(120.0f, 50.0f), Vec2(20.0f, 0.0f), 32,
                         palette::kInk);
  offer->totalTextKey = Label(savePanel, "TotalTextKey", kTopRight, Vec2(100.0f, 30.0f), Vec2(-60.0f, -80.0f), 18);
  offer->textButUpVideo = Label(savePanel, "TextButUpVideo", kBottom, Vec2(300.0f, 20.0f), Vec2(0.0f, 14.0f), 13,
                                 Vec4(1.0f, 1.0f, 1.0f, 0.45f));  // the share button's caption, shown disabled
  offer->butShareVideo = page.butShareVideo.Get();
  page.mesSaveMeBox = saveMe;

  GameObject* buyKeys = Dialog(dialogs, "MesNotEnoughKey", Vec2(380.0f, 300.0f));
  buyKeys->AddComponent<MessageBuyKeys>();
  GameObject* buyPanel = buyKeys->FindChild("Panel");
  page.textNeedKeys = Label(buyPanel, "TextNeedKeys", kTop, Vec2(340.0f, 50.0f), Vec2(0.0f, -50.0f), 28);
  page.textTotalKeySave = Label(buyPanel, "TextTotalKeySave", kMiddle, Vec2(200.0f, 40.0f), Vec2(0.0f, 10.0f), 24);
  Button* apply = ButtonTo(buyPanel, "ButtonApply", kBottom, Vec2(150.0f, 60.0f), Vec2(-85.0f, 50.0f), buyKeys,
                           "ButtonApply", palette::kMint);
  page.textButApply = Label(apply->gameObject(), "Text", kMiddle, Vec2(140.0f, 50.0f), Vec2(0.0f), 24, palette::kInk);
  Button* cancel = ButtonTo(buyPanel, "ButtonCancel", kBottom, Vec2(150.0f, 60.0f), Vec2(85.0f, 50.0f), buyKeys,
                            "ButtonCancel", palette::kCoral);
  page.textButCancel = Label(cancel->gameObject(), "Text", kMiddle, Vec2(140.0f, 50.0f), Vec2(0.0f), 24);
  page.mesNotEnoughKey = buyKeys;

  GameObject* gift = Dialog(dialogs, "BonusFirstBox", Vec2(400.0f, 420.0f));
  gift->AddComponent<MessageBonusFirst>();
  GameObject* giftPanel = gift->FindChild("Panel");
  page.textTitleBonusFirst = Label(giftPanel, "TextTitle", kTop, Vec2(360.0f, 50.0f), Vec2(0.0f, -40.0f), 34);
  page.textContentBonusFirst = Label(giftPanel, "TextContent", kMiddle, Vec2(340.0f, 180.0f), Vec2(0.0f, 10.0f), 22);
  Button* take = ButtonTo(giftPanel, "ButtonClose", kBottom, Vec2(200.0f, 64.0f), Vec2(0.0f, 56.0f), gift,
                          "ButtonCloseBox", palette::kSun);
  page.textButtonBonusFirst = Label(take->gameObject(), "Text", kMiddle, Vec2(190.0f, 50.0f), Vec2(0.0f), 26,
                                    palette::kInk);
  page.bonusFirstBox = gift;

  GameObject* pause = Dialog(dialogs, "MesPauseGame", Vec2(360.0f, 380.0f));
  auto* pauseDialog = pause->AddComponent<MessagePauseGame>();
  GameObject* pausePanel = pause->FindChild("Panel");
  Button* resume = ButtonTo(pausePanel, "ButtonResume", kMiddle, Vec2(220.0f, 70.0f), Vec2(0.0f, 80.0f), pause,
                            "ButtonCloseClick", palette::kMint);
  Label(resume->gameObject(), "Text", kMiddle, Vec2(200.0f, 50.0f), Vec2(0.0f), 30, palette::kInk)->SetText("▶");
  Button* setting = ButtonTo(pausePanel, "ButtonSetting", kMiddle, Vec2(220.0f, 60.0f), Vec2(0.0f, 0.0f), camera,
                             "ButtonSettingClick");
  pauseDialog->textSetting = Label(setting->gameObject(), "Text", kMiddle, Vec2(200.0f, 44.0f), Vec2(0.0f), 24);
  Button* home = ButtonTo(pausePanel, "ButtonHome", kMiddle, Vec2(220.0f, 60.0f), Vec2(0.0f, -80.0f), pause,
                          "ButtonHomeClick", palette::kCoral);
  home->AddOnClick(camera, "ResetGame");
  pauseDialog->textGoHome = Label(home->gameObject(), "Text", kMiddle, Vec2(200.0f, 44.0f), Vec2(0.0f), 24);
  pauseDialog->textButUpVideo = Label(pausePanel, "TextButUpVideo", kBottom, Vec2(300.0f, 20.0f), Vec2(0.0f, 14.0f), 13,
                                      Vec4(1.0f, 1.0f, 1.0f, 0.45f));
  pauseDialog->butShareVideo = page.butShareVideo.Get();
  GameObject* countdown = Fill(dialogs, "MesCountTime");
  auto* count = countdown->AddComponent<MessageTimeCount>();
  count->textStartIn = Label(countdown, "TextStartIn", kMiddle, Vec2(400.0f, 50.0f), Vec2(0.0f, 80.0f), 34);
  countdown->SetActive(false);
  pauseDialog->countTimeResume = countdown;
  pauseDialog->effectCount = CountdownNumberTemplate();
  page.mesPauseGame = pause;
  page.mesCountTime = countdown;

  GameObject* rate = Dialog(dialogs, "RateBox", Vec2(380.0f, 320.0f));
  auto* rateDialog = rate->AddComponent<MessageRate>();
  GameObject* ratePanel = rate->FindChild("Panel");
  rateDialog->textTitle = Label(ratePanel, "TextTitle", kTop, Vec2(340.0f, 50.0f), Vec2(0.0f, -40.0f), 32);
  rateDialog->textNote = Label(ratePanel, "TextNote", kMiddle, Vec2(340.0f, 120.0f), Vec2(0.0f, 10.0f), 20);
  Button* rateNow = ButtonTo(ratePanel, "ButtonRate", kBottom, Vec2(200.0f, 60.0f), Vec2(0.0f, 50.0f), rate,
                             "ButtonRateClick", palette::kSun);
  rateDialog->textButton = Label(rateNow->gameObject(), "Text", kMiddle, Vec2(190.0f, 50.0f), Vec2(0.0f), 24,
                                 palette::kInk);
  ButtonTo(ratePanel, "ButtonClose", kTopRight, Vec2(48.0f), Vec2(-28.0f, -28.0f), rate, "ButtonCloseClick",
           palette::kCoral);
  page.rateBox = rate;

  GameObject* settings = Dialog(dialogs, "MesSetting", Vec2(420.0f, 560.0f));
  settings->AddComponent<MessageSetting>();
  page.mesSetting = settings;

  // Dialogs whose pages come later: present, hidden, and counted by the open-dialog check.
  for (auto [name, ref] : {std::pair{"GetSkisBox", &PageMainGame::getSkisBox},
                           std::pair{"GetKeysBox", &PageMainGame::getKeysBox},
                           std::pair{"MissionsBox", &PageMainGame::missionsBox},
                           std::pair{"ChallengeBox", &PageMainGame::challengeBox},
                           std::pair{"ListLanguageBox", &PageMainGame::listLanguageBox},
                           std::pair{"ShareFBBox", &PageMainGame::shareFBBox},
                           std::pair{"InviteFBBox", &PageMainGame::inviteFBBox},
                           std::pair{"NetworkBox", &PageMainGame::networkBox},
                           std::pair{"RoomBox", &PageMainGame::roomBox},
                           std::pair{"FindOpponentsBox", &PageMainGame::findOpponentsBox},
                           std::pair{"ResultOnlineBox", &PageMainGame::resultOnlineBox}}) {
    GameObject* dialog = Dialog(dialogs, name, Vec2(400.0f, 520.0f));
    ButtonTo(dialog->FindChild("Panel"), "ButtonClose", kTopRight, Vec2(48.0f), Vec2(-28.0f, -28.0f), nullptr, "",
             palette::kCoral)
        ->clickListeners.AddListener([dialog] {
          if (auto* animator = dialog->GetComponent<Animator>()) animator->SetTrigger("TriClose");
        });
    page.*ref = dialog;
  }
  page.textFindOpponents = Label(page.findOpponentsBox->FindChild("Panel"), "TextFindOpponents", kTop,
                                 Vec2(340.0f, 50.0f), Vec2(0.0f, -40.0f), 28);
}

// The other pages' containers: shown instead of the main page by its buttons and the run's end.
void BuildPageContainers(PageMainGame& page, GameObject& canvas) {
  for (auto [name, ref] : {std::pair{"ContainHeroConstruct", &PageMainGame::containHeroConstruct},
                           std::pair{"ContainAchievement", &PageMainGame::containAchievement},
                           std::pair{"ContainShopItem", &PageMainGame::containShopItem},
                           std::pair{"ContainHighScore", &PageMainGame::containHighScore},
                           std::pair{"ContainOpenBox", &PageMainGame::containOpenBox}}) {
    GameObject* container = Fill(&canvas, name);
    container->SetActive(false);
    page.*ref = container;
  }
  // Each page's own camera carries its page component, as on the main page.
  GameObject::Create("MainCamera", page.containAchievement.Get())->AddComponent<PageAchievement>();
  GameObject::Create("MainCamera", page.containHighScore.Get())->AddComponent<PageHighScore>();
}

// The distant-city backdrop: pale towers far ahead of the camera, moving with it, drawn without
// fog in the backdrop material (which the height fog fades during a balloon flight).
GameObject* DistantCity(GameObject& camera) {
  GameObject* city = GameObject::Create("FakeCity", &camera);
  static constexpr float kHeights[] = {48, 72, 55, 96, 64, 40, 84, 58, 110, 70, 52, 90, 62, 44, 78, 66};
  const auto box = std::make_shared<Mesh>(MeshPrimitives::Box(Vec4(0.72f, 0.78f, 0.90f, 1.0f)));
  constexpr int kCount = static_cast<int>(std::size(kHeights));
  for (int i = 0; i < kCount; ++i) {
    GameObject* tower = GameObject::Create("Tower", city);
    const float height = kHeights[i];
    const float width = 16.0f + static_cast<float>((i * 7) % 5) * 4.0f;
    tower->transform().localPosition = Vec3(-190.0f + 380.0f * static_cast<float>(i) / (kCount - 1),
                                            -30.0f + height / 2.0f, 300.0f + static_cast<float>(i % 3) * 12.0f);
    tower->transform().localScale = Vec3(width, height, 10.0f);
    auto* renderer = tower->AddComponent<MeshRenderer>();
    renderer->mesh = box;
    renderer->material = kBackdropMaterial;
    renderer->unlit = true;
    renderer->bends = false;
  }
  return city;
}

GameObject* Particles(GameObject* parent, const char* name, float rate, float lifetime) {
  GameObject* object = GameObject::Create(name, parent);
  auto* particles = object->AddComponent<ParticleSystem>();
  particles->playOnAwake = false;
  particles->emissionRate = rate;
  particles->startLifetime = lifetime;
  particles->maxParticles = static_cast<int>(rate * lifetime) + 16;
  return object;
}

}  // namespace

PageMainGame& BuildMainPage(GameObject& camera, GameObject& canvas) {
  auto& page = *camera.AddComponent<PageMainGame>();
  GameObject& main = *canvas.FindChild("ContainMainGame");
  page.containMainGame = &main;
  BuildMenuLayer(page, main, &camera);
  BuildPlayLayer(page, main, &camera);
  BuildDialogs(page, canvas, &camera);
  BuildPageContainers(page, canvas);
  page.panelShowEatItemsLeft = PowerUpPanelTemplate("PanelShowEatItemsLeft");
  page.panelShowEatItemsRight = PowerUpPanelTemplate("PanelShowEatItemsRight");
  page.panelEffectAddPoint = AddPointTemplate();
  page.panelShowBuyItems = ItemButtonTemplate();
  page.panelFakeCity = DistantCity(camera);
  page.parSpeedFly = Particles(&camera, "ParSpeedFly", 60.0f, 0.4f);
  page.parReborn = Particles(&camera, "ParReborn", 0.0f, 1.0f);
  page.parSkisCollider = Particles(&camera, "ParSkisCollider", 0.0f, 0.8f);
  page.parReborn->GetComponent<ParticleSystem>()->burstCount = 40;
  page.parSkisCollider->GetComponent<ParticleSystem>()->burstCount = 30;
  return page;
}

}  // namespace content
