// The main page's scene: the menu and in-run layers, the page containers and the templates the
// page instantiates, laid out on the 480 x 800 reference canvas (the dialogs: MainPageDialogs.cpp). The look: atlas sprites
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
#include "content/MainPageParts.h"
#include "content/MissionContent.h"
#include "content/ResultPages.h"
#include "content/RivalPassedEffect.h"
#include "content/SceneWidgets.h"
#include "content/SocialScenes.h"
#include "content/ShopPageScene.h"
#include "content/HeroPageScene.h"
#include "content/SpriteAtlas.h"
#include "session/ModulesFeedback.h"
#include "state/EffectPool.h"
#include "state/Modules.h"
#include "world/cosmetic/Gradient.h"
#include "ui/localisation/LocalisedText.h"
#include "ui/frontend/RunHud.h"
#include "ui/frontend/TutorialGuide.h"
#include "ui/frontend/PageMainGame.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/EventTrigger.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/Physics2D.h"
#include "platform/RectTransform.h"
#include "ui/progression/ButtonItemBuy.h"
#include "ui/progression/ButtonStatus.h"
#include "world/track/TerrainController.h"

namespace content {

using namespace platform;
using namespace widgets;
using namespace main_page;

namespace {

// The owned coins in a menu counter, written again only when the total changes.
class CoinTotal : public ComponentT<CoinTotal> {
 public:
  // Set by BuildMenuLayer right after the component is added; while it is empty, Update leaves
  // shown_ alone, so the total is still written on a later frame.
  Ref<Text> label{"label"};

  // Compares one integer per frame and touches the text only when Modules::totalCoin differs from
  // the number last written, so whatever changes the total does not have to notify this label.
  void Update() override {
    if (shown_ == Modules::totalCoin || !label) return;
    shown_ = Modules::totalCoin;
    // The longest 32-bit int, -2147483648, takes 11 characters, so 16 are enough and to_chars
    // cannot run out of room. It writes no terminating zero, so the text's length comes from the
    // returned end pointer.
    std::array<char, 16> digits{};
    const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), shown_).ptr;
    label->SetText(std::string_view(digits.data(), static_cast<std::size_t>(end - digits.data())));
  }
  const char* TypeName() const override { return "CoinTotal"; }

 private:
  // The number last written. It starts at -1 so that a total of 0 also counts as a change and is
  // shown on the first Update.
  int shown_ = -1;
};

// The tutorial arrow turns by its rotation, which UI drawing does not apply: it shows the arrow
// glyph pointing the way its rotation names instead (0 left, 90 down, 180 right, 270 up).
class GuideArrowSprite : public ComponentT<GuideArrowSprite> {
 public:
  // Indexed by the rotation in quarter turns, so the order is fixed: 0 degrees picks entry 0, 90
  // entry 1, 180 entry 2 and 270 entry 3. GameGuidePanel fills it in the same order.
  std::array<SpriteRef, 4> arrows;  // left, down, right, up

  // Reads the object's own z rotation each frame, rounds it to the nearest quarter turn and swaps
  // the sprite to match. Code that turns the arrow only has to set the rotation; without an Image
  // on the same object nothing happens.
  void LateUpdate() override {
    auto* image = gameObject()->GetComponent<Image>();
    if (image == nullptr) return;
    float z = std::fmod(transform().eulerAngles().z, 360.0f);
    // std::fmod keeps the sign of its first argument, so a rotation of -90 arrives here as -90 and
    // becomes 270, the up arrow. Without this step the index below could be negative.
    if (z < 0.0f) z += 360.0f;
    // Angles just under a full turn round up to 4: 350 / 90 is about 3.9, which lround makes 4,
    // and the remainder brings it back to 0, left. Without the remainder the index would run past
    // the array's end.
    const int quarter = static_cast<int>(std::lround(z / 90.0f)) % 4;
    // An arrow with no sprite leaves the image as it is, and a sprite already shown is not
    // assigned again.
    if (arrows[static_cast<std::size_t>(quarter)] && image->sprite != arrows[static_cast<std::size_t>(quarter)])
      image->sprite = arrows[static_cast<std::size_t>(quarter)];
  }
  const char* TypeName() const override { return "GuideArrowSprite"; }
};

