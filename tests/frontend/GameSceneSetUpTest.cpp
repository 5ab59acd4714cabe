// The game scene's set-up order: the stored values are loaded at the scene's creation, the
// resource list publishes at its start, and only then is the main page created and started; the
// resource list's publishing; the pool switch of the main page container.
#include <string>

#include <gtest/gtest.h>

#include "content/GameScenes.h"
#include "content/SoundBank.h"
#include "state/Modules.h"
#include "ui/frontend/CheckActiveMain.h"
#include "session/ListResourcesGame.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "progression/PersistenceFixture.h"
#include "world/rivals/LoadListEnemy.h"
#include "world/track/TerrainController.h"

namespace {

using namespace platform;
using localisation::AllLanguages;
using localisation::Language;

// What the shared state looked like when the main page was created and when it started.
struct Seen {
  // Stays false until Record runs, so a test can tell a hook that never ran from one that saw
  // default values.
  bool called = false;
  // The -1 defaults here and for the launch count match no language index or count that the tests
  // expect.
  int indexLanguage = -1;
  int totalUseGame = -1;
  std::size_t titleFonts = 0;
  bool music = false;
  std::size_t soundPlayers = 0;
  bool pageCreated = false;  // at start: the creation came first
};

// Sits on the main camera beside the page and copies the shared state in its own Awake and Start.
// Because it is added while the camera is still off, both hooks wait until the set-up switches the
// container on, so the copies show what the page could rely on at those two moments.
class MainPageProbe : public ComponentT<MainPageProbe> {
 public:
  MainPageProbe(Seen& atAwake, Seen& atStart) : atAwake_(&atAwake), atStart_(&atStart) {}
  void Awake() override { Record(*atAwake_); }
  void Start() override {
    Record(*atStart_);
    // Becomes true only if Awake had already recorded; a Start that came first would copy false.
    atStart_->pageCreated = atAwake_->called;
  }
  const char* TypeName() const override { return "MainPageProbe"; }

 private:
  static void Record(Seen& seen) {
    seen.called = true;
    seen.indexLanguage = Modules::indexLanguage;
    seen.totalUseGame = Modules::totalUseGame;
    seen.titleFonts = AllLanguages::Get().listFontLangA.size();
    seen.music = Modules::audioBackgrond != nullptr;
    seen.soundPlayers = Modules::audioSource.size();
  }
  // Not owned: both point at locals of the test, which must stay alive while frames run.
  Seen* atAwake_;
  Seen* atStart_;
};

// Registers the game's scenes with the fixture's engine and empties the shared font and flag lists
// before and after each test, since they are static and would otherwise carry over from one test
// to the next.
class GameSceneSetUpTest : public PersistenceFixture {
 protected:
  GameSceneSetUpTest() {
    // With the lists empty here, the fonts counted later can only have come from this test's own
    // set-up.
    AllLanguages::SetFonts({}, {});
    AllLanguages::SetFlagIcons({});
    content::RegisterGameScenes(engine);
  }
  ~GameSceneSetUpTest() override {
    AllLanguages::SetFonts({}, {});
    AllLanguages::SetFlagIcons({});
  }

  // Loads "MainGame"; its builder runs at the end of this frame, before any start.
  void BuildGameScene() {
    // The zero-length frame builds the scene without advancing game time and leaves the new
    // components' starts pending, so a test can look at the state between creation and start.
    engine.LoadScene(content::kMainGameScene);
    engine.Frame(0.0f);
    canvas = GameObject::Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    containMain = canvas->FindDescendant(content::kContainMainGameName);
    ASSERT_NE(containMain, nullptr);
  }

