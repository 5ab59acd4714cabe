// Scene builders of the game: the loading scene with its loader, progress bar and persistent
// pools, and "MainGame" with its start-up components in their set-up order.
#include "content/GameScenes.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "content/CharacterCatalogue.h"
#include "content/CharacterContentLoader.h"
#include "content/CharacterContentValidator.h"
#include "content/MissionContent.h"
#include "content/HouseAdPages.h"
#include "content/MainPageScene.h"
#include "content/PickupPools.h"
#include "content/SceneWidgets.h"
#include "content/SoundBank.h"
#include "content/SpriteAtlas.h"
#include "content/StartUpContent.h"
#include "content/TrackContentLoader.h"
#include "content/TrackContentValidator.h"
#include "world/cosmetic/ChangeHeightFog.h"
#include "world/cosmetic/ShadowFixed.h"
#include "world/cosmetic/RunEffectPanel.h"
#include "state/Modules.h"
#include "state/ModulesResources.h"
#include "state/TypeItems.h"
#include "ui/frontend/CheckActiveMain.h"
#include "ui/frontend/DebugController.h"
#include "session/SessionServices.h"
#include "session/ListResourcesGame.h"
#include "session/LoadController.h"
#include "session/LoadDataGame.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/online/CallNotifications.h"
#include "ui/online/GetCountryPlayer.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/online/ADSController.h"
#include "ui/online/BackKeyAdvert.h"
#include "ui/online/BannerOrientation.h"
#include "platform/Animation.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/Canvas.h"
#include "platform/Engine.h"
#include "platform/Image.h"
#include "platform/Layers.h"
#include "platform/Mesh.h"
#include "platform/MeshRenderer.h"
#include "platform/Log.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"
#include "ui/progression/ListCharacterUse.h"
#include "ui/progression/SkisController.h"
#include "world/rivals/EnemyController.h"
#include "world/rivals/LoadListEnemy.h"
#include "world/runner/HeroController.h"
#include "world/track/CreatePoolTerrains.h"
#include "world/track/CameraController.h"
#include "world/track/HighItemsController.h"
#include "world/track/TerrainController.h"

namespace content {

using namespace platform;

namespace {

// Switches the main page container on once the resource list has published, so that the main
// page's creation and start see the loaded values and the published resources. Its start runs
// after the resource list's because it is created after it.
class MainGameSetUp : public ComponentT<MainGameSetUp> {
 public:
  Ref<GameObject> containMainGame{"containMainGame"};
  Ref<GameObject> mainCamera{"mainCamera"};
  Ref<GameObject> waitLabel{"waitLabel"};  // shown while the game scene sets itself up

  void Start() override {
    containMainGame->SetActive(true);
    mainCamera->SetActive(true);
  }
  void Update() override {
    // The main page has started by now: the wait label has done its job.
    if (GameObject* label = waitLabel.Get()) label->SetActive(false);
    SetEnabled(false);
  }