// Opens by growing to its `rest` scale and closes by shrinking away.
Animator* AddPanelAnimator(GameObject& object, Vec3 rest = Vec3(1.0f)) {
  object.transform().localScale = rest;
  auto* animator = object.AddComponent<Animator>();
  animator->AddState("Idle", std::make_shared<AnimationClip>("Idle", 1.0f, WrapMode::loop));
  auto open = std::make_shared<AnimationClip>("Open", 0.2f, WrapMode::clampForever);
  open->AddCurve("", CurveProperty::localScale,
                 {Keyframe(0.0f, Vec3(0.2f * rest.x, 0.2f * rest.y, 1.0f)), Keyframe(0.2f, rest)},
                 Interpolation::smooth);
  auto close = std::make_shared<AnimationClip>("Close", 0.3f, WrapMode::clampForever);
  close->AddCurve("", CurveProperty::localScale, {Keyframe(0.0f, rest), Keyframe(0.3f, Vec3(0.0f, 0.0f, 1.0f))});
  animator->AddState("Open", open);
  animator->AddState("Close", close);
  animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
  return animator;
}

// A counter with its icon: the label and, beside it, the parent of its gain effects.
struct Counter {
  Text* total = nullptr;
  // The text that is rewritten when the amount changes. MenuCounter points it at the same element
  // as total, so the page's textTotalKeys and textKey are one label, as are textTotalSkis and
  // textSkis.
  Text* refreshed = nullptr;
  // An empty 10 x 10 element that serves only as a parent, placed a little below the number so
  // that what is added there does not start on top of it.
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
  // The root only carries the position, and the clip moves its child. An instance can therefore be
  // placed anywhere without the animation overwriting where it was put.
  GameObject* effect = GameObject::CreateTemplate("PanelEffectAddPoint");
  effect->AddComponent<RectTransform>()->Place(kMiddle, Vec2(120.0f, 40.0f));
  Text* text = AddLabel(*Rect(effect, "TextXPoint", kMiddle, Vec2(120.0f, 40.0f)), 28, palette::kSun);
  text->SetText("+0");
  AddOutline(*text, 1.5f);
  auto* animator = effect->AddComponent<Animator>();
  auto rise = std::make_shared<AnimationClip>("Rise", 0.5f, WrapMode::clampForever);
  // The path is the child's name, so renaming TextXPoint above means changing both curves too. The
  // text climbs 40 units while its alpha drops to 0 over the same half second, and clampForever
  // keeps it invisible afterwards; the clip does not remove the object.
  rise->AddCurve("TextXPoint", CurveProperty::localPosition,
                 {Keyframe(0.0f, Vec3(0.0f)), Keyframe(0.5f, Vec3(0.0f, 40.0f, 0.0f))});
  rise->AddCurve("TextXPoint", CurveProperty::alpha, {Keyframe(0.0f, 1.0f), Keyframe(0.5f, 0.0f)});
  animator->AddState("Rise", rise);
  return effect;
}

// The power-up panels' columns stand 740 container units apart: the container is narrowed to
// fit both on the canvas, and the panels widened back by as much, so that they keep their shape.
constexpr float kPanelColumnsScale = 0.42f;

