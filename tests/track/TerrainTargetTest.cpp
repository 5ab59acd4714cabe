// The next-target display: points still missing, passing the player's best or a rival, the
// effect when one is passed, and the download of the next rival's picture.
#include <gtest/gtest.h>

#include <httplib.h>
#include <stb/stb_image_write.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <thread>

#include "ui/localisation/AllLanguages.h"
#include "platform/Image.h"
#include "platform/Text.h"
#include "platform/WebClient.h"
#include "track/TerrainScene.h"

namespace terrain_test {
namespace {

using platform::GameObject;

// Checks the display of the next score to beat and what happens when the player reaches it. The
// fixture builds the panel, the points text and an effect template by hand and stops the world, so
// the score changes only through Score, which sets it and runs one frame. The rivals live in three
// parallel Modules lists whose last entry is the current target; passing it drops that entry and
// moves the panel on to the one before. The picture tests add a web client and a local HTTP server
// that answers with PNGs made in memory, and run frames until the answer has come in.
std::string EncodePng(int width, int height) {
  std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width * height * 4), 200);
  std::string png;
  auto append = [](void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
  };
  stbi_write_png_to_func(append, &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

class TerrainTargetTest : public TerrainScene {
 protected:
  TerrainTargetTest() {
    AddDesign({"A", 10.0f});
    AddScene({"A", "A", "A", "A", "A", "A"});
    BuildPool();
    AddScheduler();
    terrain->ResetTerrain();
    Modules::statusGame = StatusGame::play;
    Modules::speedGame = 0.0f;  // the score is set by hand

    panel = GameObject::Create("PanelHighScoreNow");
    avatar = GameObject::Create("Avatar", panel)->AddComponent<platform::Image>();
    // A sprite of its own, so that tests can tell a kept picture from the placeholder or a
    // downloaded one by comparing pointers.
    avatar->sprite = ownPicture;
    name = GameObject::Create("TextHighScore", panel)->AddComponent<platform::Text>();
    name->SetText("BOB");
    Modules::panelHighScoreNow = panel;
    points = GameObject::Create("TextPoints")->AddComponent<platform::Text>();
    Modules::textHighScore = points;
    Modules::iconAvatarNull = placeholder;

    // The children carry the same names as those of the panel. The effects created from this
    // template land in the container below, where the tests count them.
    GameObject* effect = GameObject::CreateTemplate("EffectAvatar");
    GameObject::Create("Avatar", effect)->AddComponent<platform::Image>();
    GameObject::Create("TextHighScore", effect)->AddComponent<platform::Text>();
    terrain->effectAvatar = effect;
    effects = GameObject::Create("ContainEffects");
    terrain->containEffectAvatar = effects;
  }

  void Rivals(std::vector<std::string> urls, std::vector<std::string> names, std::vector<float> scores) {
    Modules::fbAvatarEnemy = std::move(urls);
    Modules::fbNameEnemy = std::move(names);
    Modules::fbHighScore = std::move(scores);
  }

  // Each call also moves game time on by 0.02 s, which counts towards the effect throttle and the
  // lifetime of effects.
  void Score(float score) {
    Modules::scorePlayer = score;
    engine.Frame(0.02f);
  }

  const GameObject& Effect(std::size_t i) const { return *effects->children().at(i); }
  static std::string EffectName(const GameObject& effect) {
    return effect.FindChild("TextHighScore")->GetComponent<platform::Text>()->text();
  }

  platform::SpriteRef ownPicture = std::make_shared<platform::Sprite>(platform::Sprite{"Own", "own", {}, {}});
  platform::SpriteRef placeholder = std::make_shared<platform::Sprite>(platform::Sprite{"Null", "null", {}, {}});
  GameObject* panel = nullptr;
  platform::Image* avatar = nullptr;
  platform::Text* name = nullptr;
  platform::Text* points = nullptr;
  GameObject* effects = nullptr;
};

TEST_F(TerrainTargetTest, OwnBestShowsThePointsMissingThenIsPassedOnce) {
  Modules::totalScoreNow = 100.0f;
  Score(39.5f);
  EXPECT_EQ(points->text(), "60");  // 60.5 to even
  // Reaching the target is enough; it need not be exceeded. With no rivals listed, the target is
  // the player's own best, so the panel closes and the effect shows the high score text instead of
  // a name.
  Score(100.0f);
  EXPECT_FALSE(panel->activeSelf());
  ASSERT_EQ(effects->children().size(), 1u);
  EXPECT_EQ(EffectName(Effect(0)), localisation::Text(localisation::AllLanguages::Get().playHighScore, 0));
  EXPECT_EQ(Effect(0).FindChild("Avatar")->GetComponent<platform::Image>()->sprite, ownPicture);
  Score(500.0f);
  EXPECT_EQ(effects->children().size(), 1u);  // the panel is gone: nothing more
  for (int frame = 0; frame < 60; ++frame) engine.Frame(0.02f);  // the effect lasts 1 s
  EXPECT_EQ(effects->children().size(), 0u);
}

// A huge target once showed heap bytes: snprintf's would-be length was taken as the text's length.
TEST_F(TerrainTargetTest, AHugeTargetShowsDigitsOnlyAndNeverPastTheBuffer) {
  // Written out in full this number has 39 digits, more than the 31 characters allowed below.
  Modules::totalScoreNow = 3.0e38f;
  Score(0.0f);
  const std::string shown = points->text();
  EXPECT_FALSE(shown.empty());
  EXPECT_LT(shown.size(), 32u);
  for (char c : shown) EXPECT_TRUE(c >= '0' && c <= '9') << shown;
}

TEST_F(TerrainTargetTest, RivalScoresFromOutsideAreBoundedWhenRead) {
  const struct {
    // NaN and negative scores become 0. The upper bound 2147483520 is 2^31 - 128, the largest
    // float below 2^31, so a bounded target still fits a 32-bit int.
    float given, target;
  } cases[] = {{std::nanf(""), 0.0f}, {-50.0f, 0.0f}, {3.0e38f, 2147483520.0f}, {1234.0f, 1234.0f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    Rivals({"Null", "Null"}, {"next", "current"}, {c.given, 10.0f});
    Modules::totalScoreNow = 10.0f;
    panel->SetActive(true);
    Score(20.0f);  // the current rival is passed; the next one becomes the target
    EXPECT_EQ(Modules::totalScoreNow, c.target);
  }
}

TEST_F(TerrainTargetTest, PassedRivalIsReplacedByTheNextOne) {
  // The current rival is the last entry, bob with 200; the first entry is the one that follows
  // him.
  Rivals({"Null", "Null"}, {"zoë ann", "bob"}, {500.0f, 200.0f});
  Modules::totalScoreNow = 200.0f;
  Score(150.0f);
  EXPECT_EQ(points->text(), "50");
  Score(200.0f);
  ASSERT_EQ(effects->children().size(), 1u);
  // The effect names the rival just passed, while the panel already shows the next one.
  EXPECT_EQ(EffectName(Effect(0)), "BOB");
  EXPECT_EQ(name->text(), "ZOë ANN");  // other letters are left as they are
  EXPECT_EQ(avatar->sprite, placeholder);
  EXPECT_EQ(Modules::totalScoreNow, 500.0f);
  EXPECT_EQ(Modules::fbHighScore, std::vector<float>{500.0f});
  EXPECT_EQ(Modules::fbNameEnemy.size(), 1u);
  EXPECT_TRUE(panel->activeSelf());
  // The points now count towards the new target: 500 - 210 = 290.
  Score(210.0f);
  EXPECT_EQ(points->text(), "290");

  for (int frame = 0; frame < 15; ++frame) engine.Frame(0.02f);  // past the effect throttle
  Score(600.0f);  // the last rival: the panel goes
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_TRUE(Modules::fbHighScore.empty());
  EXPECT_TRUE(Modules::fbAvatarEnemy.empty());
  // The first effect is only about 0.35 s old and lasts 1 s, so both are still there.
  EXPECT_EQ(effects->children().size(), 2u);
}

TEST_F(TerrainTargetTest, EffectsAreThrottledToOneInAFifthOfASecond) {
  Rivals({"Null", "Null", "Null", "Null"}, {"d", "c", "b", "a"}, {400.0f, 300.0f, 200.0f, 100.0f});
  Modules::totalScoreNow = 100.0f;
  Score(1000.0f);  // passes a, then b, c on the next frames
  Score(1000.0f);
  EXPECT_EQ(effects->children().size(), 1u);
  // One rival is passed per frame: the two frames remove a and b and leave 400 and 300. The second
  // pass comes 0.02 s after the first, too soon for another effect.
  EXPECT_EQ(Modules::fbHighScore.size(), 2u);  // the rivals are still passed
}

TEST_F(TerrainTargetTest, UnevenRivalListsAreNotReadPastTheirEnds) {
  // Passing the rival with 200 takes the last entry off each list. A score of 300 remains, but no
  // name or address to go with it, so the panel closes instead of showing a half-filled rival.
  Rivals({"Null"}, {"only"}, {300.0f, 200.0f});
  Modules::totalScoreNow = 200.0f;
  Score(250.0f);
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(Modules::fbHighScore, std::vector<float>{300.0f});
  EXPECT_TRUE(Modules::fbNameEnemy.empty());
}

TEST_F(TerrainTargetTest, HiddenPanelOrTutorialShowsNoTarget) {
  Modules::totalScoreNow = 100.0f;
  panel->SetActive(false);
  Score(50.0f);
  // The text was never written: without a visible panel, or during the tutorial, not even the
  // missing points are computed into it.
  EXPECT_EQ(points->text(), "");
  panel->SetActive(true);
  Modules::gameGuide = "YES";
  Score(50.0f);
  EXPECT_EQ(points->text(), "");
}

// A local picture server on a port the OS picked.
class AvatarServer {
 public:
  AvatarServer() {
    // Writing to a connection the other side has closed raises SIGPIPE, which would end the whole
    // test process by default.
    std::signal(SIGPIPE, SIG_IGN);
    // Keeps HTTP clients that honour this variable from sending loopback requests through a proxy
    // set in the environment.
    setenv("no_proxy", "127.0.0.1,localhost", 1);
    // The wanted size is part of the path, so /avatar/200x64 yields a picture 200 wide and 64
    // high.
    server_.Get(R"(/avatar/(\d+)x(\d+))", [this](const httplib::Request& request, httplib::Response& response) {
      ++requests;
      response.set_content(EncodePng(std::stoi(request.matches[1]), std::stoi(request.matches[2])), "image/png");
    });
    server_.Get("/missing", [this](const httplib::Request&, httplib::Response& response) {
      ++requests;
      response.status = 404;
    });
    // Binding happens before the thread starts, so port_ is set once and Url can read it without
    // locking.
    port_ = server_.bind_to_any_port("127.0.0.1");
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    while (!server_.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  ~AvatarServer() {
    // The thread sits in the listen call until the server is stopped; joining first would wait
    // forever.
    server_.stop();
    thread_.join();
  }
  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port_) + path; }
  // Atomic because handlers count on the server's threads while the test reads on its own.
  std::atomic<int> requests{0};

 private:
  httplib::Server server_;
  int port_ = 0;
  std::thread thread_;
};

class TerrainAvatarTest : public TerrainTargetTest {
 protected:
  // The server member is constructed before this body runs, so the proxy variable and the signal
  // setting are in place before the web client exists.
  TerrainAvatarTest() { engine.AddSystem<platform::WebClient>(); }

  // Runs frames until the download routine has had its answer (generous deadline).
  void RunUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // Real time has to pass for the network, hence the sleep, while game time advances only by the
    // frames. Running out of time is not reported here, so callers must check the outcome
    // themselves.
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      engine.Frame(0.02f);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  AvatarServer server;
};

TEST_F(TerrainAvatarTest, NextRivalsPictureIsDownloadedAndCutTo128Pixels) {
  Rivals({server.Url("/avatar/200x64"), "Null"}, {"ann", "bob"}, {500.0f, 200.0f});
  Modules::totalScoreNow = 200.0f;
  Score(300.0f);
  EXPECT_EQ(avatar->sprite, placeholder);
  RunUntil([&] { return avatar->sprite != placeholder; });
  ASSERT_NE(avatar->sprite, placeholder);
  // Each side is limited separately: 200 is cut to 128, while 64 is kept. The cut starts at the
  // corner; a centred one would give x = 36.
  EXPECT_EQ(avatar->sprite->rect.width, 128.0f);
  EXPECT_EQ(avatar->sprite->rect.height, 64.0f);
  EXPECT_EQ(avatar->sprite->rect.x, 0.0f);
  EXPECT_EQ(avatar->sprite->rect.y, 0.0f);
}

TEST_F(TerrainAvatarTest, FailedOrNullAddressLeavesThePlaceholder) {
  for (const std::string& url : {server.Url("/missing"), std::string("Null")}) {
    Rivals({url, "Null"}, {"ann", "bob"}, {500.0f, 200.0f});
    Modules::totalScoreNow = 200.0f;
    panel->SetActive(true);
    const int before = server.requests;
    for (int frame = 0; frame < 15; ++frame) engine.Frame(0.02f);  // past the throttle
    Score(300.0f);
    // The "Null" case has no request to wait for, so its condition holds at once.
    RunUntil([&] { return server.requests > before || url == "Null"; });
    // The server counts a request before its answer reaches the client, so the count alone does
    // not show that the routine has finished.
    for (int frame = 0; frame < 30; ++frame) engine.Frame(0.02f);  // the answer is taken in
    EXPECT_EQ(avatar->sprite, placeholder) << url;
  }
  EXPECT_EQ(server.requests, 1);  // no request for "Null"
}

TEST_F(TerrainAvatarTest, SecondDownloadWithinAFifthOfASecondIsNotStarted) {
  // Both routines start at the same game time, so the second falls within the throttle. The
  // differing sizes show which one was served: width 4 belongs to the first.
  terrain->StartRoutine(terrain->LoadImage(server.Url("/avatar/4x4")));
  terrain->StartRoutine(terrain->LoadImage(server.Url("/avatar/8x8")));
  RunUntil([&] { return avatar->sprite != ownPicture; });
  // A further 0.6 s of game time, so that a second request, had one been started, could still show
  // up in the count.
  for (int frame = 0; frame < 30; ++frame) engine.Frame(0.02f);
  EXPECT_EQ(server.requests, 1);
  ASSERT_NE(avatar->sprite, nullptr);
  EXPECT_EQ(avatar->sprite->rect.width, 4.0f);
}

}  // namespace
}  // namespace terrain_test