  const char* TypeName() const override { return "MainGameSetUp"; }
};

// The game's named layers, before any content is placed on them.
void DefineGameLayers() {
  Layers::Define(kLayerTerrain, "VOD-Terrain");
  Layers::Define(kLayerBarrier, "VOD-Barrier");
  Layers::Define(kLayerHero, "VOD-Hero");
  Layers::Define(kLayerNight, "VOD-Night");
}

// Track content names its sounds (a barrier's horn) from the synthesised bank.
TrackLoadOptions SoundOptions() {
  return TrackLoadOptions{[](const std::string& name) { return SoundBank::Game().Find(name); }};
}

// The scheduler's tunables as the track content gave them; the game scene's scheduler takes them.
// Empty lists until the content has been read (or when it was broken).
TrackSchedulerTunables& LoadedSchedulerTunables() {
  static TrackSchedulerTunables tunables;
  return tunables;
}

// What the loading scene builds while its first wait runs, one step a frame: the content read
// at start-up (when main handed it over; else each step reads its part), and the segment
// templates, which the pickups' pools copy from.
struct LoadingBuild {
  std::shared_ptr<StartUpContent> read;
  std::vector<GameObject*> segments;
};

// Builds the pool's designs from the track content and keeps the scheduler's tunables. Broken
// content is logged with every fault and leaves the pool empty: the bar fills at once.
// The segment templates, also handed to the pickups' pools; none when the track is broken.
std::vector<GameObject*> LoadTrackIntoPool(CreatePoolTerrains& pool, LoadingBuild& build) {
  TrackContentReadResult result =
      build.read ? std::move(build.read->track) : ReadTrackContent(ContentFolder() / "track");
  if (!result.problems.empty()) {
    for (const auto& problem : result.problems) Log().error("track content: {}", problem.ToString());
    return {};
  }
  std::vector<GameObject*> templates = BuildSegmentTemplates(result.content, SoundOptions());
  ApplyToPool(result.content, templates, pool);
  LoadedSchedulerTunables() = result.content.scheduler;
  return templates;
}

// The characters, boards, power-up models, police car and camera animation read while loading;
// their templates live as long as the process, like the track's.
struct LoadedCharacters {
  CharacterContent content;
  CharacterTemplates templates;
  Modules::ObjectRefList heroes, boards;  // the catalogue's characters and boards, in its order
};

LoadedCharacters& Characters() {
  static LoadedCharacters loaded;
  return loaded;
}

// The runner's fake shadow: a dark disc on whatever floor lies under its probe point.
void GiveRunnerAShadow(GameObject& runner) {
  GameObject* disc = GameObject::CreateTemplate("FakeShadow");
  disc->transform().localScale = Vec3(1.6f, 1.0f, 1.2f);
  auto* mesh = disc->AddComponent<MeshRenderer>();
  mesh->mesh = std::make_shared<Mesh>(MeshPrimitives::Disc(Vec4(0.0f, 0.0f, 0.0f, 1.0f)));
  mesh->tint = Vec4(1.0f, 1.0f, 1.0f, 0.35f);  // see-through
  mesh->unlit = true;
  auto* shadow = runner.AddComponent<ShadowFixed>();
  shadow->fakeShadow = disc;
  shadow->pointRaycast = runner.FindDescendant("pointCheckRay");
  shadow->colliderAllow = (1u << kLayerTerrain) | (1u << kLayerBarrier);
}

// The character and board lists in catalogue order: each runner and board model of the table
// gets its code, price and description; a model the table lacks is not sold. The game scene's
// ListCharacterUse publishes them.
void BuildCatalogue(const CharacterTemplates& templates, Modules::ObjectRefList& heroes, Modules::ObjectRefList& boards) {
  heroes.clear();
  boards.clear();
  for (const HeroEntry& entry : HeroCatalogue()) {
    GameObject* templ = templates.Find(entry.model);
    auto* hero = templ != nullptr ? templ->GetComponent<HeroController>() : nullptr;
    if (hero == nullptr) {
      Log().warn("character catalogue: no runner model '{}' for character {}", entry.model, entry.id);
      continue;
    }
    hero->idHero = entry.id;
    hero->costHero = entry.cost;
    hero->noteHero = std::to_string(entry.note);
    heroes.emplace_back(templ);
  }
  for (const BoardEntry& entry : BoardCatalogue()) {
    GameObject* templ = templates.Find(entry.model);
    if (templ == nullptr) {
      Log().warn("character catalogue: no board model '{}' for board {}", entry.model, entry.id);
      continue;
    }
    auto* board = templ->AddComponent<SkisController>();
    board->idSkis = entry.id;
    board->costSkis = entry.cost;
    board->noteSkis = entry.note;
    boards.emplace_back(templ);
  }
}

// Builds every character template and gives the runner and the pursuer their controllers, the
// boards their catalogue entries; publishes the character and board lists.
void LoadCharacters(LoadingBuild& build) {
  CharacterContentReadResult result =
      build.read ? std::move(build.read->characters) : ReadCharacterContent(ContentFolder() / "characters");
  if (!result.problems.empty()) {
    for (const auto& problem : result.problems) Log().error("character content: {}", problem.ToString());
    return;
  }
  LoadedCharacters& loaded = Characters();
  loaded.content = std::move(result.content);
  loaded.templates = BuildCharacterTemplates(loaded.content);
  for (const ModelDesign& model : loaded.content.models) {
    GameObject* templ = loaded.templates.Find(model.code);
    if (templ == nullptr) continue;
    if (model.kind == ModelKind::runner) {
      ConfigureHero(model, *templ->AddComponent<HeroController>());
      GiveRunnerAShadow(*templ);
      templ->GetComponent<HeroController>()->codeBody = model.code;
    } else if (model.kind == ModelKind::pursuer) {
      auto* enemy = templ->AddComponent<EnemyController>();
      const PursuerClips clips = PursuerClipNames(model);
      enemy->aniEnemy = templ->GetComponent<Animation>();
      enemy->aniRun = clips.aniRun;
      enemy->aniJump = clips.aniJump;
      enemy->aniFall = clips.aniFall;
      enemy->aniStan = clips.aniStan;
      enemy->aniAttack = clips.aniAttack;
      enemy->aniIdleStart = clips.aniIdleStart;
    }
  }
  BuildCatalogue(loaded.templates, loaded.heroes, loaded.boards);
}

// A persistent root object: it survives the switch to the game scene.
GameObject* CreatePersistent(const char* name) {
  GameObject* object = GameObject::Create(name);
  GameObject::DontDestroyOnLoad(object);
  return object;
}

// The loading screen's closing effect: a cover that fades in over the bar before the switch.
GameObject* BuildClosingEffect(GameObject& canvas) {
  GameObject* panel = GameObject::Create("EffectPanel", &canvas);
  panel->SetActive(false);
  panel->AddComponent<Image>()->SetColor(Vec4(0.08f, 0.1f, 0.2f, 0.0f));
  auto* animator = panel->AddComponent<Animator>();
  auto hidden = std::make_shared<AnimationClip>("EffectPanelIdle", 0.1f, WrapMode::loop);
  hidden->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 0.0f)});
  auto close = std::make_shared<AnimationClip>("EffectPanelClose", 1.0f, WrapMode::clampForever);
  close->AddCurve("", CurveProperty::alpha, {Keyframe(0.0f, 0.0f), Keyframe(1.0f, 1.0f)}, Interpolation::smooth);
  animator->AddState("Idle", hidden);
  animator->AddState("Close", close);
  animator->AddTransition({Animator::kAnyState, "Close", "TriClose"});
  panel->AddComponent<RunEffectPanel>()->startOpen = false;
  return panel;
}