// A power-up time panel template of one column: icon, number, and the bar that empties.
GameObject* PowerUpPanelTemplate(const char* name) {
  GameObject* panel = GameObject::CreateTemplate(name);
  panel->AddComponent<RectTransform>()->Place(kMiddle, Vec2(150.0f, 46.0f));
  AddImage(*panel, kDarkPill, "Pill");
  auto* body = panel->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->fixedRotation = true;
  panel->AddComponent<BoxCollider2D>()->size = Vec2(150.0f, 46.0f);
  AddPanelAnimator(*panel, Vec3(1.0f / kPanelColumnsScale, 1.0f, 1.0f));
  AddImage(*Rect(panel, "IconBack", kLeft, Vec2(44.0f), Vec2(23.0f, 0.0f)), palette::kSky, "Circle");
  AddImage(*Rect(panel, "Icon", kLeft, Vec2(36.0f), Vec2(23.0f, 0.0f)), palette::kPaper)->preserveAspect = true;
  Text* number = Label(panel, "Number", kRight, Vec2(30.0f, 30.0f), Vec2(-18.0f, 0.0f), 18);
  AddShadow(*number, Vec2(1.0f, -2.0f));
  GameObject* track = Rect(panel, "Track", kMiddle, Vec2(76.0f, 14.0f), Vec2(8.0f, 0.0f));
  AddImage(*track, Vec4(0.0f, 0.0f, 0.0f, 0.45f), "BarBack");
  AddFillBar(*Rect(panel, "RunTime", kMiddle, Vec2(76.0f, 14.0f), Vec2(8.0f, 0.0f)), palette::kMint);
  return panel;
}

// A column of power-up panels at `x` of the container: its floor, just under the bottom row
// (at the container's middle), stops the panels that drop down it.
void PowerUpColumn(GameObject* container, const char* name, float x) {
  const float width = 150.0f / kPanelColumnsScale;
  GameObject* floor = Rect(container, name, kMiddle, Vec2(width, 10.0f), Vec2(x, -29.0f));
  floor->AddComponent<Rigidbody2D>()->bodyType = BodyType2D::staticBody;
  floor->AddComponent<BoxCollider2D>()->size = Vec2(width, 10.0f);
}

