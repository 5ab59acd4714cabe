// The character page, laid out on the 480 x 800 reference canvas over its own 3-D stage: the
// header (home, counters, best score), the two tabs, the preview in the middle with its
// description and buy-or-select button, the list of characters or boards along the bottom
// (each entry's thumbnail is a 3-D copy kept under it), and the leaderboard and Play buttons.
#include "content/HeroPageScene.h"

#include <algorithm>
#include <memory>
#include <string>

#include "content/CharacterCatalogue.h"
#include "content/GameScenes.h"
#include "content/MainPageParts.h"
#include "content/PageHeader.h"
#include "content/SceneWidgets.h"
#include "content/SoundBank.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/Camera.h"
#include "platform/Image.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/RectMask.h"
#include "platform/ScrollView.h"
#include "platform/Text.h"
#include "ui/progression/CallAniRandom.h"
#include "ui/progression/ChangeImageClick.h"
#include "ui/progression/PageConstructHero.h"
#include "ui/progression/ThumbnailFollow.h"
#include "world/cosmetic/Effects.h"

namespace content {

using namespace platform;
using namespace widgets;
using namespace main_page;

namespace {

// The stage lies far above the track's world, so that nothing of a run shows behind it.
constexpr Vec3 kStage{0.0f, 100.0f, 0.0f};
constexpr Vec3 kCameraAt{0.0f, 101.0f, -11.5f};
constexpr Vec2 kEntrySize{96.0f, 104.0f};
constexpr float kViewportWidth = 440.0f;

void BuildHeader(PageConstructHero& page, GameObject* root, GameObject* camera) {
  const PageHeader header = BuildPageHeader(root, camera, "Hero");
  page.textCoin = header.coin;
  page.textKey = header.key;
  page.textHighScore = header.best;
}

void BuildTabs(PageConstructHero& page, GameObject* root, GameObject* camera) {
  const PageTabs tabs = BuildPageTabs(root, camera, {"ButtonBuyHero", "ButtonBuyHeroClick", palette::kGrape},
                                      {"ButtonBuySkis", "ButtonBuySkisClick", palette::kMint});
  // A press plays the button sound; the page's own opening of a tab stays silent.
  tabs.left.button->onClick.back().arg = true;
  tabs.right.button->onClick.back().arg = true;
  page.textCharactersA = tabs.left.caption;
  page.textHoverboardA = tabs.right.caption;
}

// An entry template: a frame that darkens its thumbnail while normal and lights it while
// highlighted, the sale badge, and the by-name call of the page's entry method.
GameObject* EntryTemplate(const char* name, const char* method, Camera* camera, RectTransform* viewport,
                          float lift) {
  GameObject* entry = GameObject::CreateTemplate(name);
  auto* rect = entry->AddComponent<RectTransform>();
  rect->anchorMin = rect->anchorMax = Vec2(0.0f, 0.5f);
  rect->sizeDelta = kEntrySize;
  AddImage(*entry, Vec4(0.05f, 0.07f, 0.2f, 0.55f), "PanelRound")->raycastTarget = true;
  Picture(entry, "Sale", kTopRight, Vec2(30.0f), Vec2(-16.0f, -16.0f), "IconStar");
  auto* button = entry->AddComponent<Button>();
  button->AddOnClick(entry, "ButtonClick", std::string(method));
  auto* click = entry->AddComponent<ChangeImageClick>();
  click->spriteFrontButton = click->spriteOriginButton = entry->GetComponent<Image>()->sprite;
  click->colorOriginButton = Vec4(0.03f, 0.04f, 0.14f, 0.55f);  // over the model: a night-dark thumbnail
  click->colorFontButton = Vec4(1.0f, 0.86f, 0.3f, 0.22f);      // a warm light over the chosen one
  auto* follow = entry->AddComponent<ThumbnailFollow>();
  follow->pageCamera = camera;
  follow->viewport = viewport;
  follow->depth = 6.0f;
  follow->lift = lift;  // canvas pixels from the entry's centre to the model's origin
  return entry;
}

// One tab's panel: title, description, buy-or-select button and the scrolling list.
GameObject* TabPanel(GameObject* root, const std::string& kind, const char* coinMethod, Text*& title, Text*& note,
                     Text*& value, RectTransform*& content, GameObject* camera) {
  GameObject* panel = Fill(root, "PanelBuy" + kind);
  GameObject* strip = Rect(panel, "TitleStrip", kTop, Vec2(260.0f, 36.0f), Vec2(0.0f, -196.0f));
  AddImage(*strip, Vec4(0.05f, 0.07f, 0.2f, 0.55f), "Pill");
  title = Label(strip, "TextTitle", kMiddle, Vec2(250.0f, 30.0f), Vec2(0.0f), 20, palette::kSun);
  AddOutline(*title, 1.5f);
  GameObject* notePanel = Rect(panel, "NotePanel", kTopLeft, Vec2(170.0f, 200.0f), Vec2(92.0f, -330.0f));
  AddImage(*notePanel, Vec4(0.05f, 0.07f, 0.2f, 0.5f), "PanelRound");
  note = Label(notePanel, "TextNote" + kind, kMiddle, Vec2(156.0f, 186.0f), Vec2(0.0f), 13);
  note->alignment = UiAnchor::middleLeft;
  note->bestFit = true;
  note->minSize = 9;
  note->maxSize = 14;
  Button* buy = ButtonTo(panel, "ButtonCoin" + kind, kBottom, Vec2(220.0f, 58.0f), Vec2(0.0f, 264.0f), camera, coinMethod,
                         palette::kSun);
  Picture(buy->gameObject(), "IconCoin", kLeft, Vec2(34.0f), Vec2(26.0f, 0.0f), "IconCoin");
  // Centred, so that "SELECTED" sits in the middle once the coin goes; a price is short enough to
  // clear the coin at the left.
  value = Label(buy->gameObject(), "TextValue" + kind, kMiddle, Vec2(160.0f, 44.0f), Vec2(0.0f), 26, palette::kInk);

  GameObject* view = Rect(panel, "ScrollView", kBottom, Vec2(kViewportWidth, 116.0f), Vec2(0.0f, 170.0f));
  AddImage(*view, Vec4(0.0f, 0.0f, 0.0f, 0.25f), "PanelRound")->raycastTarget = true;  // drags start anywhere
  view->AddComponent<RectMask>();
  GameObject* contentObject = GameObject::Create("Content", view);
  content = contentObject->AddComponent<RectTransform>();
  content->anchorMin = content->anchorMax = Vec2(0.0f, 0.5f);
  content->pivot = Vec2(0.0f, 0.5f);
  content->sizeDelta = Vec2(kViewportWidth, 110.0f);
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->content = content;
  scroll->vertical = false;
  return panel;
}

// Content offsets that bring entry i of a list of `count` into the middle of the viewport, never
// past either end of the list: the list scrolls to the highlighted entry once it is complete.
std::vector<float> ScrollOffsets(float spacing, std::size_t count) {
  const float furthest = std::max(0.0f, spacing * static_cast<float>(count) - kViewportWidth);
  std::vector<float> offsets;
  for (std::size_t i = 0; i < count; ++i)
    offsets.push_back(-std::clamp(spacing * (static_cast<float>(i) + 0.5f) - kViewportWidth * 0.5f, 0.0f, furthest));
  return offsets;
}

void BuildFooter(PageConstructHero& page, GameObject* root, GameObject* camera) {
  RoundButton(root, "ButtonRank", kBottomLeft, 70.0f, Vec2(60.0f, 54.0f), camera, "ButtonRankClick", "IconTrophy",
              palette::kSun);
  Button* play = ButtonTo(root, "ButtonPlay", kBottom, Vec2(250.0f, 70.0f), Vec2(40.0f, 54.0f), camera,
                          "ButtonPlayClick", palette::kMint);
  Picture(play->gameObject(), "Glyph", kLeft, Vec2(36.0f), Vec2(34.0f, 0.0f), "GlyphPlay");
  page.textPlay = Label(play->gameObject(), "Text", kMiddle, Vec2(170.0f, 52.0f), Vec2(16.0f, 0.0f), 32);
  AddOutline(*page.textPlay, 2.0f);
}

// The preview's stage: a round platform, and a holder that turns the preview round now and then.
GameObject* BuildStage(GameObject& container) {
  GameObject* stage = GameObject::Create("Stage", &container);
  stage->transform().SetPosition(kStage);
  GameObject* floor = GameObject::Create("Platform", stage);
  floor->transform().localPosition = Vec3(0.0f, -0.1f, 0.0f);
  floor->transform().localScale = Vec3(3.2f, 0.2f, 3.2f);
  auto* mesh = floor->AddComponent<MeshRenderer>();
  mesh->mesh = std::make_shared<Mesh>(MeshPrimitives::Cylinder(Vec4(0.35f, 0.3f, 0.75f, 1.0f), 24));
  mesh->bends = false;
  GameObject* turn = GameObject::Create("PreviewTurn", stage);
  auto* animator = turn->AddComponent<Animator>();
  animator->AddState("Idle", std::make_shared<AnimationClip>("PreviewIdle", 1.0f, WrapMode::loop));
  auto spin = std::make_shared<AnimationClip>("PreviewTurn", 1.6f, WrapMode::once);
  spin->AddCurve("", CurveProperty::localEulerAngles,
                 {Keyframe(0.0f, Vec3(0.0f)), Keyframe(0.8f, Vec3(0.0f, 180.0f, 0.0f)), Keyframe(1.6f, Vec3(0.0f, 360.0f, 0.0f))},
                 Interpolation::smooth);
  animator->AddState("Turn", spin);
  animator->AddTransition({"Idle", "Turn", "TriPlay"});
  animator->AddTransition({"Turn", "Idle", "", true, 1.0f});
  auto* random = turn->AddComponent<CallAniRandom>();
  random->myAnimator = animator;
  random->timeRandom = Vec2(4.0f, 9.0f);
  random->pageContainer = &container;
  return turn;
}

void GiveVoices(PageConstructHero& page) {
  const SoundBank& sounds = SoundBank::Game();
  for (const HeroEntry& entry : HeroCatalogue()) page.audioHero.push_back(sounds.Find(entry.voice));
}

}  // namespace

void BuildHeroPage(GameObject& container) {
  GameObject* cameraObject = GameObject::Create("MainCamera", &container);
  cameraObject->transform().SetPosition(kCameraAt);
  auto* camera = cameraObject->AddComponent<Camera>();
  camera->fieldOfView = 40.0f;
  camera->fog = false;
  camera->clearColour = Vec4(0.16f, 0.2f, 0.48f, 1.0f);
  camera->cullingMask = (1u << 0) | (1u << kLayerHero) | (1u << kLayerNight);
  auto& page = *cameraObject->AddComponent<PageConstructHero>();
  page.pointPreview = BuildStage(container);
  page.scaleHero = Vec3(1.0f);
  page.pointSkis = Vec3(0.0f, 0.35f, 0.0f);
  page.scaleSkis = Vec3(0.9f);
  page.scaleThumbHero = Vec3(0.2f);
  page.scaleThumbSkis = Vec3(0.2f);
  page.valueScrollHero = ScrollOffsets(page.entrySpacing, HeroCatalogue().size());
  page.valueScrollSkis = ScrollOffsets(page.entrySpacing, BoardCatalogue().size());
  GiveVoices(page);

  GameObject* root = Fill(&container, "PageHero");
  AddImage(*Rect(root, "Glow", kMiddle, Vec2(700.0f), Vec2(0.0f, 40.0f)), Vec4(1.0f, 0.8f, 0.5f, 0.18f), "Glow");
  BuildHeader(page, root, cameraObject);
  BuildTabs(page, root, cameraObject);
  Text *title = nullptr, *note = nullptr, *value = nullptr;
  RectTransform* content = nullptr;
  GameObject* heroes = TabPanel(root, "Hero", "ButtonCoinHeroClick", title, note, value, content, cameraObject);
  page.panelBuyHero = heroes;
  page.textCharactersB = title;
  page.textNoteHero = note;
  page.textValueHero = value;
  page.contentHero = content;
  page.entryHero = EntryTemplate("EntryHero", "ButtonHeroClick", camera,
                                 heroes->FindChild("ScrollView")->GetComponent<RectTransform>(), -40.0f);
  GameObject* boards = TabPanel(root, "Skis", "ButtonCoinSkisClick", title, note, value, content, cameraObject);
  page.panelBuySkis = boards;
  page.textHoverboardB = title;
  page.textNoteSkis = note;
  page.textValueSkis = value;
  page.contentSkis = content;
  page.entrySkis = EntryTemplate("EntrySkis", "ButtonSkisClick", camera,
                                 boards->FindChild("ScrollView")->GetComponent<RectTransform>(), 0.0f);
  boards->SetActive(false);
  page.imageSaleHero = Picture(heroes, "Sale", kMiddle, Vec2(60.0f), Vec2(110.0f, 140.0f), "IconStar");
  page.imageSaleSkis = Picture(boards, "Sale", kMiddle, Vec2(60.0f), Vec2(110.0f, 140.0f), "IconStar");
  BuildFooter(page, root, cameraObject);
}

}  // namespace content