// The loading screen behind the bar: a deep sky with a warm glow, a burst of rays behind the
// logo, the tagline, and the bar's track.
void BuildLoadingLook(GameObject& canvas) {
  using widgets::AddImage;
  using widgets::Fill;
  using widgets::Rect;
  AddImage(*Fill(&canvas, "Backdrop"), Vec4(0.13f, 0.30f, 0.72f, 1.0f));
  AddImage(*Rect(&canvas, "BackdropLow", Vec2(0.5f, 0.0f), Vec2(1100.0f, 900.0f)), Vec4(0.04f, 0.08f, 0.28f, 0.9f),
           "Glow");
  AddImage(*Rect(&canvas, "Sunrise", Vec2(0.5f, 0.62f), Vec2(760.0f)), Vec4(1.0f, 0.72f, 0.35f, 0.55f), "Glow");
  AddImage(*Rect(&canvas, "Rays", Vec2(0.5f, 0.62f), Vec2(680.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.13f), "Burst");
  widgets::Picture(&canvas, "Logo", Vec2(0.5f, 0.62f), Vec2(420.0f, 131.0f), Vec2(0.0f), "Logo");
  Text* tagline = widgets::Label(&canvas, "Tagline", Vec2(0.5f, 0.62f), Vec2(420.0f, 40.0f), Vec2(0.0f, -100.0f), 26);
  tagline->SetText("Run fast. Jump high. Never stop!");
  widgets::AddOutline(*tagline, 2.0f);
  AddImage(*Rect(&canvas, "ProgressBack", Vec2(0.5f, 0.15f), Vec2(376.0f, 38.0f)), Vec4(0.03f, 0.05f, 0.16f, 0.8f),
           "BarBack");
}

// The steps the loader does while its first wait runs, in this order: the characters, the
// segment templates into the pool, then the pickups' controller with its pools copied from the
// segments (its start, the frame after, finds them filled). The last two need the sound bank (a
// barrier's horn, the pickups' sounds), whose synthesis runs meanwhile: they wait until half the
// first wait has passed, by when it has long ended.
std::vector<LoadController::Preparation> LoadingSteps(CreatePoolTerrains& pool, GameObject& poolOthers) {
  constexpr float kAfterTheSounds = 0.5f;
  auto build = std::make_shared<LoadingBuild>();
  build->read = TakeStartUpContent();
  Ref<CreatePoolTerrains> poolRef(&pool);
  Ref<GameObject> othersRef(&poolOthers);
  return {
      {[build] { LoadCharacters(*build); }},
      {[build, poolRef] {
         if (CreatePoolTerrains* target = poolRef.Get()) build->segments = LoadTrackIntoPool(*target, *build);
       },
       kAfterTheSounds},
      {[build, othersRef] {
         if (GameObject* others = othersRef.Get())
           FillPickupPools(*others->AddComponent<HighItemsController>(), build->segments);
         // The templates go once the pool is built; nothing may point at them after.
         build->segments.clear();
       },
       kAfterTheSounds},
  };
}

void BuildLoadingScene() {
  // The loading scene runs once per process: the pools it makes live until the end. The UI
  // atlas is read first, so that every screen built from here on finds its sprites.
  SpriteAtlas::LoadGame(ContentFolder());
  GameObject* poolTerrains = CreatePersistent(kPoolTerrainsName);
  auto* pool = poolTerrains->AddComponent<CreatePoolTerrains>();
  GameObject* poolOthers = CreatePersistent(kPoolOthersName);

  GameObject* canvas = GameObject::Create("CanvasLoading");
  canvas->AddComponent<Canvas>();
  BuildLoadingLook(*canvas);
  GameObject* barObject = GameObject::Create(kProgressBarName, canvas);
  barObject->AddComponent<RectTransform>()->Place(Vec2(0.5f, 0.15f), Vec2(360.0f, 24.0f));
  auto* bar = widgets::AddFillBar(*barObject, Vec4(1.0f, 0.55f, 0.0f, 1.0f));
  bar->SetFillAmount(0.0f);
  GameObject* effectPanel = BuildClosingEffect(*canvas);

  auto* loader = GameObject::Create("LoadController")->AddComponent<LoadController>();
  loader->poolTerrains = poolTerrains;
  loader->poolOthers = poolOthers;
  loader->imgProgress = bar;
  loader->colorStart = Vec4(1.0f, 0.55f, 0.0f, 1.0f);
  loader->colorEnd = Vec4(0.2f, 0.85f, 0.2f, 1.0f);
  loader->effectPanel = effectPanel;
  loader->preparations = LoadingSteps(*pool, *poolOthers);
  Log().info("scene '{}' ready", kLoadingScene);
}

// The atlas sprite of that name, or, without one, a flat stand-in of that name (no texture: drawn
// as a plain rectangle in the image's colour).
SpriteRef AtlasIcon(const std::string& name) {
  if (SpriteRef sprite = SpriteAtlas::Resolve(name)) return sprite;
  auto standIn = std::make_shared<Sprite>();
  standIn->name = name;
  return standIn;
}

// The icon of each kind of item, in TypeItems order; markers and bonus-road pieces show a star.
std::string ItemIconName(TypeItems item) {
  switch (item) {
    case TypeItems::coin: return "IconCoin";
    case TypeItems::key: return "IconKey";
    case TypeItems::sneaker: return "IconSneaker";
    case TypeItems::magnet: return "IconMagnet";
    case TypeItems::jetpack: return "IconJetpack";
    case TypeItems::trampoline: return "IconTrampoline";
    case TypeItems::xpoint: return "IconMultiplier";
    case TypeItems::hoverboard: return "IconHoverboard";
    case TypeItems::scoreBooster: return "IconScoreBooster";
    case TypeItems::headStart: return "IconHeadStart";
    case TypeItems::mysteryBox: return "IconMysteryBox";
    case TypeItems::hoverbike: return "IconHoverbike";
    case TypeItems::balloon: return "IconBalloon";
    case TypeItems::missions: return "IconMissions";
    case TypeItems::challenge: return "IconChallenge";
    default: return "IconStar";
  }
}

}  // namespace