// The in-run item button template: icon, stock badge, the head start's lock, a fall-off body.
GameObject* ItemButtonTemplate() {
  GameObject* button = GameObject::CreateTemplate("PanelShowBuyItems");
  button->AddComponent<RectTransform>()->Place(kBottomRight, Vec2(96.0f, 96.0f), Vec2(-64.0f, 170.0f));
  AddImage(*button, palette::kSun, "ButtonRound")->raycastTarget = true;
  button->AddComponent<ButtonItemBuy>();
  auto* press = button->AddComponent<Button>();
  // The click is sent by method name to the button object itself, where ButtonItemBuy was added
  // above, and not to the camera's page as with most buttons of this scene.
  press->AddOnClick(button, "ClickButton");
  press->colors.pressed = Vec4(0.8f, 0.8f, 0.86f, 1.0f);
  // Unlike the power-up panels, this body gets no collider here, so nothing in the template stops
  // it when it is made to move. Gravity is off, so it stays in its corner until then.
  auto* body = button->AddComponent<Rigidbody2D>();
  body->gravityScale = 0.0f;
  body->fixedRotation = true;
  AddPanelAnimator(*button);
  AddImage(*Rect(button, "Shine", kTop, Vec2(80.0f, 28.0f), Vec2(0.0f, -20.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.25f), "Pill");
  AddImage(*Rect(button, "Icon", kMiddle, Vec2(64.0f)), palette::kPaper)->preserveAspect = true;
  AddImage(*Rect(button, "Badge", kBottomRight, Vec2(36.0f), Vec2(-12.0f, 12.0f)), palette::kCoral, "Circle");
  // Sits at the badge's offset and width so that the stock number is centred on the circle; it is
  // added after the badge, which puts it in front.
  Text* number = Label(button, "Number", kBottomRight, Vec2(36.0f, 28.0f), Vec2(-12.0f, 12.0f), 20, palette::kPaper);
  AddShadow(*number, Vec2(1.0f, -1.5f));
  // Added last so that the shade covers the icon and the badge. It is hidden in two separate ways:
  // the shade's Image is disabled while the IconLock object stays active, and the Padlock child is
  // inactive. Showing the lock takes both, enabling the Image and activating Padlock.
  GameObject* lock = Rect(button, "IconLock", kMiddle, Vec2(96.0f));
  AddImage(*lock, palette::kShade, "ButtonRound")->SetEnabled(false);
  Picture(lock, "Padlock", kMiddle, Vec2(44.0f), Vec2(0.0f), "GlyphLock");
  lock->FindChild("Padlock")->SetActive(false);
  return button;
}

// The two-line bonus-road banner: a burst and a glow, then the lines, outlined, with their
// gradients.
GameObject* BonusRoadBanner(GameObject* parent) {
  // Code finds the lines by position (the glow first, then the lines): the burst lives under the
  // glow.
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
    AddOutline(*line, 3.0f);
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
  // Plays through three states. Rise fades in over 0.5 s and passes on to Show, which loops for as
  // long as the bonus road lasts; TriClose then fades it out from whichever state it is in.
  GameObject* effect = Fill(parent, "BGEffectBonus");
  // The alpha starts at 0, the value of the first key of the rise, so the wash does not flash at
  // full strength before the animator has run.
  AddImage(*effect, Vec4(1.0f, 0.62f, 0.22f, 0.0f), "Vignette");
  AddImage(*Rect(effect, "Rays", kMiddle, Vec2(900.0f), Vec2(0.0f, 120.0f)), Vec4(1.0f, 0.9f, 0.5f, 0.35f), "Burst");
  AddImage(*Rect(effect, "Glow", kMiddle, Vec2(520.0f), Vec2(0.0f, 120.0f)), Vec4(1.0f, 0.9f, 0.6f, 0.3f), "Glow");
  auto* animator = effect->AddComponent<Animator>();
  auto rise = std::make_shared<AnimationClip>("BGEffectBonusRoadRise", 0.5f, WrapMode::clampForever);
  rise->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 0.0f), Keyframe(0.5f, 1.0f)});
  auto show = std::make_shared<AnimationClip>("BGEffectBonusRoadShow", 1.0f, WrapMode::loop);
  // Both keys are 1: the clip exists to hold the full alpha while it loops, with no change to see.
  show->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 1.0f), Keyframe(1.0f, 1.0f)});
  auto close = std::make_shared<AnimationClip>("BGEffectBonusRoadClose", 0.6f, WrapMode::clampForever);
  close->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 1.0f), Keyframe(0.6f, 0.0f)});
  // Deactivates the effect once the fade is over. Whoever shows the effect again must first make
  // it active.
  close->AddCurve("", CurveProperty::active, {Keyframe(0.0f, 1.0f), Keyframe(0.6f, 0.0f)});
  animator->AddState("BGEffectBonusRoadRise", rise);
  animator->AddState("BGEffectBonusRoadShow", show);
  animator->AddState("BGEffectBonusRoadClose", close);
  // Has no trigger; it is taken on the exit time of 1.0, the full length of the rise, so no code
  // has to start Show.
  animator->AddTransition({"BGEffectBonusRoadRise", "BGEffectBonusRoadShow", "", true, 1.0f});
  animator->AddTransition({Animator::kAnyState, "BGEffectBonusRoadClose", "TriClose"});
  effect->SetActive(false);
  return effect;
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
  Picture(button->gameObject(), "Icon", kTop, Vec2(44.0f), Vec2(0.0f, -28.0f), icon);
  // Room for two lines: a long word too wide for one readable line breaks at its soft hyphen.
  Text* label = Label(button->gameObject(), "Text", kBottom, Vec2(72.0f, 28.0f), Vec2(0.0f, 18.0f), 14);
  label->minSize = 10;
  AddOutline(*label, 1.5f);  // white on the bright faces needs its dark ring to read
  return label;
}

