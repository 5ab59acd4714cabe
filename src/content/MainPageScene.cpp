// The main page's scene: every object the page and its dialogs work with, laid out on the
// 480 x 800 reference canvas, and the camera's menu-to-run animation. The look: atlas sprites
// (raised round buttons, rounded panels with title strips, icons), outlined numbers and soft
// shadows under labels; without an atlas the same elements are flat coloured rectangles.
#include "content/MainPageScene.h"

#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <memory>
#include <string>

#include "content/Backdrop.h"
#include "content/GameScenes.h"
#include "content/RivalPassedEffect.h"
#include "content/SceneWidgets.h"
#include "content/SpriteAtlas.h"
#include "core/Modules.h"
#include "core/ModulesFeedback.h"
#include "cosmetic/Gradient.h"
#include "frontend/MessagePauseGame.h"
#include "frontend/MessageSaveMe.h"
#include "frontend/PageMainGame.h"
#include "frontend/RunDialogs.h"
#include "localisation/AllLanguages.h"
#include "localisation/ButtonLanguage.h"
#include "localisation/LanguageResources.h"
#include "localisation/MessageListLanguage.h"
#include "localisation/MessageSetting.h"
#include "online/PageAchievement.h"
#include "online/PageHighScore.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/EventTrigger.h"
#include "platform/LayoutElement.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/VerticalLayoutGroup.h"
#include "progression/ButtonItemBuy.h"
#include "progression/ButtonStatus.h"
#include "track/TerrainController.h"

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

constexpr Vec4 kDarkPill{0.06f, 0.08f, 0.20f, 0.72f};  // backs of counters and in-run panels

// The owned coins in a menu counter, written again only when the total changes.
class CoinTotal : public ComponentT<CoinTotal> {
 public:
  Ref<Text> label{"label"};

  void Update() override {
    if (shown_ == Modules::totalCoin || !label) return;
    shown_ = Modules::totalCoin;
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), shown_).ptr;
    label->SetText(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  }
  const char* TypeName() const override { return "CoinTotal"; }

 private:
  int shown_ = -1;
};

// The tutorial arrow turns by its rotation, which UI drawing does not apply: it shows the arrow
// glyph pointing the way its rotation names instead (0 left, 90 down, 180 right, 270 up).
class GuideArrowSprite : public ComponentT<GuideArrowSprite> {
 public:
  std::array<SpriteRef, 4> arrows;  // left, down, right, up

  void LateUpdate() override {
    auto* image = gameObject()->GetComponent<Image>();
    if (image == nullptr) return;
    float z = std::fmod(transform().eulerAngles().z, 360.0f);
    if (z < 0.0f) z += 360.0f;
    const int quarter = static_cast<int>(std::lround(z / 90.0f)) % 4;
    if (arrows[static_cast<std::size_t>(quarter)] && image->sprite != arrows[static_cast<std::size_t>(quarter)])
      image->sprite = arrows[static_cast<std::size_t>(quarter)];
  }
  const char* TypeName() const override { return "GuideArrowSprite"; }
};

// A gentle endless pulse of the object's scale (prompts, tutorial hands).
void AddPulse(GameObject& object, float period, float grow) {
  auto* animator = object.AddComponent<Animator>();
  auto pulse = std::make_shared<AnimationClip>("Pulse", period, WrapMode::loop);
  pulse->AddCurve("", CurveProperty::localScale,
                  {Keyframe(0.0f, Vec3(1.0f)), Keyframe(period * 0.5f, Vec3(1.0f + grow, 1.0f + grow, 1.0f)),
                   Keyframe(period, Vec3(1.0f))},
                  Interpolation::smooth);
  animator->AddState("Pulse", pulse, 1.0f, true);
}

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