std::vector<SpriteRef> ItemIcons() {
  std::vector<SpriteRef> icons;
  for (int item = 0; item <= static_cast<int>(TypeItems::endTunner); ++item)
    icons.push_back(AtlasIcon(ItemIconName(static_cast<TypeItems>(item))));
  return icons;
}

std::vector<SpriteRef> PanelIcons() {
  const std::vector<SpriteRef> byKind = ItemIcons();
  std::vector<SpriteRef> icons;
  for (TypeItems kind : kPanelIconItems) icons.push_back(byKind[static_cast<std::size_t>(kind)]);
  return icons;
}

// The player's country and the reminder, each on its own object; they start after the start-up
// load has read the settings and chosen the language. Reminders fall on any weekday, in the
// evening on working days and late in the morning at the weekend.
void BuildCountryAndReminder() {
  GameObject::Create("GetCountryPlayer")->AddComponent<GetCountryPlayer>();
  auto* reminder = GameObject::Create("CallNotifications")->AddComponent<CallNotifications>();
  constexpr std::array<const char*, 7> kDays{"Monday", "Tuesday", "Wednesday", "Thursday",
                                             "Friday", "Saturday", "Sunday"};
  for (std::size_t day = 0; day < kDays.size(); ++day)
    reminder->dayOfWeek.push_back(DayOfWeek{kDays[day], true, day < 5 ? "18:30:00" : "10:30:00"});
}

