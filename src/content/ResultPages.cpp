// The new-best, mystery-box and results pages.
#include "content/ResultPages.h"

#include <array>
#include <memory>
#include <string>

#include "content/MainPageParts.h"
#include "content/SceneWidgets.h"
#include "state/Modules.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/LayoutElement.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/ParticleSystem.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "platform/VerticalLayoutGroup.h"
#include "ui/localisation/TextLoading.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/PageHighScore.h"
#include "ui/progression/PageOpenMysteryBox.h"
#include "world/cosmetic/Effects.h"
#include "world/track/ItemBonusInformation.h"

namespace content {
namespace {

using namespace content::widgets;
using namespace content::main_page;
using platform::AnimationClip;
using platform::Animator;
using platform::Button;
using platform::CurveProperty;
using platform::GameObject;
using platform::Image;
using platform::Keyframe;
using platform::Mesh;
using platform::MeshRenderer;
using platform::RectTransform;
using platform::Text;
using platform::UiAnchor;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;
namespace primitives = platform::MeshPrimitives;

constexpr Vec4 kBackdrop{0.08f, 0.10f, 0.24f, 1.0f};

// The page's camera: the child "MainCamera" of its container, at `offset` from the stage looking
// along +z, drawing a plain deep-blue backdrop without fog.
GameObject* PageCamera(GameObject& container, Vec3 offset, float pitch) {
  // The page's own component is added to this object later, so it is also the target of the page's
  // buttons.
  GameObject* camera = GameObject::Create("MainCamera", &container);
  auto* view = camera->AddComponent<platform::Camera>();
  view->clearColour = kBackdrop;
  view->fog = false;
  // The cameras here stand 6 to 7.5 units in front of the stage, so a far plane at 60 takes in the
  // props with plenty to spare.
  view->farClip = 60.0f;
  camera->transform().SetPosition(kPageStage + offset);
  camera->transform().SetEulerAngles(Vec3(pitch, 0.0f, 0.0f));
  return camera;
}

// A mesh part of a 3-D prop.
GameObject* Part(GameObject* parent, const char* name, Mesh mesh, Vec3 position, Vec3 scale, bool unlit = false) {
  GameObject* part = GameObject::Create(name, parent);
  part->transform().localPosition = position;
  part->transform().localScale = scale;
  auto* renderer = part->AddComponent<MeshRenderer>();
  // The mesh comes in by value and is moved into its own shared pointer, so no two parts share
  // geometry and changing one leaves the others alone.
  renderer->mesh = std::make_shared<Mesh>(std::move(mesh));
  renderer->unlit = unlit;
  renderer->bends = false;
  return part;
}

// A stage floor: a soft round light under the character or the box.
void StageFloor(GameObject* parent, Vec3 position, float size) {
  // The stage point goes in as a local position, so the floor lies under the character as long as
  // the container stands at the origin without turn or scale.
  GameObject* floor = Part(parent, "Floor", primitives::Disc(Vec4(0.35f, 0.55f, 1.0f, 1.0f), 32),
                           kPageStage + position, Vec3(size, 1.0f, size), true);
  // The blue is already in the mesh's colour, so the tint stays white and just lowers the alpha to
  // 0.35.
  floor->GetComponent<MeshRenderer>()->tint = Vec4(1.0f, 1.0f, 1.0f, 0.35f);
}

// The counters of the top right (coins, then keys): the labels.
std::pair<Text*, Text*> Counters(GameObject* page) {
  std::array<Text*, 2> totals{};
  const std::array<const char*, 2> icons{"IconCoin", "IconKey"};
  // Slot 0 is the coins and slot 1 the keys, and the callers unpack the pair in that order. The
  // boxes sit at -34 and -86; with a height of 44 that leaves 8 between them.
  for (std::size_t i = 0; i < 2; ++i) {
    GameObject* box = Rect(page, i == 0 ? "Coin" : "Key", kTopRight, Vec2(150.0f, 44.0f),
                           Vec2(-84.0f, -34.0f - 52.0f * static_cast<float>(i)));
    AddImage(*box, kDarkPill, "Pill");
    Picture(box, "Icon", kLeft, Vec2(46.0f), Vec2(10.0f, 0.0f), icons[i]);
    totals[i] = Label(box, "TextTotal", kMiddle, Vec2(80.0f, 36.0f), Vec2(6.0f, 0.0f), 26);
    AddShadow(*totals[i]);
  }
  return {totals[0], totals[1]};
}

// A count-up label: the number grows over a second, pulsing in gold.
Text* CountingLabel(GameObject* parent, const char* name, Vec2 anchor, Vec2 size, Vec2 position, int fontSize) {
  Text* label = Label(parent, name, anchor, size, position, fontSize);
  // Gives the label a number to show before a score is set.
  label->SetText("0");
  AddOutline(*label, 2.0f);
  auto* countUp = label->gameObject()->AddComponent<EffectUpScore>();
  countUp->myText = label;
  countUp->timeEffect = 50;
  countUp->addSizeFont = 6.0f;
  return label;
}

// A full-page invisible button: a tap anywhere calls `method` on `target`.
void TapAnywhere(GameObject* page, GameObject* target, const char* method) {
  // Both callers add this area after the page's other widgets, so it comes last among the
  // container's children and lies over them.
  GameObject* tap = Fill(page, "TapArea");
  // The image is there to be hit, not seen: the button needs a surface that receives taps, and a
  // clear image with raycastTarget on provides one.
  AddImage(*tap, palette::kClear)->raycastTarget = true;
  tap->AddComponent<Button>()->AddOnClick(target, method);
}

// The prompt at the bottom of a page, pulsing gently.
Text* Prompt(GameObject* page, const char* name) {
  GameObject* pill = Rect(page, name + std::string("Back"), kBottom, Vec2(320.0f, 52.0f), Vec2(0.0f, 90.0f));
  AddImage(*pill, kDarkPill, "Pill");
  // The pulse sits on the pill and not on the label, so the text, being its child, swells together
  // with its background.
  AddPulse(*pill, 1.4f, 0.05f);
  Text* prompt = Label(pill, name, kMiddle, Vec2(300.0f, 44.0f), Vec2(0.0f), 28, palette::kSun);
  AddOutline(*prompt, 1.5f);
  return prompt;
}

// ---- The new-best page ----

void BuildHighScorePage(GameObject& container) {
  // Looking from a little higher puts the character below the trophy under the score.
  GameObject* camera = PageCamera(container, Vec3(0.0f, 2.7f, -7.5f), 6.0f);
  auto* page = camera->AddComponent<PageHighScore>();
  StageFloor(&container, Vec3(0.0f, 0.01f, 0.0f), 2.6f);
  // The rays are centred at -250, halfway between the score at -210 and the trophy at -290. They
  // are created before both, which puts them behind.
  AddImage(*Rect(&container, "Rays", kTop, Vec2(560.0f), Vec2(0.0f, -250.0f)), Vec4(1.0f, 0.85f, 0.3f, 0.25f), "Burst");
  GameObject* titleBack = Rect(&container, "TitleBack", kTop, Vec2(420.0f, 70.0f), Vec2(0.0f, -110.0f));
  AddImage(*titleBack, palette::kCoral, "Pill");
  page->textTitleHighScore = Label(titleBack, "TextTitleHighScore", kMiddle, Vec2(400.0f, 56.0f), Vec2(0.0f), 34);
  AddOutline(*page->textTitleHighScore, 2.0f);
  page->textHighScore = CountingLabel(&container, "TextHighScore", kTop, Vec2(400.0f, 90.0f), Vec2(0.0f, -210.0f), 72);
  page->textHighScore->SetColor(palette::kSun);
  Picture(&container, "IconTrophy", kTop, Vec2(64.0f), Vec2(0.0f, -290.0f), "IconTrophy");
  page->textTapToContinue = Prompt(&container, "TextTapToContinue");
  TapAnywhere(&container, camera, "TapToContinue");
  // The run covers 4.5 units along x, ending at the stage point. A yaw of 90 degrees turns a model
  // that faces +z towards +x, the direction of that run, so the start point and the angle have to
  // change together.
  page->pointBeginHero = kPageStage + Vec3(-4.5f, 0.0f, 0.0f);
  page->pointShowHero = kPageStage;
  page->angleBeginHero = Vec3(0.0f, 90.0f, 0.0f);  // running in from the left
}

// ---- The mystery-box page ----

// The box: a purple chest with gold bands and a lid; "TriOpen" throws the lid up and swells the
// box before it goes.
GameObject* MysteryBoxTemplate() {
  GameObject* box = GameObject::CreateTemplate("MysteryBox");
  const Vec4 purple{0.55f, 0.30f, 0.95f, 1.0f}, gold{1.0f, 0.80f, 0.20f, 1.0f};
  // The body is 0.9 high and centred at 0.45, so the box stands on its own origin and can be
  // placed directly on the floor point. The lid spans 0.88 to 1.12 and so sinks 0.02 into the
  // body, leaving no slit.
  Part(box, "Body", primitives::Box(purple), Vec3(0.0f, 0.45f, 0.0f), Vec3(1.2f, 0.9f, 1.2f));
  // The bands are 1.24 long against the body's 1.2, so they stand out by 0.02 on each side instead
  // of sharing a surface with it, which would flicker. Where they cross on top, at 0.91, the lid
  // covers them.
  Part(box, "BandX", primitives::Box(gold), Vec3(0.0f, 0.45f, 0.0f), Vec3(1.24f, 0.92f, 0.22f));
  Part(box, "BandZ", primitives::Box(gold), Vec3(0.0f, 0.45f, 0.0f), Vec3(0.22f, 0.92f, 1.24f));
  GameObject* lid = Part(box, "Lid", primitives::Box(purple), Vec3(0.0f, 1.0f, 0.0f), Vec3(1.32f, 0.24f, 1.32f));
  // The knob is a child of the lid, so it flies up with it, and its numbers are multiplied by the
  // lid's scale: 0.9 * 0.24 puts it about 0.22 above the lid's centre, and its size becomes 0.264
  // wide by 0.24 high, nearly round in spite of the uneven scale.
  Part(lid, "Knob", primitives::Ball(gold), Vec3(0.0f, 0.9f, 0.0f), Vec3(0.2f, 1.0f, 0.2f));
  // Turned by 30 degrees, the box shows two of its sides to the camera instead of one flat front.
  box->transform().SetEulerAngles(Vec3(0.0f, 30.0f, 0.0f));
  auto* animator = box->AddComponent<Animator>();
  auto idle = std::make_shared<AnimationClip>("BoxIdle", 1.6f, platform::WrapMode::loop);
  // The empty path means the animated object itself. The first and last keys are equal, so the
  // loop closes without a jump; halfway, at 0.8 seconds, the box is 6 percent wider and 5 percent
  // lower.
  idle->AddCurve("", CurveProperty::localScale,
                 {Keyframe(0.0f, Vec4(1.0f)), Keyframe(0.8f, Vec4(1.06f, 0.95f, 1.06f, 0.0f)), Keyframe(1.6f, Vec4(1.0f))},
                 platform::Interpolation::smooth);
  // clampForever holds the last keys, so the box stays swollen and the lid stays up after 0.4
  // seconds instead of snapping back.
  auto open = std::make_shared<AnimationClip>("BoxOpen", 0.4f, platform::WrapMode::clampForever);
  // The path is the child's name, so the part has to keep the name "Lid". The first key repeats
  // the height of 1.0 the lid was built with, so it starts without a jump. The box grows as well,
  // so the final 3.0 becomes 4.5 above the box's origin at the scale of 1.5.
  open->AddCurve("Lid", CurveProperty::localPosition,
                 {Keyframe(0.0f, Vec4(0.0f, 1.0f, 0.0f, 0.0f)), Keyframe(0.4f, Vec4(0.0f, 3.0f, 0.0f, 0.0f))});
  open->AddCurve("", CurveProperty::localScale,
                 {Keyframe(0.0f, Vec4(1.0f)), Keyframe(0.4f, Vec4(1.5f, 1.5f, 1.5f, 0.0f))});
  animator->AddState("Idle", idle);
  animator->AddState("Open", open);
  // Leaving from any state lets the trigger work at whatever point the idle loop has reached. The
  // aura and the reward's place listen to the same trigger name, so renaming it here means
  // renaming it there and in the code that fires it.
  animator->AddTransition({Animator::kAnyState, "Open", "TriOpen"});
  return box;
}

// The aura: a glowing disc behind the box that flares on "TriOpen".
GameObject* AuraTemplate() {
  GameObject* aura = GameObject::CreateTemplate("EffectAura");
  GameObject* disc = Part(aura, "Glow", primitives::Disc(Vec4(1.0f, 0.85f, 0.35f, 1.0f), 32), Vec3(0.0f, 0.6f, 1.2f),
                          Vec3(3.0f), true);
  // The disc is modelled lying flat, as the stage floor uses it. Turning it by -90 degrees about x
  // stands it up with its upper face towards the camera, which looks along +z; at z 1.2 it is
  // behind the box.
  disc->transform().SetLocalEulerAngles(Vec3(-90.0f, 0.0f, 0.0f));
  disc->GetComponent<MeshRenderer>()->tint = Vec4(1.0f, 1.0f, 1.0f, 0.3f);
  auto* animator = aura->AddComponent<Animator>();
  // The idle clip has no curves: it is a resting state in which the aura keeps its built size
  // until the trigger.
  auto idle = std::make_shared<AnimationClip>("AuraIdle", 1.0f, platform::WrapMode::loop);
  auto flare = std::make_shared<AnimationClip>("AuraFlare", 0.6f, platform::WrapMode::clampForever);
  // The aura shoots up to 1.8 times its size at 0.3 seconds, then settles at 1.3 and holds there,
  // so it stays larger than before the opening. The curve scales the root, which leaves the disc's
  // own turn and scale of 3 untouched.
  flare->AddCurve("", CurveProperty::localScale,
                  {Keyframe(0.0f, Vec4(1.0f)), Keyframe(0.3f, Vec4(1.8f, 1.8f, 1.8f, 0.0f)), Keyframe(0.6f, Vec4(1.3f, 1.3f, 1.3f, 0.0f))},
                  platform::Interpolation::smooth);
  animator->AddState("Idle", idle);
  animator->AddState("Flare", flare);
  animator->AddTransition({Animator::kAnyState, "Flare", "TriOpen"});
  return aura;
}

// One shower of 40 sparks for the moment the box opens. The emitter is a child raised by 0.8, near
// the top of the box's body, so that height is kept wherever the root is placed.
GameObject* ExplosionTemplate() {
  GameObject* explosion = GameObject::CreateTemplate("EffectExplosion");
  GameObject* sparks = GameObject::Create("Sparks", explosion);
  sparks->transform().localPosition = Vec3(0.0f, 0.8f, 0.0f);
  auto* particles = sparks->AddComponent<platform::ParticleSystem>();
  particles->loop = false;
  particles->duration = 0.6f;
  // Nothing is emitted over time; the burst supplies the sparks at once, and the limit of 48
  // leaves room for its 40.
  particles->emissionRate = 0.0f;
  particles->burstCount = 40;
  particles->startLifetime = 0.8f;
  particles->startSpeed = 4.0f;
  particles->startSize = 0.25f;
  particles->startColor = Vec4(1.0f, 0.85f, 0.3f, 1.0f);
  particles->maxParticles = 48;
  return explosion;
}

// The reward of one kind as it shows over the opened box: its icon on a glow, growing in.
GameObject* RewardTemplate(int kind, const char* icon, Vec2 amount) {
  // The template holds no animation. The growing comes from the animator on the place the reward
  // is put under, set up in RewardPopAnimator, so the same motion serves each kind.
  GameObject* reward = GameObject::CreateTemplate(std::string("ItemBonus") + std::to_string(kind));
  reward->AddComponent<RectTransform>()->Place(kMiddle, Vec2(180.0f));
  AddImage(*Rect(reward, "Glow", kMiddle, Vec2(260.0f)), Vec4(1.0f, 0.9f, 0.5f, 0.55f), "Glow");
  Picture(reward, "Icon", kMiddle, Vec2(150.0f), Vec2(0.0f), icon);
  auto* info = reward->AddComponent<ItemBonusInformation>();
  // The kind is the row number in BuildOpenBoxPage's table and is stored as both code and index,
  // so moving a row there gives that reward a different code.
  info->codeItem = kind;
  info->indexInfo = kind;
  // x is the lowest amount and y the highest.
  info->valueItem = amount;
  return reward;
}

// "TriOpen" on the reward's place pops the reward in.
void RewardPopAnimator(GameObject& place) {
  // The curves scale the place, not the reward, so whatever hangs under it is scaled along and can
  // be swapped without touching the animator.
  auto* animator = place.AddComponent<Animator>();
  auto idle = std::make_shared<AnimationClip>("RewardIdle", 1.0f, platform::WrapMode::loop);
  auto pop = std::make_shared<AnimationClip>("RewardPop", 0.35f, platform::WrapMode::clampForever);
  // The scale overshoots before it settles: an icon 150 wide starts at 30, reaches 172.5 at 0.25
  // seconds and ends at 150. z stays at 1 because the reward is flat.
  pop->AddCurve("", CurveProperty::localScale,
                {Keyframe(0.0f, Vec4(0.2f, 0.2f, 1.0f, 0.0f)), Keyframe(0.25f, Vec4(1.15f, 1.15f, 1.0f, 0.0f)),
                 Keyframe(0.35f, Vec4(1.0f, 1.0f, 1.0f, 0.0f))},
                platform::Interpolation::smooth);
  animator->AddState("Idle", idle);
  animator->AddState("Pop", pop);
  animator->AddTransition({Animator::kAnyState, "Pop", "TriOpen"});
}

// Places the flat widgets in the container straight away, but gives the box, its effects and the
// rewards to the page as templates to copy from. The camera comes first because the page component
// lives on it and the rest is stored in that component's fields.
void BuildOpenBoxPage(GameObject& container) {
  // From 1.8 up and 6 back, a pitch of 8 degrees aims the middle of the view about 0.96 above the
  // stage point (1.8 - 6 * tan 8), close to the top of the box's body.
  GameObject* camera = PageCamera(container, Vec3(0.0f, 1.8f, -6.0f), 8.0f);
  auto* page = camera->AddComponent<PageOpenMysteryBox>();
  StageFloor(&container, Vec3(0.0f, 0.01f, 0.0f), 3.0f);
  auto [coins, keys] = Counters(&container);
  page->textCoin = coins;
  page->textKey = keys;
  GameObject* boxes = Rect(&container, "Boxes", kTopLeft, Vec2(130.0f, 56.0f), Vec2(84.0f, -40.0f));
  AddImage(*boxes, kDarkPill, "Pill");
  Picture(boxes, "Icon", kLeft, Vec2(48.0f), Vec2(28.0f, 0.0f), "IconMysteryBox");
  page->textBox = Label(boxes, "TextBox", kMiddle, Vec2(60.0f, 40.0f), Vec2(22.0f, 0.0f), 28);
  AddShadow(*page->textBox);
  // The reward's place spans 60 to 240 above the middle of the page, clear of the title, which
  // spans 5 to 55. The place exists from the start, while its content comes from the page.
  GameObject* place = Rect(&container, "ContainItemBonus", kMiddle, Vec2(180.0f), Vec2(0.0f, 150.0f));
  RewardPopAnimator(*place);
  page->containItemBonus = place;
  page->textTitleItem = Label(&container, "TextTitleItem", kMiddle, Vec2(440.0f, 50.0f), Vec2(0.0f, 30.0f), 32,
                              palette::kSun);
  AddOutline(*page->textTitleItem, 2.0f);
  page->textNoteItem = Label(&container, "TextNoteItem", kMiddle, Vec2(400.0f, 60.0f), Vec2(0.0f, -20.0f), 18);
  AddShadow(*page->textNoteItem);
  page->textStatus = Prompt(&container, "TextStatus");
  TapAnywhere(&container, camera, "TapScene");
  page->mysteryBox = MysteryBoxTemplate();
  page->effectAura = AuraTemplate();
  page->effectExplosion = ExplosionTemplate();
  page->pointBox = kPageStage;
  // Amount ranges by kind: coins 100-1000 (in hundreds), keys 1-3, boards 1-3, head starts 1-2,
  // score boosters 1-2.
  const std::array<std::pair<const char*, Vec2>, 5> rewards{
      std::pair{"IconCoin", Vec2(100.0f, 1000.0f)}, std::pair{"IconKey", Vec2(1.0f, 3.0f)},
      std::pair{"IconHoverboard", Vec2(1.0f, 3.0f)}, std::pair{"IconHeadStart", Vec2(1.0f, 2.0f)},
      std::pair{"IconScoreBooster", Vec2(1.0f, 2.0f)}};
  // A template's index in the list equals its kind: entry 3 is "ItemBonus3", the head start, with
  // code 3. The loop's limit and the array's size have to change together.
  for (int kind = 0; kind < 5; ++kind)
    page->listItemBonus.emplace_back(RewardTemplate(kind, rewards[static_cast<std::size_t>(kind)].first,
                                                    rewards[static_cast<std::size_t>(kind)].second));
}

// ---- The results page ----

// A board template: a scroll view whose "Content" stacks rows; the one row "Item" has the
// avatar in a ring, the name, the score and the rank.
GameObject* BoardTemplate(const char* name) {
  GameObject* board = GameObject::CreateTemplate(name);
  board->AddComponent<RectTransform>()->Place(kMiddle, Vec2(440.0f, 270.0f));
  AddImage(*board, Vec4(0.0f, 0.0f, 0.0f, 0.22f), "PanelRound")->raycastTarget = true;  // drags start anywhere
  // Cuts off the rows that scroll past the board's edges; without it they would be drawn over the
  // tabs and the dock.
  board->AddComponent<platform::RectMask>();
  GameObject* content = GameObject::Create("Content", board);
  auto* contentRect = content->AddComponent<RectTransform>();
  // The anchors stretch the content across the board and pin it to the top edge. With the pivot at
  // the top too, added rows extend it downwards and the first row stays in place.
  contentRect->anchorMin = Vec2(0.0f, 1.0f);
  contentRect->anchorMax = Vec2(1.0f, 1.0f);
  contentRect->pivot = Vec2(0.5f, 1.0f);
  // A width of 0 means exactly as wide as the board, since the anchors already span it. The height
  // is a starting value that the layout replaces.
  contentRect->sizeDelta = Vec2(0.0f, 270.0f);
  auto* layout = content->AddComponent<platform::VerticalLayoutGroup>();
  layout->padding = {6.0f, 6.0f, 6.0f, 6.0f};
  layout->spacing = 2.0f;
  // The scroll range follows the number of rows. With 6 of padding at each end, rows of 50 and
  // gaps of 2, n rows need 52n + 10: five rows come to 270 and just fill the board, and a sixth
  // makes it scroll.
  layout->fitContentHeight = true;
  auto* scroll = board->AddComponent<platform::ScrollView>();
  scroll->content = contentRect;
  scroll->horizontal = false;
  // The row is 428 wide, the board's 440 less the padding of 6 on each side.
  GameObject* item = Rect(content, "Item", kTop, Vec2(428.0f, 50.0f));
  // Tells the layout group how high a row is, so copies of the row keep the height of 50.
  item->AddComponent<platform::LayoutElement>()->preferredHeight = 50.0f;
  AddImage(*item, Vec4(0.16f, 0.2f, 0.42f, 1.0f), "ButtonRound");
  // The columns are measured from the row's left edge: index 6 to 50, ring 59 to 101, name 112 to
  // 312. The score, measured from the right edge, starts at 311, so widening one column means
  // moving its neighbour.
  Text* index = Label(item, "Index", kLeft, Vec2(44.0f, 36.0f), Vec2(28.0f, 0.0f), 22, palette::kSun);
  AddShadow(*index, Vec2(1.0f, -1.5f));
  GameObject* ring = Rect(item, "Ring", kLeft, Vec2(42.0f), Vec2(80.0f, 0.0f));
  AddImage(*ring, palette::kPaper, "Circle");
  // The avatar is 38 across in a ring of 42, which leaves a rim of 2 around it.
  Picture(ring, "Avatar", kMiddle, Vec2(38.0f), Vec2(0.0f), "IconAvatarNull");
  Text* rowName = Label(item, "Name", kLeft, Vec2(200.0f, 34.0f), Vec2(212.0f, 0.0f), 20);
  rowName->alignment = UiAnchor::middleLeft;
  AddShadow(*rowName, Vec2(1.0f, -1.5f));
  Text* score = Label(item, "Score", kRight, Vec2(110.0f, 34.0f), Vec2(-62.0f, 0.0f), 22);
  // Aligned to the right so that the last digits of the scores stand under one another from row to
  // row.
  score->alignment = UiAnchor::middleRight;
  AddShadow(*score, Vec2(1.0f, -1.5f));
  return board;
}

// A loading indicator: the animated "Loading..." in a pill.
GameObject* LoadingPanel(GameObject* parent, const char* name, platform::Ref<Text>& label) {
  GameObject* panel = Rect(parent, name, kMiddle, Vec2(260.0f, 50.0f));
  AddImage(*panel, kDarkPill, "Pill");
  Text* text = Label(panel, "TextLoading", kMiddle, Vec2(240.0f, 40.0f), Vec2(0.0f), 24);
  // Left alignment keeps the word still while the dots after it come and go; centred, it would
  // jump with each dot.
  text->alignment = UiAnchor::middleLeft;
  auto* dots = panel->AddComponent<TextLoading>();
  dots->textLoading = text;
  // The same label is driven by TextLoading and known to the page, so the two write to one text.
  label = text;
  return panel;
}

// Builds the upper part of the results and stores its labels in `page`. The page must already sit
// on its camera object, since the button here targets page.gameObject().
void BuildResultsTop(GameObject& container, PageAchievement& page) {
  auto [coins, keys] = Counters(&container);
  page.textCoin = coins;
  page.textKey = keys;
  // The panel spans -130 to -320 from the top: below the key counter, which ends at -108, and
  // above the bonus note, which starts at -325. Changing its height means moving the note.
  GameObject* panel = Rect(&container, "PanelScore", kTopRight, Vec2(250.0f, 190.0f), Vec2(-135.0f, -225.0f));
  AddImage(*panel, palette::kPanel, "PanelRound");
  page.textScore = Label(panel, "TextScore", kTop, Vec2(230.0f, 34.0f), Vec2(0.0f, -24.0f), 24, palette::kSky);
  AddShadow(*page.textScore);
  page.textHighScore = CountingLabel(panel, "TextHighScore", kTop, Vec2(230.0f, 56.0f), Vec2(0.0f, -70.0f), 46);
  GameObject* coinRow = Rect(panel, "CoinRow", kTop, Vec2(230.0f, 44.0f), Vec2(0.0f, -122.0f));
  Picture(coinRow, "IconCoin", kLeft, Vec2(38.0f), Vec2(40.0f, 0.0f), "IconCoin");
  page.textHighCoin = CountingLabel(coinRow, "TextHighCoin", kMiddle, Vec2(140.0f, 40.0f), Vec2(20.0f, 0.0f), 32);
  page.textHighCoin->SetColor(palette::kSun);
  Button* twice = ButtonTo(panel, "DoubleCoin", kBottom, Vec2(220.0f, 46.0f), Vec2(0.0f, 30.0f), page.gameObject(),
                           "DoubleCoins", palette::kPaper);
  Text* twiceText = Label(twice->gameObject(), "Text", kMiddle, Vec2(200.0f, 36.0f), Vec2(0.0f), 20);
  AddOutline(*twiceText, 1.5f);
  page.textDoubleCoin = twiceText;
  page.doubleCoin = twice->gameObject();
  page.colorBlinkCoinA = palette::kMint;
  page.colorBlinkCoinB = palette::kSun;
  page.colorBlinkTextA = palette::kPaper;
  page.colorBlinkTextB = palette::kInk;
  page.textNoteBonus = Label(&container, "TextNoteBonus", kTop, Vec2(440.0f, 26.0f), Vec2(0.0f, -338.0f), 14);
  AddShadow(*page.textNoteBonus);
}

// The four tabs and the board area; the friends board and its login prompt.
void BuildBoards(GameObject& container, PageAchievement& page) {
  GameObject* area = Rect(&container, "Boards", kBottom, Vec2(460.0f, 340.0f), Vec2(0.0f, 280.0f));
  AddImage(*area, palette::kPanelDeep, "PanelRound");
  // Each row holds the address of the page's label array, so one loop can build the tabs and fill
  // the right field. Just slot 0 of each array is set here.
  const struct {
    const char* name;
    const char* method;
    std::array<PageAchievement::TextRef, 3>* labels;
    Vec4 colour;
  } tabs[] = {{"TabFriend", "ButtonTopFacebookClick", &page.textTopFriend, palette::kSky},
              {"TabCountry", "ButtonTopCountryClick", &page.textTopCountry, palette::kMint},
              {"TabWorld", "ButtonTopWorldClick", &page.textTopWorld, palette::kGrape},
              {"TabMultiplayer", "ButtonTopMultiplayerClick", &page.textTopMultiplayer, palette::kCoral}};
  // The tabs are centred at 62, 174, 286 and 398. At 108 wide they leave 4 between them and 8 at
  // either end of the 460 wide area, so a fifth tab would need narrower ones.
  for (int i = 0; i < 4; ++i) {
    Button* tab = ButtonTo(area, tabs[i].name, kTopLeft, Vec2(108.0f, 40.0f),
                           Vec2(62.0f + 112.0f * static_cast<float>(i), -26.0f), page.gameObject(), tabs[i].method,
                           tabs[i].colour);
    Text* label = Label(tab->gameObject(), "Text", kMiddle, Vec2(100.0f, 30.0f), Vec2(0.0f), 16);
    AddOutline(*label, 1.5f);
    (*tabs[i].labels)[0] = label;
  }
  const struct {
    const char* name;
    PageAchievement::ObjectRef* parent;
    PageAchievement::ObjectRef* templ;
  } boards[] = {{"ParentListCountry", &page.parentListCountry, &page.listTempCountry},
                {"ParentListWorld", &page.parentListWorld, &page.listTempWorld},
                {"ParentListMultiplayer", &page.parentListMultiplayer, &page.listTempMultiplayer},
                {"ParentListFriend", &page.parentListFriend, &page.listTempFriend}};
  for (const auto& board : boards) {
    // The boards lie on the same spot, 10 to 290 from the bottom of the area, just under the tabs,
    // which begin at 294. They therefore take turns, one being shown at a time.
    GameObject* parent = Rect(area, board.name, kBottom, Vec2(440.0f, 280.0f), Vec2(0.0f, 150.0f));
    *board.parent = parent;
    *board.templ = BoardTemplate((std::string(board.name) + "Board").c_str());
    // Compares the addresses of the page's fields, not the objects in them, so the country board
    // starts as the visible one whatever the order of the table.
    parent->SetActive(board.parent == &page.parentListCountry);
  }
  // These come after the loop because their parents are created there, and as children they are
  // hidden along with their board. The label slots run friends, world, country, multiplayer, an
  // order that differs from both tables above.
  page.panelLoadingA = LoadingPanel(page.parentListFriend.Get(), "PanelLoadingA", page.textLoading[0]);
  page.panelLoadingB = LoadingPanel(page.parentListWorld.Get(), "PanelLoadingB", page.textLoading[1]);
  page.panelLoadingC = LoadingPanel(page.parentListCountry.Get(), "PanelLoadingC", page.textLoading[2]);
  page.panelLoadingD = LoadingPanel(page.parentListMultiplayer.Get(), "PanelLoadingD", page.textLoading[3]);
  // The friends board's own row and the login prompt (greyed while no social network is
  // configured: the page sets the button's state when it opens).
  GameObject* own = Rect(page.parentListFriend.Get(), "OwnRow", kTop, Vec2(428.0f, 50.0f), Vec2(0.0f, -30.0f));
  // The row repeats the size, colours and column positions of the row in BoardTemplate, so that
  // the player's own line matches the list below it; change the two together.
  AddImage(*own, Vec4(0.16f, 0.2f, 0.42f, 1.0f), "ButtonRound");
  page.fbIndex = Label(own, "Index", kLeft, Vec2(44.0f, 36.0f), Vec2(28.0f, 0.0f), 22, palette::kSun);
  page.fbAvatar = Picture(own, "Avatar", kLeft, Vec2(38.0f), Vec2(80.0f, 0.0f), "IconAvatarNull")->gameObject();
  page.fbName = Label(own, "Name", kLeft, Vec2(200.0f, 34.0f), Vec2(212.0f, 0.0f), 20);
  page.fbName->alignment = UiAnchor::middleLeft;
  // Both fields refer to the one label, so a text written through either replaces the other's.
  page.textNoName = page.fbName;
  page.fbScore = Label(own, "Score", kRight, Vec2(110.0f, 34.0f), Vec2(-62.0f, 0.0f), 22);
  page.fbScore->alignment = UiAnchor::middleRight;
  GameObject* login = Rect(page.parentListFriend.Get(), "PanelFBLogin", kMiddle, Vec2(300.0f, 56.0f), Vec2(0.0f, -60.0f));
  Button* loginButton = ButtonTo(login, "ButtonLogin", kMiddle, Vec2(300.0f, 56.0f), Vec2(0.0f), page.gameObject(),
                                 "ButtonLoginFacebook", palette::kSky);
  page.buttonLoginFB = loginButton->gameObject();
  // The caption hangs on the login panel, not on the button, so it stays visible when the button's
  // object alone is switched off. Hiding the panel hides both.
  page.textLoginFB = Label(login, "TextLoginFB", kMiddle, Vec2(280.0f, 40.0f), Vec2(0.0f), 20);
  AddOutline(*page.textLoginFB, 1.5f);
  page.panelFBLogin = login;
  // The friends list is placed 40 lower than the others to make room for the own row at the top of
  // its parent.
  page.pointListCountry = page.pointListWorld = page.pointListMultiplayer = Vec3(0.0f);
  page.pointListFriend = Vec3(0.0f, -40.0f, 0.0f);
}

// The row of buttons along the bottom edge. It reaches up to 98, and the board area begins at 110.
// The home and shop buttons carry pictures alone, so the play caption is the one text handed to
// the page.
void BuildResultsDock(GameObject& container, PageAchievement& page) {
  Button* home = ButtonTo(&container, "ButtonGoHome", kBottomLeft, Vec2(110.0f, 80.0f), Vec2(75.0f, 58.0f),
                          page.gameObject(), "ButtonGoHomeClick", palette::kGrape);
  Picture(home->gameObject(), "Glyph", kMiddle, Vec2(44.0f), Vec2(0.0f), "GlyphBack");
  Button* shop = ButtonTo(&container, "ButtonShop", kBottomLeft, Vec2(110.0f, 80.0f), Vec2(195.0f, 58.0f),
                          page.gameObject(), "ButtonShopClick", palette::kSun);
  Picture(shop->gameObject(), "Icon", kMiddle, Vec2(56.0f), Vec2(0.0f), "IconShop");
  Button* play = ButtonTo(&container, "ButtonPlay", kBottomRight, Vec2(200.0f, 80.0f), Vec2(-120.0f, 58.0f),
                          page.gameObject(), "ButtonPlayClick", palette::kMint);
  Picture(play->gameObject(), "Glyph", kLeft, Vec2(44.0f), Vec2(36.0f, 0.0f), "GlyphPlay");
  // The caption is moved 22 to the right of the button's middle, so that its box starts at 57,
  // about where the glyph on the left ends at 58.
  page.textPlay = Label(play->gameObject(), "Text", kMiddle, Vec2(130.0f, 56.0f), Vec2(22.0f, 0.0f), 34);
  AddOutline(*page.textPlay, 2.0f);
}

void BuildAchievementPage(GameObject& container) {
  // The character stands at the left of the score panel.
  GameObject* camera = PageCamera(container, Vec3(0.0f, -0.6f, -6.0f), 0.0f);
  auto* page = camera->AddComponent<PageAchievement>();
  // The level camera stands 0.6 below the stage, which lifts the character into the upper half of
  // the view, above the boards. The floor light uses the same x of -1.2; move both together.
  page->pointShowHero = kPageStage + Vec3(-1.2f, 0.0f, 0.0f);
  page->scaleShowHero = 1.0f;
  StageFloor(&container, Vec3(-1.2f, 0.01f, 0.0f), 1.8f);
  // The three builders write into the page component and aim their buttons at its object, so the
  // component has to be added before they run.
  BuildResultsTop(container, *page);
  BuildBoards(container, *page);
  BuildResultsDock(container, *page);
}

}  // namespace

// The three containers in Modules must be set before this call, as they are dereferenced without a
// check. The pages share the stage point kPageStage, so their floors and characters would overlap
// if two containers were shown together.
void BuildResultPages() {
  BuildHighScorePage(*Modules::containHighScore);
  BuildOpenBoxPage(*Modules::containOpenBox);
  BuildAchievementPage(*Modules::containAchievement);
}

}  // namespace content