// A dark pill with the icon overlapping its left end and the number in it.
Counter MenuCounter(GameObject* parent, const char* name, Vec2 position, const char* icon) {
  GameObject* box = Rect(parent, name, kTopRight, Vec2(150.0f, 44.0f), position);
  AddImage(*box, kDarkPill, "Pill");
  AddImage(*Rect(box, "IconBack", kLeft, Vec2(50.0f), Vec2(8.0f, 0.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.18f), "Glow");
  Picture(box, "Icon", kLeft, Vec2(46.0f), Vec2(10.0f, 0.0f), icon);
  Counter counter;
  counter.total = Label(box, "TextTotal", kMiddle, Vec2(80.0f, 36.0f), Vec2(6.0f, 0.0f), 26);
  AddShadow(*counter.total);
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
  AddOutline(*text, 1.5f);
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
  AddImage(*panel, kDarkPill, "Pill");
  auto* body = panel->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->fixedRotation = true;
  panel->AddComponent<BoxCollider2D>()->size = Vec2(150.0f, 46.0f);
  AddPanelAnimator(*panel);
  AddImage(*Rect(panel, "IconBack", kLeft, Vec2(44.0f), Vec2(23.0f, 0.0f)), palette::kSky, "Circle");
  AddImage(*Rect(panel, "Icon", kLeft, Vec2(36.0f), Vec2(23.0f, 0.0f)), palette::kPaper)->preserveAspect = true;
  Text* number = Label(panel, "Number", kRight, Vec2(30.0f, 30.0f), Vec2(-18.0f, 0.0f), 18);
  AddShadow(*number, Vec2(1.0f, -2.0f));
  GameObject* track = Rect(panel, "Track", kMiddle, Vec2(76.0f, 14.0f), Vec2(8.0f, 0.0f));
  AddImage(*track, Vec4(0.0f, 0.0f, 0.0f, 0.45f), "BarBack");
  AddFillBar(*Rect(panel, "RunTime", kMiddle, Vec2(76.0f, 14.0f), Vec2(8.0f, 0.0f)), palette::kMint);
  return panel;
}

// A column of power-up panels: its floor stops the panels that drop down it.
void PowerUpColumn(GameObject* container, const char* name, float x) {
  GameObject* floor = Rect(container, name, kBottom, Vec2(150.0f, 10.0f), Vec2(x, -5.0f));
  floor->AddComponent<Rigidbody2D>()->bodyType = BodyType2D::staticBody;
  floor->AddComponent<BoxCollider2D>()->size = Vec2(150.0f, 10.0f);
}

// The in-run item button template: icon, stock badge, the head start's lock, a fall-off body.
GameObject* ItemButtonTemplate() {
  GameObject* button = GameObject::CreateTemplate("PanelShowBuyItems");
  button->AddComponent<RectTransform>()->Place(kBottomRight, Vec2(96.0f, 96.0f), Vec2(-64.0f, 170.0f));
  AddImage(*button, palette::kSun, "ButtonRound")->raycastTarget = true;
  button->AddComponent<ButtonItemBuy>();
  auto* press = button->AddComponent<Button>();
  press->AddOnClick(button, "ClickButton");
  press->colors.pressed = Vec4(0.8f, 0.8f, 0.86f, 1.0f);
  auto* body = button->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->fixedRotation = true;
  AddPanelAnimator(*button);
  AddImage(*Rect(button, "Shine", kTop, Vec2(80.0f, 28.0f), Vec2(0.0f, -20.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.25f), "Pill");
  AddImage(*Rect(button, "Icon", kMiddle, Vec2(64.0f)), palette::kPaper)->preserveAspect = true;
  AddImage(*Rect(button, "Badge", kBottomRight, Vec2(36.0f), Vec2(-12.0f, 12.0f)), palette::kCoral, "Circle");
  Text* number = Label(button, "Number", kBottomRight, Vec2(36.0f, 28.0f), Vec2(-12.0f, 12.0f), 20, palette::kPaper);
  AddShadow(*number, Vec2(1.0f, -1.5f));
  GameObject* lock = Rect(button, "IconLock", kMiddle, Vec2(96.0f));
  AddImage(*lock, palette::kShade, "ButtonRound")->SetEnabled(false);
  Picture(lock, "Padlock", kMiddle, Vec2(44.0f), Vec2(0.0f), "GlyphLock");
  lock->FindChild("Padlock")->SetActive(false);
  return button;
}

// The two-line bonus-road banner: a burst and a glow, then the lines, outlined, with their
// gradients.
GameObject* BonusRoadBanner(GameObject* parent) {
  // Code finds the lines by position (the glow first, then the lines): the burst and the
  // outlines live under the glow, which has the lines' rectangle.
  GameObject* banner = Rect(parent, "TextEffectBonus", kMiddle, Vec2(420.0f, 160.0f), Vec2(0.0f, 120.0f));
  GameObject* glow = Rect(banner, "Glow", kMiddle, Vec2(420.0f, 160.0f));
  AddImage(*glow, Vec4(1.0f, 0.8f, 0.3f, 0.45f), "Glow");
  AddImage(*Rect(glow, "Burst", kMiddle, Vec2(300.0f)), Vec4(1.0f, 0.85f, 0.35f, 0.55f), "Burst")->preserveAspect =
      true;
  GameObject* lines = Rect(banner, "Lines", kMiddle, Vec2(420.0f, 160.0f));
  for (const char* name : {"Top", "Bottom"}) {
    const bool top = std::string(name) == "Top";
    Text* line = Label(lines, name, kMiddle, Vec2(420.0f, 70.0f), Vec2(0.0f, top ? 36.0f : -36.0f), 56,
                       top ? palette::kSun : palette::kPaper);
    line->fontSlot = 3;
    line->gameObject()->AddComponent<Gradient>();
    AddOutline(*line, 3.0f, palette::kOutline, glow);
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
// A warm wash with a burst of rays and a glow in the middle.
GameObject* BonusRoadBackground(GameObject* parent) {
  GameObject* effect = Fill(parent, "BGEffectBonus");
  AddImage(*effect, Vec4(1.0f, 0.62f, 0.22f, 0.0f), "Vignette");
  AddImage(*Rect(effect, "Rays", kMiddle, Vec2(900.0f), Vec2(0.0f, 120.0f)), Vec4(1.0f, 0.9f, 0.5f, 0.35f), "Burst");
  AddImage(*Rect(effect, "Glow", kMiddle, Vec2(520.0f), Vec2(0.0f, 120.0f)), Vec4(1.0f, 0.9f, 0.6f, 0.3f), "Glow");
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
// The number is big and outlined, over a soft glow.
GameObject* CountdownNumberTemplate() {
  GameObject* number = GameObject::CreateTemplate("EffectCount");
  number->AddComponent<RectTransform>()->Place(kMiddle, Vec2(200.0f, 200.0f));
  AddImage(*number, Vec4(1.0f, 0.85f, 0.3f, 0.5f), "Glow");
  auto* count = number->AddComponent<UpdateCountTime>();
  Text* digits = Label(number, "Number", kMiddle, Vec2(180.0f, 170.0f), Vec2(0.0f), 130, palette::kSun);
  AddOutline(*digits, 4.0f);
  count->myText = digits;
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

// A page button of the bottom row: a raised face in its colour, the icon above a short label.
Text* PageButton(GameObject* menu, const char* name, const char* method, GameObject* camera, float x, Vec4 colour,
                 const char* icon) {
  Button* button = ButtonTo(menu, name, kBottom, Vec2(74.0f, 86.0f), Vec2(x, 56.0f), *method ? camera : nullptr,
                            method, colour);
  Picture(button->gameObject(), "Icon", kTop, Vec2(48.0f), Vec2(0.0f, -32.0f), icon);
  Text* label = Label(button->gameObject(), "Text", kBottom, Vec2(70.0f, 22.0f), Vec2(0.0f, 14.0f), 14);
  AddShadow(*label, Vec2(1.0f, -1.5f));
  return label;
}

void BuildMenuLayer(PageMainGame& page, GameObject& main, GameObject* camera) {
  GameObject* menu = Fill(&main, "ContainUIMenu");
  page.containUIMenu = menu;
  // Soft darkening behind the top bar and the bottom row keeps them readable over any scene.
  AddImage(*Rect(menu, "TopShade", kTop, Vec2(900.0f, 440.0f), Vec2(0.0f, 0.0f)), Vec4(0.05f, 0.07f, 0.2f, 0.45f),
           "Glow");
  GameObject* dock = Rect(menu, "Dock", kBottom, Vec2(472.0f, 104.0f), Vec2(0.0f, 56.0f));
  AddImage(*dock, Vec4(0.06f, 0.08f, 0.2f, 0.55f), "PanelRound");
  Picture(menu, "Logo", kTop, Vec2(330.0f, 103.0f), Vec2(0.0f, -256.0f), "Logo");

  Button* tap = ButtonTo(menu, "TapToPlay", kMiddle, Vec2(480.0f, 420.0f), Vec2(0.0f, -20.0f), camera, "ClickPlayGame",
                         palette::kClear);
  tap->onClick.back().arg = true;
  GameObject* prompt = Rect(tap->gameObject(), "PromptBack", kBottom, Vec2(340.0f, 64.0f), Vec2(0.0f, 40.0f));
  AddImage(*prompt, Vec4(0.06f, 0.08f, 0.2f, 0.45f), "Pill");
  // Long prompts (Japanese, Russian) shrink to the pill's width.
  page.textTapToPlay = Label(tap->gameObject(), "TextTapToPlay", kBottom, Vec2(310.0f, 56.0f), Vec2(0.0f, 40.0f), 40,
                             palette::kPaper);
  AddOutline(*page.textTapToPlay, 2.5f);
  AddPulse(*page.textTapToPlay->gameObject(), 1.2f, 0.08f);
  Image* hand = Picture(tap->gameObject(), "TapHand", kBottom, Vec2(56.0f), Vec2(118.0f, 20.0f), "GlyphHand");
  hand->gameObject()->GetComponent<RectTransform>()->anchoredPosition = Vec2(184.0f, 22.0f);
  AddPulse(*hand->gameObject(), 1.2f, -0.12f);

  Counter coins = MenuCounter(menu, "Coin", Vec2(-84.0f, -34.0f), "IconCoin");
  coins.total->gameObject()->AddComponent<CoinTotal>()->label = coins.total;
  Counter keys = MenuCounter(menu, "Key", Vec2(-84.0f, -86.0f), "IconKey");
  Counter skis = MenuCounter(menu, "Skis", Vec2(-84.0f, -138.0f), "IconHoverboard");
  page.textTotalSkis = skis.total;
  page.textSkis = skis.refreshed;
  page.parentSkis = skis.gains;
  page.textTotalKeys = keys.total;
  page.textKey = keys.refreshed;
  page.parentKey = keys.gains;
  RoundButton(skis.total->gameObject()->parent(), "ButtonGetSkis", kRight, 36.0f, Vec2(-6.0f, 0.0f), camera,
              "ButtonSkisMenuClick", "GlyphPlus", palette::kMint);
  RoundButton(keys.total->gameObject()->parent(), "ButtonGetKeys", kRight, 36.0f, Vec2(-6.0f, 0.0f), camera,
              "ButtonKeyMenuClick", "GlyphPlus", palette::kMint);
  RoundButton(menu, "ButtonSetting", kTopLeft, 60.0f, Vec2(40.0f, -40.0f), camera, "ButtonSettingClick",
              "IconSettings", palette::kSky);
  RoundButton(menu, "ButtonRate", kTopLeft, 60.0f, Vec2(108.0f, -40.0f), camera, "ButtonRateClick", "IconStar",
              palette::kSun);
  struct Entry {
    const char* name;
    const char* method;
    PageMainGame::TextRef PageMainGame::*label;
    const char* icon;
    Vec4 colour;
  };
  const Entry bottom[] = {
      {"ButtonMissions", "ButtonMissionsClick", &PageMainGame::textButMission, "IconMissions", palette::kSky},
      {"ButtonChallenge", "ButtonChallengeClick", &PageMainGame::textButChallenge, "IconChallenge", palette::kCoral},
      {"ButtonTopRun", "ButtonRankingClick", &PageMainGame::textButTopRun, "IconTopRun", palette::kSun},
      {"ButtonHero", "", &PageMainGame::textButHero, "IconHero", palette::kGrape},
      {"ButtonShop", "", &PageMainGame::textButShop, "IconShop", palette::kMint},
      {"ButtonOnline", "ButtonOnlineClick", &PageMainGame::textButOnline, "IconOnline", palette::kSky}};
  for (int i = 0; i < 6; ++i) {
    const Entry& entry = bottom[i];
    (page.*entry.label) =
        PageButton(menu, entry.name, entry.method, camera, -195.0f + 78.0f * static_cast<float>(i), entry.colour,
                   entry.icon);
  }
  GameObject* freeBack = Rect(menu, "NoteGetFreeBack", kTopRight, Vec2(210.0f, 28.0f), Vec2(-110.0f, -182.0f));
  AddImage(*freeBack, Vec4(0.06f, 0.08f, 0.2f, 0.55f), "Pill");
  Picture(freeBack, "IconGift", kLeft, Vec2(30.0f), Vec2(4.0f, 2.0f), "IconGift");
  Text* free = Label(menu, "TextNoteGetFree", kTopRight, Vec2(176.0f, 24.0f), Vec2(-96.0f, -182.0f), 14,
                     palette::kSun);
  AddShadow(*free, Vec2(1.0f, -1.5f));
  page.textNoteGetFree = free;
  page.textButUpVideo = Label(menu, "TextButUpVideo", kTopLeft, Vec2(10.0f), Vec2(-100.0f, 0.0f), 10);
  GameObject* share = Rect(menu, "ButShareVideo", kTopLeft, Vec2(10.0f), Vec2(-100.0f, 0.0f));
  AddImage(*share, palette::kClear);
  share->AddComponent<Button>();
  auto* status = share->AddComponent<ButtonStatus>();
  status->myBackground = share->GetComponent<Image>();
  page.butShareVideo = share;
}

// The reward panel: a burst and a glow, then the reward's icon, its amount ("x500") and title.
GameObject* RewardPanel(GameObject* parent) {
  // Code finds the parts by position (glow, reward; icon, amount, title): the burst and the
  // outlines live under the glow, in an element with the reward's rectangle.
  GameObject* panel = Rect(parent, "PanelBonus", kMiddle, Vec2(320.0f, 140.0f), Vec2(0.0f, 120.0f));
  GameObject* glow = Rect(panel, "Glow", kMiddle, Vec2(320.0f, 140.0f));
  AddImage(*glow, Vec4(1.0f, 0.85f, 0.3f, 0.45f), "Glow");
  AddImage(*Rect(glow, "Burst", kMiddle, Vec2(260.0f)), Vec4(1.0f, 0.85f, 0.3f, 0.5f), "Burst");
  GameObject* echoes = Rect(glow, "Echoes", kMiddle, Vec2(300.0f, 120.0f));
  GameObject* holder = Rect(panel, "Reward", kMiddle, Vec2(300.0f, 120.0f));
  AddImage(*Rect(holder, "Icon", kLeft, Vec2(72.0f), Vec2(50.0f, 0.0f)), palette::kPaper)->preserveAspect = true;
  Text* amount = Label(holder, "Amount", kMiddle, Vec2(140.0f, 60.0f), Vec2(40.0f, -10.0f), 40, palette::kSun);
  AddOutline(*amount, 2.0f, palette::kOutline, echoes);
  Text* title = Label(holder, "Title", kTop, Vec2(280.0f, 34.0f), Vec2(0.0f, -10.0f), 22);
  AddOutline(*title, 1.5f, palette::kOutline, echoes);
  AddPanelAnimator(*panel);
  panel->SetActive(false);
  return panel;
}

// The mission or challenge panel of a run: a dark rounded panel, its icon and its text.
GameObject* RunTaskPanel(GameObject* play, const char* name, float y, const char* icon, Vec4 accent) {
  GameObject* panel = Rect(play, name, kTop, Vec2(320.0f, 56.0f), Vec2(0.0f, y));
  AddImage(*panel, accent, "PanelRound");
  GameObject* body = Fill(panel, "Body");
  body->GetComponent<RectTransform>()->Stretch(3.0f);
  AddImage(*body, Vec4(0.08f, 0.10f, 0.24f, 0.92f), "PanelRound");
  AddImage(*Rect(panel, "IconBack", kLeft, Vec2(44.0f), Vec2(28.0f, 0.0f)), accent, "Circle");
  Picture(panel, "Icon", kLeft, Vec2(34.0f), Vec2(28.0f, 0.0f), icon);
  Text* text = Label(panel, "Text", kMiddle, Vec2(250.0f, 44.0f), Vec2(24.0f, 0.0f), 18);
  AddShadow(*text, Vec2(1.0f, -1.5f));
  panel->SetActive(false);
  return panel;
}

// The tutorial overlay: the prompt, the arrow of the swipe to make, a hand, the item's icon.
GameObject* GameGuidePanel(GameObject* play) {
  GameObject* guide = Rect(play, "PanelGameGuide", kMiddle, Vec2(440.0f, 200.0f), Vec2(0.0f, 80.0f));
  AddImage(*Rect(guide, "Back", kTop, Vec2(420.0f, 64.0f), Vec2(0.0f, -30.0f)), Vec4(0.06f, 0.08f, 0.2f, 0.55f),
           "Pill");
  Text* text = Label(guide, "TextGuide", kTop, Vec2(400.0f, 60.0f), Vec2(0.0f, -30.0f), 32);
  AddOutline(*text, 2.0f);
  Image* arrow = Picture(guide, "ArrowGuide", kMiddle, Vec2(120.0f), Vec2(0.0f, -30.0f), "GlyphArrowLeft",
                         palette::kSun);
  auto* turn = arrow->gameObject()->AddComponent<GuideArrowSprite>();
  turn->arrows = {SpriteAtlas::Resolve("GlyphArrowLeft"), SpriteAtlas::Resolve("GlyphArrowDown"),
                  SpriteAtlas::Resolve("GlyphArrowRight"), SpriteAtlas::Resolve("GlyphArrowUp")};
  Image* hand = Picture(guide, "GuideHand", kMiddle, Vec2(72.0f), Vec2(40.0f, -80.0f), "GlyphHand");
  AddPulse(*hand->gameObject(), 0.9f, -0.15f);
  // The head start's icon, shown by the lesson on the item buttons.
  Image* item = Picture(guide, "IconItemBuy", kBottomRight, Vec2(80.0f), Vec2(-40.0f, 40.0f), "IconHeadStart");
  item->SetEnabled(false);
  guide->SetActive(false);
  return guide;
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
  AddImage(*Rect(play, "TopShade", kTop, Vec2(900.0f, 300.0f), Vec2(0.0f, 0.0f)), Vec4(0.05f, 0.07f, 0.2f, 0.4f),
           "Glow");

  GameObject* scoreBox = Rect(play, "ScoreBox", kTopRight, Vec2(200.0f, 100.0f), Vec2(-108.0f, -56.0f));
  GameObject* coinBack = Rect(scoreBox, "CoinBack", kBottomRight, Vec2(140.0f, 38.0f), Vec2(-70.0f, 19.0f));
  AddImage(*coinBack, kDarkPill, "Pill");
  Picture(coinBack, "IconCoin", kLeft, Vec2(34.0f), Vec2(20.0f, 0.0f), "IconCoin");
  page.textScorePlay = Label(scoreBox, "TextScorePlay", kTop, Vec2(200.0f, 48.0f), Vec2(0.0f, -24.0f), 40);
  page.textScorePlay->alignment = UiAnchor::middleRight;
  page.textScorePlay->SetText("0000000");  // until the run scores (the tutorial does not)
  AddOutline(*page.textScorePlay, 2.5f);
  page.textCoinPlay = Label(scoreBox, "TextCoinPlay", kBottomRight, Vec2(96.0f, 34.0f), Vec2(-56.0f, 19.0f), 26,
                            palette::kSun);
  page.textCoinPlay->alignment = UiAnchor::middleRight;
  AddOutline(*page.textCoinPlay, 1.5f);
  // The multiplier badge sits beside the coins, clear of the next-target display.
  GameObject* badge = Rect(play, "XPointBadge", kTopRight, Vec2(54.0f), Vec2(-180.0f, -106.0f));
  AddImage(*badge, palette::kMint, "Circle");
  AddImage(*Rect(badge, "Ring", kMiddle, Vec2(54.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.7f), "Ring");
  page.textXPointPlay = Label(play, "TextXPointPlay", kTopRight, Vec2(46.0f, 34.0f), Vec2(-180.0f, -106.0f), 24,
                              palette::kPaper);
  AddOutline(*page.textXPointPlay, 1.5f);
  Button* pause = RoundButton(play, "ButtonPause", kTopLeft, 64.0f, Vec2(44.0f, -44.0f), camera,
                              "ButtonPauseGameClick", "GlyphPause", palette::kSky);
  auto* status = pause->gameObject()->AddComponent<ButtonStatus>();
  status->myBackground = pause->gameObject()->GetComponent<Image>();
  status->enableColorBackground = palette::kSky;
  status->disableColorBackground = Vec4(0.5f, 0.55f, 0.65f, 0.8f);
  page.buttonPause = pause->gameObject();

  GameObject* target = Rect(play, "PanelHighScoreNow", kTopLeft, Vec2(170.0f, 64.0f), Vec2(172.0f, -44.0f));
  AddImage(*target, kDarkPill, "Pill");
  AddImage(*Rect(target, "AvatarFrame", kLeft, Vec2(60.0f), Vec2(32.0f, 0.0f)), palette::kSun, "Circle");
  AddImage(*Rect(target, "Avatar", kLeft, Vec2(50.0f), Vec2(32.0f, 0.0f)), palette::kPaper, "IconAvatarNull");
  AddImage(*Rect(target, "AvatarRing", kLeft, Vec2(60.0f), Vec2(32.0f, 0.0f)), palette::kPaper, "Ring");
  Text* label = Label(target, "TextHighScore", kTop, Vec2(104.0f, 24.0f), Vec2(26.0f, -16.0f), 15);
  AddShadow(*label, Vec2(1.0f, -1.5f));
  page.textHighScore = Label(target, "TextPointsToTarget", kBottom, Vec2(104.0f, 28.0f), Vec2(26.0f, 17.0f), 20,
                             palette::kSun);
  AddShadow(*page.textHighScore, Vec2(1.0f, -1.5f));
  target->SetActive(false);
  page.panelHighScoreNow = target;
  if (auto* terrain = camera ? camera->GetComponent<TerrainController>() : nullptr)
    BuildRivalPassedEffect(*play, *terrain);

  GameObject* items = Rect(play, "ContainMesItems", kBottomLeft, Vec2(320.0f, 300.0f), Vec2(170.0f, 170.0f));
  PowerUpColumn(items, "FloorLeft", -80.0f);
  PowerUpColumn(items, "FloorRight", 80.0f);
  page.containMesItems = items;
  page.containButtonBuy = Fill(play, "ContainButtonBuy");
  page.containEffectAddPoint = Rect(play, "ContainEffectAddPoint", kTopRight, Vec2(10.0f), Vec2(-108.0f, -120.0f));

  page.panelMissions = RunTaskPanel(play, "PanelMissions", -170.0f, "IconMissions", palette::kSky);
  page.panelChallenge = RunTaskPanel(play, "PanelChallenge", -232.0f, "IconChallenge", palette::kCoral);
  page.panelGameGuide = GameGuidePanel(play);

  GameObject* crack = Fill(play, "PanelCrackGlass");
  AddImage(*crack, Vec4(1.0f, 1.0f, 1.0f, 0.85f), "CrackedGlass");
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

// A label kept in the current language: written again whenever the language changes.
class TranslatedLabel : public ComponentT<TranslatedLabel> {
 public:
  const localisation::Message localisation::AllLanguages::*message = nullptr;

  void Update() override {
    auto* text = gameObject()->GetComponent<Text>();
    if (text == nullptr || message == nullptr || shown_ == Modules::indexLanguage) return;
    shown_ = Modules::indexLanguage;
    localisation::ShowMessage(*text, localisation::AllLanguages::Get().*message, shown_);
  }
  const char* TypeName() const override { return "TranslatedLabel"; }

 private:
  int shown_ = -1;
};

// The flag of the current language, changed with it.
class CurrentLanguageFlag : public ComponentT<CurrentLanguageFlag> {
 public:
  std::array<SpriteRef, localisation::kLanguageCount> flags;

  void Update() override {
    auto* image = gameObject()->GetComponent<Image>();
    const int language = localisation::LanguageOrEnglish(Modules::indexLanguage);
    if (image == nullptr || shown_ == language) return;
    shown_ = language;
    image->sprite = flags[static_cast<std::size_t>(language)];
  }
  const char* TypeName() const override { return "CurrentLanguageFlag"; }

 private:
  int shown_ = -1;
};

// A language row of the list: marked (a check, a brighter face) while its language is current.
class LanguageRowMark : public ComponentT<LanguageRowMark> {
 public:
  Ref<GameObject> check{"check"};
  Vec4 normal = palette::kPanelDeep;
  Vec4 current = palette::kSky;

  void LateUpdate() override {
    auto* row = gameObject()->GetComponent<ButtonLanguage>();
    if (row == nullptr) return;
    const bool chosen = row->indexLang == Modules::indexLanguage;
    if (GameObject* mark = check.Get(); mark != nullptr && mark->activeSelf() != chosen) mark->SetActive(chosen);
    if (auto* face = gameObject()->GetComponent<Image>()) face->SetColor(chosen ? current : normal);
  }
  const char* TypeName() const override { return "LanguageRowMark"; }
};

std::array<SpriteRef, localisation::kLanguageCount> FlagSprites() {
  static constexpr std::array<const char*, localisation::kLanguageCount> kFlags{
      "FlagEN", "FlagRU", "FlagFR", "FlagDE", "FlagES", "FlagPT", "FlagAR", "FlagJA", "FlagKO", "FlagZH", "FlagVI"};
  std::array<SpriteRef, localisation::kLanguageCount> flags;
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = SpriteAtlas::Resolve(kFlags[i]);
  return flags;
}

// A dialog title on the panel's title strip, outlined.
Text* Title(GameObject* panel, const char* name, float width, int size) {
  Text* title = Label(panel, name, kTop, Vec2(width, 50.0f), Vec2(0.0f, -40.0f), size);
  AddOutline(*title, 2.0f);
  return title;
}

// A button caption with a soft shadow, in ink on light faces and white on dark ones.
Text* Caption(Button* button, Vec2 size, Vec2 position, int fontSize, Vec4 colour = palette::kPaper) {
  Text* text = Label(button->gameObject(), "Text", kMiddle, size, position, fontSize, colour);
  if (colour == palette::kPaper) AddShadow(*text, Vec2(1.0f, -2.0f));
  return text;
}

// The language list: a title, then a scroll view of one row per language (its flag, its name in
// its own script and font, a check on the current one); a row's press switches the language.
GameObject* LanguageListDialog(PageMainGame& page, GameObject* dialogs) {
  GameObject* dialog = Dialog(dialogs, "ListLanguageBox", Vec2(400.0f, 700.0f), palette::kGrape);
  GameObject* panel = dialog->FindChild("Panel");
  auto* list = dialog->AddComponent<MessageListLanguage>();
  list->textTitle = Title(panel, "TextTitle", 300.0f, 32);
  const auto flags = FlagSprites();
  list->flagSprites.assign(flags.begin(), flags.end());
  CloseButton(panel, dialog, dialog, "CloseListLanguage");

  GameObject* view = Rect(panel, "ScrollView", kBottom, Vec2(372.0f, 596.0f), Vec2(0.0f, 314.0f));
  AddImage(*view, Vec4(0.0f, 0.0f, 0.0f, 0.22f), "PanelRound")->raycastTarget = true;  // drags start anywhere
  view->AddComponent<RectMask>();
  GameObject* content = GameObject::Create("Content", view);
  auto* contentRect = content->AddComponent<RectTransform>();
  contentRect->anchorMin = Vec2(0.0f, 1.0f);
  contentRect->anchorMax = Vec2(1.0f, 1.0f);
  contentRect->pivot = Vec2(0.5f, 1.0f);
  contentRect->sizeDelta = Vec2(0.0f, 596.0f);
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->padding = {8.0f, 8.0f, 8.0f, 8.0f};
  layout->spacing = 4.0f;
  layout->fitContentHeight = true;
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->content = contentRect;
  scroll->horizontal = false;

  GameObject* item = Rect(content, MessageListLanguage::kTemplateName, kTop, Vec2(356.0f, 48.0f));
  item->AddComponent<LayoutElement>()->preferredHeight = 48.0f;
  AddImage(*item, palette::kPanelDeep, "ButtonRound")->raycastTarget = true;
  Picture(item, "Avatar", kLeft, Vec2(52.0f, 36.0f), Vec2(40.0f, 0.0f), "FlagEN");
  Text* name = Label(item, "Name", kLeft, Vec2(220.0f, 36.0f), Vec2(186.0f, 0.0f), 24);
  name->alignment = UiAnchor::middleLeft;
  AddShadow(*name, Vec2(1.0f, -1.5f));
  GameObject* check = Rect(item, "Check", kRight, Vec2(36.0f), Vec2(-30.0f, 0.0f));
  AddImage(*check, palette::kMint, "Circle");
  Picture(check, "Glyph", kMiddle, Vec2(24.0f), Vec2(0.0f), "GlyphCheck");
  check->SetActive(false);
  item->AddComponent<ButtonLanguage>();
  auto* button = item->AddComponent<Button>();
  button->AddOnClick(item, "ClickButton");
  button->colors.pressed = Vec4(0.8f, 0.8f, 0.86f, 1.0f);
  item->AddComponent<LanguageRowMark>()->check = check;
  list->contentList = content;
  list->settingBox = page.mesSetting.Get();
  list->pauseBox = page.mesPauseGame.Get();
  return dialog;
}

// The settings dialog: a title and the language button (its icon, label and the current flag),
// which opens the language list.
GameObject* SettingsDialog(GameObject* dialogs) {
  GameObject* settings = Dialog(dialogs, "MesSetting", Vec2(420.0f, 360.0f), palette::kSky);
  settings->AddComponent<MessageSetting>();
  GameObject* panel = settings->FindChild("Panel");
  Title(panel, "TextTitle", 300.0f, 32)->gameObject()->AddComponent<TranslatedLabel>()->message =
      &localisation::AllLanguages::menuSetting;
  CloseButton(panel, settings);
  Picture(panel, "IconSettings", kMiddle, Vec2(84.0f), Vec2(0.0f, 44.0f), "IconSettings");
  Button* language = ButtonTo(panel, "ButtonLanguage", kBottom, Vec2(340.0f, 76.0f), Vec2(0.0f, 70.0f), nullptr, "",
                              palette::kGrape);
  Picture(language->gameObject(), "Icon", kLeft, Vec2(50.0f), Vec2(38.0f, 2.0f), "IconLanguage");
  Text* label = Caption(language, Vec2(180.0f, 44.0f), Vec2(-6.0f, 2.0f), 26);
  label->gameObject()->AddComponent<TranslatedLabel>()->message = &localisation::AllLanguages::menuLanguage;
  Image* flag = Picture(language->gameObject(), "Flag", kRight, Vec2(54.0f, 38.0f), Vec2(-44.0f, 2.0f), "FlagEN");
  flag->gameObject()->AddComponent<CurrentLanguageFlag>()->flags = FlagSprites();
  return settings;
}

// Opens the language list over the settings dialog, built afresh in the current language.
void OpenLanguageListFrom(Button& button, GameObject* list) {
  button.clickListeners.AddListener([list] {
    Modules::PlayAudioClipFree(Modules::audioButton, false);
    list->SetActive(true);
    if (auto* animator = list->GetComponent<Animator>()) animator->SetTrigger("TriOpen");
    list->GetComponent<MessageListLanguage>()->StartShowMessage();
  });
}

// The dialogs of the page, each hidden until opened.
void BuildDialogs(PageMainGame& page, GameObject& canvas, GameObject* camera) {
  GameObject* dialogs = Fill(&canvas, "Dialogs");

  GameObject* saveMe = Dialog(dialogs, "MesSaveMeBox", Vec2(380.0f, 380.0f), palette::kMint);
  GameObject* savePanel = saveMe->FindChild("Panel");
  auto* offer = saveMe->AddComponent<MessageSaveMe>();
  saveMe->AddComponent<Button>()->AddOnClick(saveMe, "PanelOutsideClick");
  offer->textSaveMe = Title(savePanel, "TextSaveMe", 300.0f, 36);
  AddImage(*Rect(savePanel, "CooldownBack", kMiddle, Vec2(150.0f), Vec2(0.0f, 30.0f)), palette::kPanelDeep, "Circle");
  GameObject* cooldown = Rect(savePanel, "IconCooldown", kMiddle, Vec2(150.0f), Vec2(0.0f, 30.0f));
  Image* ring = AddImage(*cooldown, palette::kMint, "Ring");
  ring->fillMethod = FillMethod::radial360;
  ring->fillOrigin = 2;  // from the top, like a clock
  offer->iconCooldown = ring;
  Picture(savePanel, "IconKey", kMiddle, Vec2(84.0f), Vec2(0.0f, 30.0f), "IconKey");
  Button* revive = ButtonTo(savePanel, "ButtonSaveMe", kBottom, Vec2(220.0f, 70.0f), Vec2(0.0f, 62.0f), saveMe,
                            "ButtonSaveMeClick", palette::kSun);
  Picture(revive->gameObject(), "IconKey", kLeft, Vec2(46.0f), Vec2(44.0f, 2.0f), "IconKey");
  offer->textKey = Caption(revive, Vec2(120.0f, 50.0f), Vec2(24.0f, 2.0f), 34, palette::kInk);
  GameObject* owned = Rect(savePanel, "Owned", kTopRight, Vec2(96.0f, 32.0f), Vec2(-64.0f, -98.0f));
  AddImage(*owned, kDarkPill, "Pill");
  Picture(owned, "IconKey", kLeft, Vec2(28.0f), Vec2(16.0f, 0.0f), "IconKey");
  offer->totalTextKey = Label(savePanel, "TotalTextKey", kTopRight, Vec2(60.0f, 30.0f), Vec2(-48.0f, -98.0f), 18);
  offer->textButUpVideo = Label(savePanel, "TextButUpVideo", kBottom, Vec2(300.0f, 20.0f), Vec2(0.0f, 14.0f), 13,
                                 Vec4(1.0f, 1.0f, 1.0f, 0.45f));  // the share button's caption, shown disabled
  offer->butShareVideo = page.butShareVideo.Get();
  page.mesSaveMeBox = saveMe;

  GameObject* buyKeys = Dialog(dialogs, "MesNotEnoughKey", Vec2(380.0f, 320.0f), palette::kSun);
  buyKeys->AddComponent<MessageBuyKeys>();
  GameObject* buyPanel = buyKeys->FindChild("Panel");
  page.textNeedKeys = Title(buyPanel, "TextNeedKeys", 330.0f, 28);
  Picture(buyPanel, "IconKey", kMiddle, Vec2(64.0f), Vec2(-50.0f, 20.0f), "IconKey");
  page.textTotalKeySave = Label(buyPanel, "TextTotalKeySave", kMiddle, Vec2(120.0f, 50.0f), Vec2(30.0f, 20.0f), 36,
                                palette::kSun);
  AddOutline(*page.textTotalKeySave, 2.0f);
  Button* apply = ButtonTo(buyPanel, "ButtonApply", kBottom, Vec2(160.0f, 64.0f), Vec2(-88.0f, 54.0f), buyKeys,
                           "ButtonApply", palette::kMint);
  Picture(apply->gameObject(), "Glyph", kLeft, Vec2(30.0f), Vec2(26.0f, 2.0f), "GlyphCheck", palette::kInk);
  page.textButApply = Caption(apply, Vec2(110.0f, 50.0f), Vec2(16.0f, 2.0f), 24, palette::kInk);
  Button* cancel = ButtonTo(buyPanel, "ButtonCancel", kBottom, Vec2(160.0f, 64.0f), Vec2(88.0f, 54.0f), buyKeys,
                            "ButtonCancel", palette::kCoral);
  Picture(cancel->gameObject(), "Glyph", kLeft, Vec2(28.0f), Vec2(26.0f, 2.0f), "GlyphClose");
  page.textButCancel = Caption(cancel, Vec2(110.0f, 50.0f), Vec2(16.0f, 2.0f), 24);
  page.mesNotEnoughKey = buyKeys;

  GameObject* gift = Dialog(dialogs, "BonusFirstBox", Vec2(400.0f, 440.0f), palette::kCoral);
  gift->AddComponent<MessageBonusFirst>();
  GameObject* giftPanel = gift->FindChild("Panel");
  page.textTitleBonusFirst = Title(giftPanel, "TextTitle", 330.0f, 34);
  AddImage(*Rect(giftPanel, "Burst", kMiddle, Vec2(220.0f), Vec2(0.0f, 70.0f)), Vec4(1.0f, 0.85f, 0.35f, 0.45f),
           "Burst");
  AddPulse(*Picture(giftPanel, "IconGift", kMiddle, Vec2(110.0f), Vec2(0.0f, 70.0f), "IconGift")->gameObject(), 1.4f,
           0.06f);
  page.textContentBonusFirst = Label(giftPanel, "TextContent", kMiddle, Vec2(340.0f, 110.0f), Vec2(0.0f, -50.0f), 22);
  AddShadow(*page.textContentBonusFirst, Vec2(1.0f, -1.5f));
  Button* take = ButtonTo(giftPanel, "ButtonClose", kBottom, Vec2(220.0f, 66.0f), Vec2(0.0f, 56.0f), gift,
                          "ButtonCloseBox", palette::kSun);
  page.textButtonBonusFirst = Caption(take, Vec2(200.0f, 50.0f), Vec2(0.0f, 2.0f), 26, palette::kInk);
  page.bonusFirstBox = gift;

  GameObject* pause = Dialog(dialogs, "MesPauseGame", Vec2(360.0f, 400.0f), palette::kSky);
  auto* pauseDialog = pause->AddComponent<MessagePauseGame>();
  GameObject* pausePanel = pause->FindChild("Panel");
  Picture(pausePanel, "GlyphPause", kTop, Vec2(40.0f), Vec2(0.0f, -40.0f), "GlyphPause");
  Button* resume = ButtonTo(pausePanel, "ButtonResume", kMiddle, Vec2(230.0f, 80.0f), Vec2(0.0f, 70.0f), pause,
                            "ButtonCloseClick", palette::kMint);
  Label(resume->gameObject(), "Text", kMiddle, Vec2(200.0f, 50.0f), Vec2(0.0f), 30, palette::kInk);
  Picture(resume->gameObject(), "Glyph", kMiddle, Vec2(46.0f), Vec2(0.0f, 3.0f), "GlyphPlay", palette::kInk);
  Button* setting = ButtonTo(pausePanel, "ButtonSetting", kMiddle, Vec2(230.0f, 62.0f), Vec2(0.0f, -18.0f), camera,
                             "ButtonSettingClick");
  Picture(setting->gameObject(), "Icon", kLeft, Vec2(40.0f), Vec2(30.0f, 2.0f), "IconSettings");
  pauseDialog->textSetting = Caption(setting, Vec2(160.0f, 44.0f), Vec2(18.0f, 2.0f), 24);
  Button* home = ButtonTo(pausePanel, "ButtonHome", kMiddle, Vec2(230.0f, 62.0f), Vec2(0.0f, -94.0f), pause,
                          "ButtonHomeClick", palette::kCoral);
  home->AddOnClick(camera, "ResetGame");
  Picture(home->gameObject(), "Icon", kLeft, Vec2(32.0f), Vec2(30.0f, 2.0f), "GlyphBack");
  pauseDialog->textGoHome = Caption(home, Vec2(160.0f, 44.0f), Vec2(18.0f, 2.0f), 24);
  pauseDialog->textButUpVideo = Label(pausePanel, "TextButUpVideo", kBottom, Vec2(300.0f, 20.0f), Vec2(0.0f, 14.0f), 13,
                                      Vec4(1.0f, 1.0f, 1.0f, 0.45f));
  pauseDialog->butShareVideo = page.butShareVideo.Get();
  GameObject* countdown = Fill(dialogs, "MesCountTime");
  AddImage(*countdown, Vec4(0.0f, 0.0f, 0.0f, 0.3f), "Vignette");
  auto* count = countdown->AddComponent<MessageTimeCount>();
  count->textStartIn = Label(countdown, "TextStartIn", kMiddle, Vec2(400.0f, 50.0f), Vec2(0.0f, 130.0f), 34);
  AddOutline(*count->textStartIn, 2.0f);
  countdown->SetActive(false);
  pauseDialog->countTimeResume = countdown;
  pauseDialog->effectCount = CountdownNumberTemplate();
  page.mesPauseGame = pause;
  page.mesCountTime = countdown;

  GameObject* rate = Dialog(dialogs, "RateBox", Vec2(380.0f, 360.0f), palette::kSun);
  auto* rateDialog = rate->AddComponent<MessageRate>();
  GameObject* ratePanel = rate->FindChild("Panel");
  rateDialog->textTitle = Title(ratePanel, "TextTitle", 280.0f, 32);
  GameObject* stars = Rect(ratePanel, "Stars", kTop, Vec2(300.0f, 56.0f), Vec2(0.0f, -110.0f));
  AddImage(*Rect(stars, "Glow", kMiddle, Vec2(340.0f, 110.0f)), Vec4(1.0f, 0.85f, 0.3f, 0.3f), "Glow");
  for (int i = 0; i < 5; ++i) {
    Image* star = Picture(stars, "Star" + std::to_string(i + 1), kMiddle, Vec2(i == 2 ? 60.0f : 50.0f),
                          Vec2(-120.0f + 60.0f * static_cast<float>(i), i == 2 ? 4.0f : 0.0f), "IconStar");
    AddPulse(*star->gameObject(), 1.6f + 0.15f * static_cast<float>(i), 0.08f);
  }
  Picture(stars, "Sparkle", kMiddle, Vec2(28.0f), Vec2(22.0f, 26.0f), "Sparkle");
  rateDialog->textNote = Label(ratePanel, "TextNote", kMiddle, Vec2(330.0f, 90.0f), Vec2(0.0f, -10.0f), 20);
  AddShadow(*rateDialog->textNote, Vec2(1.0f, -1.5f));
  Button* rateNow = ButtonTo(ratePanel, "ButtonRate", kBottom, Vec2(220.0f, 64.0f), Vec2(0.0f, 54.0f), rate,
                             "ButtonRateClick", palette::kSun);
  rateDialog->textButton = Caption(rateNow, Vec2(200.0f, 50.0f), Vec2(0.0f, 2.0f), 24, palette::kInk);
  CloseButton(ratePanel, rate, rate, "ButtonCloseClick");
  page.rateBox = rate;

  page.mesSetting = SettingsDialog(dialogs);

  // Dialogs whose pages come later: present, hidden, and counted by the open-dialog check. Each
  // shows its title and icon already.
  using Tables = localisation::AllLanguages;
  struct Later {
    const char* name;
    PageMainGame::ObjectRef PageMainGame::*ref;
    const localisation::Message Tables::*title;  // none: the page writes it
    const char* icon;
    Vec4 accent;
  };
  const Later later[] = {
      {"GetSkisBox", &PageMainGame::getSkisBox, &Tables::menuGetHoverboard, "IconHoverboard", palette::kMint},
      {"GetKeysBox", &PageMainGame::getKeysBox, &Tables::menuGetKeys, "IconKey", palette::kGrape},
      {"MissionsBox", &PageMainGame::missionsBox, &Tables::menuMissions, "IconMissions", palette::kSky},
      {"ChallengeBox", &PageMainGame::challengeBox, &Tables::menuChallenge, "IconChallenge", palette::kCoral},
      {"ShareFBBox", &PageMainGame::shareFBBox, &Tables::menuShare, "IconShare", palette::kSky},
      {"InviteFBBox", &PageMainGame::inviteFBBox, &Tables::menuInvite, "IconInvite", palette::kMint},
      {"NetworkBox", &PageMainGame::networkBox, &Tables::menuOnline, "IconOnline", palette::kSky},
      {"RoomBox", &PageMainGame::roomBox, &Tables::menuOnline, "IconOnline", palette::kSky},
      {"FindOpponentsBox", &PageMainGame::findOpponentsBox, nullptr, "IconOnline", palette::kGrape},
      {"ResultOnlineBox", &PageMainGame::resultOnlineBox, nullptr, "IconTrophy", palette::kSun}};
  for (const Later& entry : later) {
    GameObject* dialog = Dialog(dialogs, entry.name, Vec2(400.0f, 520.0f), entry.accent);
    GameObject* panel = dialog->FindChild("Panel");
    if (entry.title != nullptr)
      Title(panel, "TextTitle", 300.0f, 30)->gameObject()->AddComponent<TranslatedLabel>()->message = entry.title;
    AddImage(*Rect(panel, "Burst", kTop, Vec2(200.0f), Vec2(0.0f, -170.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.18f), "Burst");
    Picture(panel, "Icon", kTop, Vec2(110.0f), Vec2(0.0f, -170.0f), entry.icon);
    CloseButton(panel, dialog);
    page.*entry.ref = dialog;
  }
  page.listLanguageBox = LanguageListDialog(page, dialogs);
  OpenLanguageListFrom(*page.mesSetting->FindDescendant("ButtonLanguage")->GetComponent<Button>(),
                       page.listLanguageBox.Get());
  page.textFindOpponents = Title(page.findOpponentsBox->FindChild("Panel"), "TextFindOpponents", 300.0f, 28);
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
  page.panelFakeCity = BuildBackdrop(camera);
  page.parSpeedFly = Particles(&camera, "ParSpeedFly", 60.0f, 0.4f);
  page.parReborn = Particles(&camera, "ParReborn", 0.0f, 1.0f);
  page.parSkisCollider = Particles(&camera, "ParSkisCollider", 0.0f, 0.8f);
  page.parReborn->GetComponent<ParticleSystem>()->burstCount = 40;
  page.parSkisCollider->GetComponent<ParticleSystem>()->burstCount = 30;
  return page;
}

}  // namespace content