// A round social-network button with its disabled look: the face and the glyph grey out.
GameObject* SocialButton(Button* button, Vec4 colour) {
  GameObject* object = button->gameObject();
  auto* status = object->AddComponent<ButtonStatus>();
  status->myBackground = object->GetComponent<Image>();
  if (GameObject* glyph = object->FindChild("Glyph")) status->myIcon = glyph->GetComponent<Image>();
  status->enableColorBackground = colour;
  status->disableColorBackground = Vec4(0.5f, 0.55f, 0.65f, 0.8f);
  status->disableColorText = Vec4(0.8f, 0.82f, 0.88f, 0.8f);
  return object;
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
  // The plus buttons sit inside the right end of their pills; the numbers move over for them.
  for (Counter* counter : {&keys, &skis}) {
    auto* number = counter->total->gameObject()->GetComponent<RectTransform>();
    number->sizeDelta.x = 66.0f;
    number->anchoredPosition.x = -4.0f;
  }
  RoundButton(skis.total->gameObject()->parent(), "ButtonGetSkis", kRight, 36.0f, Vec2(-24.0f, 0.0f), camera,
              "ButtonSkisMenuClick", "GlyphPlus", palette::kMint);
  RoundButton(keys.total->gameObject()->parent(), "ButtonGetKeys", kRight, 36.0f, Vec2(-24.0f, 0.0f), camera,
              "ButtonKeyMenuClick", "GlyphPlus", palette::kMint);
  RoundButton(menu, "ButtonSetting", kTopLeft, 60.0f, Vec2(40.0f, -40.0f), camera, "ButtonSettingClick",
              "IconSettings", palette::kSky);
  RoundButton(menu, "ButtonRate", kTopLeft, 60.0f, Vec2(108.0f, -40.0f), camera, "ButtonRateClick", "IconStar",
              palette::kSun);
  page.butShareFacebook = SocialButton(RoundButton(menu, "ButtonShareFacebook", kTopLeft, 60.0f, Vec2(176.0f, -40.0f),
                                                   camera, "ButtonShareFacebook", "IconShare", palette::kSky),
                                       palette::kSky);
  page.butInviteFacebook = SocialButton(RoundButton(menu, "ButtonInviteFacebook", kTopLeft, 60.0f,
                                                    Vec2(244.0f, -40.0f), camera, "ButtonInviteFacebook",
                                                    "IconInvite", palette::kMint),
                                        palette::kMint);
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
      {"ButtonHero", "ButtonHeroClick", &PageMainGame::textButHero, "IconHero", palette::kGrape},
      {"ButtonShop", "ButtonShopClick", &PageMainGame::textButShop, "IconShop", palette::kMint},
      {"ButtonOnline", "ButtonOnlineClick", &PageMainGame::textButOnline, "IconOnline", palette::kSky}};
  for (int i = 0; i < 6; ++i) {
    const Entry& entry = bottom[i];
    (page.*entry.label) =
        PageButton(menu, entry.name, entry.method, camera, -195.0f + 78.0f * static_cast<float>(i), entry.colour,
                   entry.icon);
  }
  GameObject* freeBack = Rect(menu, "NoteGetFreeBack", kTopRight, Vec2(210.0f, 28.0f), Vec2(-110.0f, -182.0f));
  AddImage(*freeBack, Vec4(0.06f, 0.08f, 0.2f, 0.8f), "Pill");  // dark enough for the gold text over any scene
  Picture(freeBack, "IconGift", kLeft, Vec2(30.0f), Vec2(4.0f, 2.0f), "IconGift");
  Text* free = Label(menu, "TextNoteGetFree", kTopRight, Vec2(176.0f, 24.0f), Vec2(-96.0f, -182.0f), 14,
                     palette::kSun);
  AddShadow(*free, Vec2(1.0f, -1.5f));
  page.textNoteGetFree = free;
  // The video-sharing button, which the page keeps hidden: placed on the canvas all the same.
  GameObject* share = Rect(menu, "ButShareVideo", kTopLeft, Vec2(160.0f, 36.0f), Vec2(96.0f, -100.0f));
  AddImage(*share, palette::kClear);
  page.textButUpVideo = Label(share, "TextButUpVideo", kMiddle, Vec2(150.0f, 30.0f), Vec2(0.0f), 14);
  share->AddComponent<Button>();
  auto* status = share->AddComponent<ButtonStatus>();
  status->myBackground = share->GetComponent<Image>();
  page.butShareVideo = share;
}