  // Both are null until BuildGameScene fills them. They are fields rather than return values
  // because the ASSERT macros need a function that returns void.
  GameObject* canvas = nullptr;
  GameObject* containMain = nullptr;
};

// Checks the order at three points: after the build only the stored values are there, at the
// page's Awake the resources are there too, and at its Start the Awake has already happened.
TEST_F(GameSceneSetUpTest, StoredValuesLoadAtCreationResourcesAtStartThenTheMainPage) {
  device.systemLanguage = "French";
  // Four stored launches plus this one give the 5 expected below. Language and count must both be
  // set before the build, because the scene's creation reads them.
  store.SetInt("SaveTotalUseGame", 4);
  BuildGameScene();
  // Step 1 already ran at the scene's creation; step 2 waits for the starts.
  EXPECT_EQ(Modules::totalUseGame, 5);
  EXPECT_EQ(Modules::indexLanguage, static_cast<int>(Language::French));
  // No music yet proves that the resource list has not published.
  EXPECT_EQ(Modules::audioBackgrond, nullptr);
  EXPECT_FALSE(containMain->activeSelf());

  Seen atAwake, atStart;
  GameObject* camera = containMain->FindChild(content::kMainCameraName);
  ASSERT_NE(camera, nullptr);
  camera->AddComponent<MainPageProbe>(atAwake, atStart);
  EXPECT_FALSE(atAwake.called);  // the page's camera is off until the resources are out
  // This single frame must run the list's start, switch the container on, and create and start the
  // page, as all the checks below follow it directly.
  engine.Frame(0.01f);

  ASSERT_TRUE(atAwake.called);
  EXPECT_EQ(atAwake.indexLanguage, static_cast<int>(Language::French));
  EXPECT_EQ(atAwake.totalUseGame, 5);
  EXPECT_EQ(atAwake.titleFonts, static_cast<std::size_t>(localisation::kLanguageCount));
  EXPECT_TRUE(atAwake.music);
  EXPECT_GT(atAwake.soundPlayers, 0u);
  ASSERT_TRUE(atStart.called);
  EXPECT_TRUE(atStart.pageCreated);
  EXPECT_TRUE(atStart.music);
  // Stricter than activeSelf: the container's parents must be on as well.
  EXPECT_TRUE(containMain->activeInHierarchy());
  EXPECT_NE(camera->GetComponent<PageMainGame>(), nullptr) << "the main page sits on the main camera";
}

TEST_F(GameSceneSetUpTest, PassingARivalShowsItsPictureAndNameInTheInRunLayerForASecond) {
  BuildGameScene();
  engine.Frame(0.01f);
  auto* terrain = containMain->FindChild(content::kMainCameraName)->GetComponent<TerrainController>();
  ASSERT_NE(terrain, nullptr);
  GameObject* effects = terrain->containEffectAvatar.Get();
  ASSERT_NE(effects, nullptr);
  // The search goes down from the in-run layer by the holder's name, so it fails if the holder
  // hangs elsewhere on the canvas.
  EXPECT_NE(canvas->FindDescendant("ContainUIPlay")->FindDescendant(effects->name()), nullptr);

  auto picture = std::make_shared<platform::Sprite>(platform::Sprite{"Rival", "rival", {}, {}});
  terrain->CreateEffectAvatar(picture, "ANNA");
  ASSERT_EQ(effects->children().size(), 1u);
  const GameObject& shown = *effects->children().front();
  EXPECT_EQ(shown.FindChild("Avatar")->GetComponent<platform::Image>()->sprite, picture);
  EXPECT_EQ(shown.FindChild("TextHighScore")->GetComponent<platform::Text>()->text(), "ANNA");
  // 60 frames of 0.02 s make 1.2 s, which leaves a margin over the one second the picture stays.
  for (int frame = 0; frame < 60; ++frame) engine.Frame(0.02f);
  EXPECT_TRUE(effects->children().empty());
}

TEST_F(GameSceneSetUpTest, EverySoundOfTheSharedHolderIsTheSynthesisedClipOfItsName) {
  BuildGameScene();
  engine.Frame(0.01f);
  // Counts the checks that really expand, so that a type filter matching nothing fails the final
  // comparison instead of passing with no check made.
  int clips = 0;
// The entry's type is pasted onto the macro name, which decides whether the body is kept for that
// entry. The field's own name, turned into a string by #name, is the key looked up in the sound
// bank, so renaming a clip field also changes the sound it must match.
#define TRUNDELO_CHECK_CLIP(type, name, initial, meaning)                                   \
  TRUNDELO_RESOURCE_IF_CLIP_##type(++clips; ASSERT_NE(Modules::name, nullptr) << #name;     \
                                   EXPECT_EQ(Modules::name, content::SoundBank::Game().Find(#name)); \
                                   EXPECT_FALSE(Modules::name->int16Samples().empty()) << #name;)
  TRUNDELO_MODULES_RESOURCES(TRUNDELO_CHECK_CLIP)
#undef TRUNDELO_CHECK_CLIP
  EXPECT_GT(clips, 20);
}

TEST_F(GameSceneSetUpTest, TheResourceObjectCarriesTheRivalListAndIsPublished) {
  BuildGameScene();
  GameObject* resources = Modules::listResources.Get();
  ASSERT_NE(resources, nullptr);
  EXPECT_EQ(resources->name(), content::kListResourcesName);
  EXPECT_NE(resources->GetComponent<LoadListEnemy>(), nullptr);
  EXPECT_NE(resources->GetComponent<ListResourcesGame>(), nullptr);
}

// The system language is set before the build because the index is chosen at creation. The
// expected text and font slot are derived from that index rather than written out, so a changed
// translation does not break the test.
TEST_F(GameSceneSetUpTest, TheWaitLabelShowsTheLoadedLanguageInItsRunningTextFont) {
  device.systemLanguage = "German";
  BuildGameScene();
  engine.Frame(0.01f);
  auto* wait = canvas->FindDescendant("TextWaitAMoment")->GetComponent<Text>();
  const int german = static_cast<int>(Language::German);
  EXPECT_EQ(wait->text(), localisation::Text(AllLanguages::Get().menuWaitMoment, german));
  EXPECT_EQ(wait->fontSlot, localisation::FontSlotB(german));
  // The right slot number is not enough; it must also lead to a font that is there.
  ASSERT_NE(localisation::FontOfSlot(wait->fontSlot), nullptr);
}

// The store starts without a count, so one launch gives 1. The extra frames show that counting
// belongs to the creation and is not repeated as the scene runs.
TEST_F(GameSceneSetUpTest, AGameSceneStartCountsOneLaunch) {
  BuildGameScene();
  engine.Frame(0.01f);
  engine.Frame(0.01f);
  EXPECT_EQ(store.GetInt("SaveTotalUseGame"), 1);
}

// --- The resource list on its own ----------------------------------------------------------------

class ListResourcesGameTest : public PersistenceFixture {
 protected:
  // Clears the same static lists as the scene fixture, so what is read back was published by the
  // list under test.
  ListResourcesGameTest() {
    AllLanguages::SetFonts({}, {});
    AllLanguages::SetFlagIcons({});
  }
  ~ListResourcesGameTest() override {
    AllLanguages::SetFonts({}, {});
    AllLanguages::SetFlagIcons({});
  }
};

// Fills a list by hand, lets it start, and compares the shared state with the list's own fields.
TEST_F(ListResourcesGameTest, StartPublishesEveryListIconAndClip) {
  GameObject* object = GameObject::Create("ListResources");
  // Kept off while the fields are filled, so that no hook sees a half-filled list; the frame after
  // switching it on runs its start.
  object->SetActive(false);
  auto* list = object->AddComponent<ListResourcesGame>();
  list->listIconLang = {"FlagA", "FlagB"};
  list->listFontLangA = {"FontA0", "FontA1"};
  list->listFontLangB = {"FontB0", "FontB1"};
  // Each call makes a separate sprite, so the comparisons below notice swapped or mixed-up icons.
  auto sprite = [](const char* name) {
    auto made = std::make_shared<Sprite>();
    made->name = name;
    return SpriteRef(made);
  };
  list->listIconItem = {sprite("item0"), sprite("item1"), sprite("item2")};
  list->listIconBonus = {sprite("bonus0")};
  list->listMissions.resize(4);
  list->listChallenge.push_back(ListChallengeClass{"T", Ref<GameObject>("model")});
  list->iconHeadStart = sprite("head");
  list->iconScoreBooster = sprite("booster");
  list->iconAvatarNull = sprite("avatar");
  // Asks for five sound players; the last check expects each of them on the list's own object.
  list->countAudioSource = 5;
  list->audioBackgrond = AudioClip::WithLength("music", 10.0f);
  list->audioPoFar = AudioClip::WithLength("far", 1.0f);
  list->audioButton = AudioClip::WithLength("button", 1.0f);
  list->textWaitAMoment = GameObject::Create("Wait")->AddComponent<Text>();
  object->SetActive(true);
  engine.Frame(0.01f);

  EXPECT_EQ(AllLanguages::Get().listIconLang, (std::vector<std::string>{"FlagA", "FlagB"}));
  EXPECT_EQ(AllLanguages::Get().listFontLangA, (std::vector<std::string>{"FontA0", "FontA1"}));
  EXPECT_EQ(AllLanguages::Get().listFontLangB, (std::vector<std::string>{"FontB0", "FontB1"}));
  EXPECT_EQ(Modules::listIconItem, list->listIconItem);
  EXPECT_EQ(Modules::listIconBonus, list->listIconBonus);
  EXPECT_EQ(Modules::listMissions.size(), 4u);
  ASSERT_EQ(Modules::listChallenge.size(), 1u);
  EXPECT_EQ(Modules::listChallenge[0].value, "T");
  EXPECT_EQ(Modules::iconHeadStart, list->iconHeadStart);
  EXPECT_EQ(Modules::iconScoreBooster, list->iconScoreBooster);
  EXPECT_EQ(Modules::iconAvatarNull, list->iconAvatarNull);
  EXPECT_EQ(Modules::audioBackgrond, list->audioBackgrond);
  EXPECT_EQ(Modules::audioPoFar, list->audioPoFar);
  EXPECT_EQ(Modules::audioButton, list->audioButton);
  EXPECT_EQ(Modules::audioSwipeUp, nullptr);  // a clip the list does not hold stays empty
  ASSERT_EQ(Modules::audioSource.size(), 5u);
  for (const auto& player : Modules::audioSource) EXPECT_EQ(player->gameObject(), object);
}

// --- The pool switch ------------------------------------------------------------------------------

class CheckActiveMainTest : public PersistenceFixture {};

// The pool starts off and is published before the component is added, so the first check shows
// that adding it to an active container switches the pool on at once. No frame is run: each later
// switch must also reach the pool immediately.
TEST_F(CheckActiveMainTest, ThePoolFollowsTheMainPageContainer) {
  GameObject* pool = GameObject::Create("Pool");
  pool->SetActive(false);
  Modules::poolTerrains = pool;
  GameObject* container = GameObject::Create("ContainMainGame");
  container->AddComponent<CheckActiveMain>();
  EXPECT_TRUE(pool->activeSelf());
  container->SetActive(false);
  EXPECT_FALSE(pool->activeSelf());
  container->SetActive(true);
  EXPECT_TRUE(pool->activeSelf());
}

TEST_F(CheckActiveMainTest, WithoutAPoolNothingHappens) {
  GameObject* container = GameObject::Create("ContainMainGame");
  container->AddComponent<CheckActiveMain>();
  // The engine counts errors raised in callbacks instead of passing them to the test, so an
  // unchanged count is the sign that both switches ran without one.
  const auto errors = engine.callbackErrorCount();
  container->SetActive(false);
  container->SetActive(true);
  EXPECT_EQ(engine.callbackErrorCount(), errors);
}

}  // namespace