namespace {

// Resources of the game scene: each language's installed font family and flag, the synthesised
// bank's sounds by the fields' names, and the atlas's icons of the items, rewards and the
// rival without a picture.
void FillStandInResources(ListResourcesGame& resources) {
  static constexpr std::array<const char*, localisation::kLanguageCount> kFlagNames{
      "FlagEN", "FlagRU", "FlagFR", "FlagDE", "FlagES", "FlagPT", "FlagAR", "FlagJA", "FlagKO", "FlagZH", "FlagVI"};
  for (const char* flag : kFlagNames) resources.listIconLang.emplace_back(flag);
  resources.listFontLangA = localisation::LanguageFontList(localisation::FontList::titles);
  resources.listFontLangB = localisation::LanguageFontList(localisation::FontList::running);
  resources.listIconItem = PanelIcons();
  for (const char* bonus : {"IconCoin", "IconKey", "IconHoverboard", "IconHeadStart", "IconScoreBooster"})
    resources.listIconBonus.push_back(AtlasIcon(bonus));
  resources.listMissions = MissionItemCatalogue();
  resources.listChallenge = ChallengeLetterCatalogue();
  resources.iconHeadStart = AtlasIcon("IconHeadStart");
  resources.iconScoreBooster = AtlasIcon("IconScoreBooster");
  resources.iconAvatarNull = AtlasIcon("IconAvatarNull");
  const SoundBank& sounds = SoundBank::Game();
#define TRUNDELO_BANK_CLIP(type, name, initial, meaning) \
  TRUNDELO_RESOURCE_IF_CLIP_##type(resources.name = sounds.Find(#name);)
  TRUNDELO_MODULES_RESOURCES(TRUNDELO_BANK_CLIP)
#undef TRUNDELO_BANK_CLIP
}

// The main camera, the child "MainCamera" of the main page's container as on every page: behind
// and above the runner looking down the track, following once the menu's camera animation has
// played; its fog thins during a balloon flight. It carries the main page, so it stays off until
// the page may be created.
GameObject* BuildMainCamera(GameObject& containMain) {
  GameObject* object = GameObject::Create(kMainCameraName, &containMain);
  object->SetActive(false);
  object->AddComponent<Camera>();
  ApplyToScheduler(LoadedSchedulerTunables(), *object->AddComponent<TerrainController>());
  auto* follow = object->AddComponent<CameraController>();
  follow->originPoint = Vec3(0.0f, 8.0f, -12.0f);
  follow->originAngle = Vec3(14.0f, 0.0f, 0.0f);
  follow->ResetPointAngle();
  auto* fog = object->AddComponent<ChangeHeightFog>();
  fog->matBGFakeCity = kBackdropMaterial;
  fog->SetEnabled(false);
  return object;
}

// The page's templates from the character content: pursuer, police car and power-up models, and
// the camera's menu-to-run animation.
void GiveCharactersToPage(PageMainGame& page, GameObject& camera) {
  const LoadedCharacters& loaded = Characters();
  for (const ModelDesign& model : loaded.content.models) {
    if (model.kind == ModelKind::camera && model.animator) AddAnimator(model, camera);
    GameObject* templ = loaded.templates.Find(model.code);
    if (templ == nullptr) continue;
    if (model.kind == ModelKind::pursuer) page.enemyLeft = templ;
    if (model.code == "PoliceCar") page.policeCar = templ;
    if (model.code == "ShoeLeft") Modules::itemShoeLeft = templ;
    if (model.code == "ShoeRight") Modules::itemShoeRight = templ;
    if (model.code == "Magnet") Modules::itemMagnet = templ;
    if (model.code == "Rocket") Modules::itemRocket = templ;
    if (model.code == "Cable") Modules::itemCable = templ;
  }
  // The pursuer waits behind the runner's start mark; the police car stands beside the track.
  page.pointStartEnemyLeft = Vec3(1.5f, 0.0f, -7.0f);
  page.pointPoliceCar = Vec3(-5.5f, 0.0f, -4.0f);
}

void BuildMainGameScene() {
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<RectTransform>();
  auto* waitText = widgets::Label(canvas, "TextWaitAMoment", Vec2(0.5f, 1.0f), Vec2(300.0f, 30.0f), Vec2(0.0f, -180.0f), 18);

  // The catalogue of characters and boards, published at its start (before the main page's).
  auto* catalogue = GameObject::Create("ListCharacterUse")->AddComponent<ListCharacterUse>();
  catalogue->listHero = Characters().heroes;
  catalogue->listSkis = Characters().boards;

  // The advertising controller and the second network's back-key and banner-orientation
  // components, there before the main page first resets (it asks for an interstitial).
  GameObject* ads = GameObject::Create("ADSController");
  ads->AddComponent<ADSController>();
  ads->AddComponent<BackKeyAdvert>();
  ads->AddComponent<BannerOrientation>();

  // 1. The start-up data, switched on once its reference is set: its creation loads everything.
  GameObject* startUp = GameObject::Create("LoadDataGame");
  startUp->SetActive(false);
  auto* loadData = startUp->AddComponent<LoadDataGame>();
  GameObject* listResources = GameObject::Create(kListResourcesName);
  listResources->SetActive(false);
  listResources->AddComponent<LoadListEnemy>();
  auto* resources = listResources->AddComponent<ListResourcesGame>();
  FillStandInResources(*resources);
  resources->textWaitAMoment = waitText;
  loadData->listResources = listResources;
  startUp->SetActive(true);

  // 2. The resource list publishes at its start.
  listResources->SetActive(true);
  BuildCountryAndReminder();

  // 3. and 4. The main page: created, then started, once the resources are out.
  GameObject* containMain = GameObject::Create(kContainMainGameName, canvas);
  containMain->SetActive(false);
  containMain->AddComponent<RectTransform>()->Stretch();
  containMain->AddComponent<CheckActiveMain>();
  GameObject* camera = BuildMainCamera(*containMain);
  PageMainGame& page = BuildMainPage(*camera, *canvas);
  GiveCharactersToPage(page, *camera);
  auto* setUp = GameObject::Create("MainGameSetUp")->AddComponent<MainGameSetUp>();
  setUp->containMainGame = containMain;
  setUp->mainCamera = camera;
  setUp->waitLabel = waitText->gameObject();

  // The frame-rate lines: only the newest shows, in a one-line window at the bottom left.
  auto* debug = widgets::Rect(canvas, "DebugController", Vec2(0.0f), Vec2(120.0f, 16.0f), Vec2(64.0f, 10.0f));
  debug->AddComponent<RectMask>();
  auto* debugText = widgets::Label(debug, "TextDebug", Vec2(0.5f), Vec2(120.0f, 16.0f), Vec2(0.0f), 12);
  debugText->alignment = UiAnchor::lowerLeft;
  debugText->bestFit = false;
  debug->SetActive(false);
  debug->AddComponent<DebugController>()->textDebug = debugText;
  debug->SetActive(true);
  BuildHouseAdScreen(*canvas);  // last: the adverts cover every page
  Log().info("scene '{}' ready", kMainGameScene);
}

}  // namespace

void RegisterGameScenes(Engine& engine) {
  session::InstallServices();
  DefineGameLayers();
  engine.RegisterScene(kLoadingScene, BuildLoadingScene);
  engine.RegisterScene(kMainGameScene, BuildMainGameScene);
}

}  // namespace content