// The reward panel: a burst and a glow, then the reward's icon, its amount ("x500") and title.
GameObject* RewardPanel(GameObject* parent) {
  // Code finds the parts by position (glow, reward; icon, amount, title): the burst lives under
  // the glow.
  GameObject* panel = Rect(parent, "PanelBonus", kMiddle, Vec2(320.0f, 140.0f), Vec2(0.0f, 120.0f));
  GameObject* glow = Rect(panel, "Glow", kMiddle, Vec2(320.0f, 140.0f));
  AddImage(*glow, Vec4(1.0f, 0.85f, 0.3f, 0.45f), "Glow");
  AddImage(*Rect(glow, "Burst", kMiddle, Vec2(260.0f)), Vec4(1.0f, 0.85f, 0.3f, 0.5f), "Burst");
  GameObject* holder = Rect(panel, "Reward", kMiddle, Vec2(300.0f, 120.0f));
  AddImage(*Rect(holder, "Icon", kLeft, Vec2(72.0f), Vec2(50.0f, 0.0f)), palette::kPaper)->preserveAspect = true;
  Text* amount = Label(holder, "Amount", kMiddle, Vec2(140.0f, 60.0f), Vec2(40.0f, -10.0f), 40, palette::kSun);
  AddOutline(*amount, 2.0f);
  Text* title = Label(holder, "Title", kTop, Vec2(280.0f, 34.0f), Vec2(0.0f, -10.0f), 22);
  AddOutline(*title, 1.5f);
  AddPanelAnimator(*panel);
  panel->SetActive(false);
  return panel;
}

// The tutorial overlay: the prompt, the arrow of the swipe to make, a hand, the item's icon.
GameObject* GameGuidePanel(GameObject* play) {
  GameObject* guide = Rect(play, "PanelGameGuide", kMiddle, Vec2(440.0f, 200.0f), Vec2(0.0f, 80.0f));
  AddImage(*Rect(guide, "Back", kTop, Vec2(420.0f, 64.0f), Vec2(0.0f, -30.0f)), Vec4(0.06f, 0.08f, 0.2f, 0.55f),
           "Pill");
  Text* text = Label(guide, "TextGuide", kTop, Vec2(400.0f, 60.0f), Vec2(0.0f, -30.0f), 32);
  text->minSize = 12;  // two lines of Arabic, with its tall line height, still fit the pill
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
  guide->AddComponent<TutorialGuide>();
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
  Modules::textScorePlay = Label(scoreBox, "TextScorePlay", kTop, Vec2(200.0f, 48.0f), Vec2(0.0f, -24.0f), 40);
  Modules::textScorePlay->alignment = UiAnchor::middleRight;
  Modules::textScorePlay->SetText("0000000");  // until the run scores (the tutorial does not)
  AddOutline(*Modules::textScorePlay, 2.5f);
  Modules::textCoinPlay = Label(scoreBox, "TextCoinPlay", kBottomRight, Vec2(96.0f, 34.0f), Vec2(-56.0f, 19.0f), 26,
                            palette::kSun);
  Modules::textCoinPlay->alignment = UiAnchor::middleRight;
  AddOutline(*Modules::textCoinPlay, 1.5f);
  // The multiplier badge sits beside the coins, clear of the next-target display.
  GameObject* badge = Rect(play, "XPointBadge", kTopRight, Vec2(54.0f), Vec2(-180.0f, -106.0f));
  AddImage(*badge, palette::kMint, "Circle");
  AddImage(*Rect(badge, "Ring", kMiddle, Vec2(54.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.7f), "Ring");
  Modules::textXPointPlay = Label(play, "TextXPointPlay", kTopRight, Vec2(46.0f, 34.0f), Vec2(-180.0f, -106.0f), 24,
                              palette::kPaper);
  AddOutline(*Modules::textXPointPlay, 1.5f);
  play->AddComponent<RunHud>();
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
  Modules::textHighScore = Label(target, "TextPointsToTarget", kBottom, Vec2(104.0f, 28.0f), Vec2(26.0f, 17.0f), 20,
                             palette::kSun);
  AddShadow(*Modules::textHighScore, Vec2(1.0f, -1.5f));
  target->SetActive(false);
  Modules::panelHighScoreNow = target;
  if (auto* terrain = camera ? camera->GetComponent<TerrainController>() : nullptr)
    BuildRivalPassedEffect(*play, *terrain);

  // Both columns on the canvas: the left one at the left edge, the right one at the right edge.
  // The floors live beside the panels' container, which a reset empties. The bottom row stands
  // clear of the item buttons.
  GameObject* floors = Rect(play, "PowerUpFloors", kBottomLeft, Vec2(320.0f, 300.0f), Vec2(290.0f, 250.0f));
  floors->transform().localScale = Vec3(kPanelColumnsScale, 1.0f, 1.0f);
  PowerUpColumn(floors, "FloorLeft", -490.0f);  // where the panels of each column are made
  PowerUpColumn(floors, "FloorRight", 250.0f);
  GameObject* items = Rect(play, "ContainMesItems", kBottomLeft, Vec2(320.0f, 300.0f), Vec2(290.0f, 250.0f));
  items->transform().localScale = Vec3(kPanelColumnsScale, 1.0f, 1.0f);
  Modules::containMesItems = items;
  Modules::containButtonBuy = Fill(play, "ContainButtonBuy");
  Modules::containEffectAddPoint = Rect(play, "ContainEffectAddPoint", kTopRight, Vec2(10.0f), Vec2(-108.0f, -120.0f));

  Modules::panelMissions = BuildMissionPanel(*play, -170.0f);
  Modules::panelChallenge = BuildChallengePanel(*play, -232.0f);
  Modules::panelGameGuide = GameGuidePanel(play);

  GameObject* crack = Fill(play, "PanelCrackGlass");
  AddImage(*crack, Vec4(1.0f, 1.0f, 1.0f, 0.85f), "CrackedGlass");
  crack->SetActive(false);
  Modules::panelCrackGlass = crack;
  Modules::panelBGEffectBonus = BonusRoadBackground(play);
  Modules::panelBonus = RewardPanel(play);
  Modules::panelTextEffectBonus = BonusRoadBanner(play);
  for (auto [name, ref] : {std::pair{"PanelViewEnemy", &Modules::panelViewEnemy},
                           std::pair{"PanelTextEffectWinLose", &Modules::panelTextEffectWinLose},
                           std::pair{"ParentResultOnline", &Modules::parentResultOnline}}) {
    GameObject* panel = Rect(play, name, kMiddle, Vec2(300.0f, 120.0f));
    panel->SetActive(false);
    *ref = panel;
  }
}

// The other pages' containers: shown instead of the main page by its buttons and the run's end.
void BuildPageContainers(GameObject& canvas) {
  for (auto [name, ref] : {std::pair{"ContainHeroConstruct", &Modules::containHeroConstruct},
                           std::pair{"ContainAchievement", &Modules::containAchievement},
                           std::pair{"ContainShopItem", &Modules::containShopItem},
                           std::pair{"ContainHighScore", &Modules::containHighScore},
                           std::pair{"ContainOpenBox", &Modules::containOpenBox}}) {
    GameObject* container = Fill(&canvas, name);
    container->SetActive(false);
    *ref = container;
  }
  // Each page's own camera carries its page component, as on the main page.
  BuildResultPages();
  BuildSocialNetwork();
  BuildShopPage(*Modules::containShopItem);
  BuildHeroPage(*Modules::containHeroConstruct);
}

GameObject* Particles(GameObject* parent, const char* name, float rate, float lifetime) {
  GameObject* object = GameObject::Create(name, parent);
  auto* particles = object->AddComponent<ParticleSystem>();
  // Keeps the effect still until it is started from code.
  particles->playOnAwake = false;
  particles->emissionRate = rate;
  particles->startLifetime = lifetime;
  // The steady number alive is rate times lifetime, with 16 to spare: for ParSpeedFly 60 x 0.4 =
  // 24, plus 16 gives 40.
  particles->maxParticles = static_cast<int>(rate * lifetime) + 16;
  return object;
}

// The page's translated labels, each kept in the current language by its LocalisedText; the
// numbers and prompts the game writes follow the language's font only.
void LocalisePageLabels(PageMainGame& page) {
  using localisation::AllLanguages;
  using localisation::FontList;
  const struct {
    const PageMainGame::TextRef& label;
    const localisation::Message AllLanguages::*message;
    FontList fonts;
  } labels[] = {
      {page.textTapToPlay, &AllLanguages::menuTapToPlay, FontList::titles},
      {page.textButMission, &AllLanguages::menuMissions, FontList::titles},
      {page.textButChallenge, &AllLanguages::menuChallenge, FontList::titles},
      {page.textButUpVideo, &AllLanguages::menuUpVideo, FontList::titles},
      {page.textButTopRun, &AllLanguages::menuTopRun, FontList::titles},
      {page.textButHero, &AllLanguages::menuHero, FontList::titles},
      {page.textButShop, &AllLanguages::menuShop, FontList::titles},
      {page.textButOnline, &AllLanguages::menuOnline, FontList::titles},
      {page.textButApply, &AllLanguages::menuApply, FontList::titles},
      {page.textButCancel, &AllLanguages::menuCancel, FontList::titles},
      {page.textFindOpponents, &AllLanguages::menuFindOpponents, FontList::titles},
      {page.textTitleBonusFirst, &AllLanguages::playBonusTitle, FontList::titles},
      {page.textContentBonusFirst, &AllLanguages::playBonusContent, FontList::running},
      {page.textButtonBonusFirst, &AllLanguages::playBonusButton, FontList::titles},
      {page.textNoteGetFree, &AllLanguages::menuGetFree, FontList::running},
      {page.textNeedKeys, nullptr, FontList::titles},
  };
  for (const auto& entry : labels)
    if (Text* label = entry.label.Get()) localisation::Localise(*label, entry.message, entry.fonts);
  if (GameObject* text = Modules::panelGameGuide->FindDescendant("TextGuide"))
    if (auto* label = text->GetComponent<Text>()) localisation::Localise(*label, nullptr);
}

}  // namespace

PageMainGame& BuildMainPage(GameObject& camera, GameObject& canvas) {
  auto& page = *camera.AddComponent<PageMainGame>();
  GameObject& main = *canvas.FindChild("ContainMainGame");
  Modules::containMainGame = &main;
  BuildMenuLayer(page, main, &camera);
  BuildPlayLayer(page, main, &camera);
  BuildDialogs(page, canvas, &camera);
  BuildPageContainers(canvas);
  LocalisePageLabels(page);
  Modules::panelShowEatItemsLeft = PowerUpPanelTemplate("PanelShowEatItemsLeft");
  Modules::panelShowEatItemsRight = PowerUpPanelTemplate("PanelShowEatItemsRight");
  Modules::FillPanelPools();
  Modules::panelEffectAddPoint = AddPointTemplate();
  effects::FillPool(*Modules::panelEffectAddPoint, 4, Modules::containEffectAddPoint.Get());  // shown for 0.3 s each
  page.panelShowBuyItems = ItemButtonTemplate();
  Modules::panelFakeCity = BuildBackdrop(camera);
  Modules::parSpeedFly = Particles(&camera, "ParSpeedFly", 60.0f, 0.4f);
  Modules::parReborn = Particles(&camera, "ParReborn", 0.0f, 1.0f);
  Modules::parSkisCollider = Particles(&camera, "ParSkisCollider", 0.0f, 0.8f);
  Modules::parReborn->GetComponent<ParticleSystem>()->burstCount = 40;
  Modules::parSkisCollider->GetComponent<ParticleSystem>()->burstCount = 30;
  return page;
}

}  // namespace content
