// The window's translation of pointer, key, controller and focus events into the engine's input.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Button.h"
#include "platform/UiEventSystem.h"
#include "platform/Window.h"
#include "UiTestSupport.h"
#include "support/ScopedEnvironment.h"
#include "support/TempFolder.h"

namespace {

using namespace platform;

// Feeds events straight into the window's Handle functions, runs an engine frame and reads the
// result through the static Input and Screen. The fixture opens an offscreen window, so these
// tests need no display. The WindowOpen tests after them do without the fixture: they set
// environment variables first and then check which driver, refusal reason or controller mappings
// Window::Open comes back with.
class WindowInput : public testing::Test {
 protected:
  void SetUp() override {
    input = &engine.AddSystem<InputSystem>();
    window = Window::Open({.title = "test", .hidden = true, .vsync = false, .offscreen = true});
    // A skip in SetUp keeps the test body from running, so the tests may use window without a null
    // check.
    if (!window) GTEST_SKIP() << "no window on this machine";
  }
  // Input queries answer for the latest frame, so events are handed over first, then this runs,
  // then the test looks.
  void Frame() { engine.Frame(1.0f / 60.0f); }

  // Declared before window, so the window is destroyed while the engine still exists.
  Engine engine;
  InputSystem* input = nullptr;
  std::unique_ptr<Window> window;
};

TEST_F(WindowInput, TheScreenReportsTheRealDrawableSize) {
  EXPECT_EQ(Screen::width(), window->drawableWidth());
  EXPECT_EQ(Screen::height(), window->drawableHeight());
  window->HandleResize(960, 800);
  // The new size shows at once, with no frame in between.
  EXPECT_EQ(Screen::width(), 960);
  EXPECT_EQ(Screen::height(), 800);
}

TEST_F(WindowInput, PointerPressesArriveInReferencePixelsOfTheLetterBox) {
  window->HandleResize(960, 800);  // the picture spans x 240 .. 720
  window->HandlePointer(0, PointerAction::down, {480.0f, 200.0f});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  // At 960x800 the scale is 1 and the left bar is 240 wide, so x is 480 - 240 = 240. Window y
  // counts down and input y counts up, so y is 800 - 200 = 600.
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 240.0f);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 600.0f);
  window->HandlePointer(0, PointerAction::move, {720.0f, 800.0f});
  // Move and release fall in the same frame. Both name the picture's bottom right corner, which
  // becomes (720 - 240, 800 - 800) = (480, 0).
  window->HandlePointer(0, PointerAction::up, {720.0f, 800.0f});
  Frame();
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FLOAT_EQ(Input::mousePosition().x, 480.0f);
  EXPECT_FLOAT_EQ(Input::mousePosition().y, 0.0f);
}

TEST_F(WindowInput, TouchesPressUiButtonsAtTheirPlaceInThePicture) {
  engine.AddSystem<UiEventSystem>();
  int clicks = 0;
  GameObject* canvas = uitest::MakeCanvas();
  Image* image = uitest::MakeImage(canvas, "Play", {100, 700}, {60, 60});
  image->gameObject()->AddComponent<Button>()->clickListeners.AddListener([&] { ++clicks; });
  window->HandleResize(960, 1600);  // twice the reference: the button's centre sits at (200, 200)
  // Pointer id 3 rather than 0: a touch need not be the first pointer to press a button.
  window->HandlePointer(3, PointerAction::down, {200.0f, 200.0f});
  Frame();
  // Five window pixels are 2.5 reference pixels, well inside the button's half width of 30, so the
  // small slip still counts as a click.
  window->HandlePointer(3, PointerAction::up, {205.0f, 205.0f});
  Frame();
  EXPECT_EQ(clicks, 1);
  window->HandlePointer(3, PointerAction::down, {400.0f, 200.0f});  // 100 reference pixels off
  Frame();
  window->HandlePointer(3, PointerAction::up, {400.0f, 200.0f});
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(WindowInput, KeysReachTheInputAsPressesAndReleases) {
  window->HandleKey(Key::left, true);
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::left));
  window->HandleKey(Key::left, false);
  // The release frame reports the key as up and no longer held, both at once.
  Frame();
  EXPECT_TRUE(Input::GetKeyUp(Key::left));
  EXPECT_FALSE(Input::GetKey(Key::left));
}

TEST_F(WindowInput, F11TogglesFullscreenAndStillReachesTheGame) {
  ASSERT_FALSE(window->fullscreen());
  window->HandleKey(Key::f11, true);
  window->HandleKey(Key::f11, false);
  // Press and release both came before this frame, yet GetKeyDown still sees the press, so a quick
  // tap is not lost.
  Frame();
  EXPECT_TRUE(window->fullscreen());
  EXPECT_TRUE(Input::GetKeyDown(Key::f11));
  window->HandleKey(Key::f11, true);
  // The toggle happens inside HandleKey on the press, without waiting for a frame or the release.
  EXPECT_FALSE(window->fullscreen());
}

TEST_F(WindowInput, ControllerButtonsActAsTheGameKeys) {
  const std::pair<PadButton, Key> map[] = {{PadButton::a, Key::space},        {PadButton::b, Key::escape},
                                           {PadButton::start, Key::p},        {PadButton::dpadLeft, Key::left},
                                           {PadButton::dpadRight, Key::right}, {PadButton::dpadUp, Key::up},
                                           {PadButton::dpadDown, Key::down}};
  for (auto [button, key] : map) {
    window->HandlePadButton(button, true);
    Frame();
    EXPECT_TRUE(Input::GetKeyDown(key)) << static_cast<int>(key);
    // Released before the next pair, so no two mapped keys are held together.
    window->HandlePadButton(button, false);
    Frame();
    EXPECT_FALSE(Input::GetKey(key)) << static_cast<int>(key);
  }
}

TEST_F(WindowInput, TheStickPressesADirectionPastHalfWayAndReleasesItNearTheCentre) {
  struct Step {
    float value;
    bool leftHeld, rightHeld;
  };
  // The steps build on each other, so their order matters. The value -0.4 appears twice: coming
  // from the centre it does not press, but after -0.6 it keeps the key held until -0.2 lets go.
  // The jump from 0.9 to -0.9 must release right and press left in one step.
  const Step steps[] = {{-0.4f, false, false}, {-0.6f, true, false}, {-0.4f, true, false},  // no chatter
                        {-0.2f, false, false}, {0.9f, false, true},  {-0.9f, true, false}};
  for (const Step& s : steps) {
    window->HandlePadAxis(PadAxis::leftX, s.value);
    Frame();
    EXPECT_EQ(Input::GetKey(Key::left), s.leftHeld) << s.value;
    EXPECT_EQ(Input::GetKey(Key::right), s.rightHeld) << s.value;
  }
  window->HandlePadAxis(PadAxis::leftY, -0.8f);  // pushed up (controllers report y down)
  Frame();
  EXPECT_TRUE(Input::GetKeyDown(Key::up));
}

TEST_F(WindowInput, LosingTheFocusIsReportedOnceToTheGameAndTheCallback) {
  std::vector<bool> changes;
  window->onFocusChanged = [&](bool focused) { changes.push_back(focused); };
  EXPECT_TRUE(Input::hasFocus());
  window->HandleFocus(false);
  // The repeated loss must be swallowed: the callback list at the end holds a single false.
  window->HandleFocus(false);
  Frame();
  EXPECT_FALSE(Input::hasFocus());
  EXPECT_TRUE(Input::focusLostThisFrame());
  // The lost-focus flag lasts one frame, while hasFocus stays false until the focus returns.
  Frame();
  EXPECT_FALSE(Input::focusLostThisFrame());
  window->HandleFocus(true);
  Frame();
  EXPECT_TRUE(Input::hasFocus());
  EXPECT_EQ(changes, (std::vector<bool>{false, true}));
  EXPECT_TRUE(window->focused());
}

TEST_F(WindowInput, AnOffscreenWindowIsOnTheOffscreenDriver) { EXPECT_EQ(window->videoDriver(), "offscreen"); }

// Without a display a window is refused with the reason, never drawn invisibly by itself.
TEST(WindowOpen, WithoutADisplayNoWindowOpensAndTheReasonSaysSo) {
  // An empty optional leaves DISPLAY unset; the other case names a display that no server is
  // expected to answer on.
  struct Case {
    std::optional<std::string> display;
    const char* reason;
  };
  for (const Case& c : {Case{std::nullopt, "DISPLAY and WAYLAND_DISPLAY are unset"},
                        Case{":987", "':987' cannot be reached"}}) {
    testing_support::ScopedEnvironment environment;
    environment.Unset("SDL_VIDEODRIVER");
    // With a Wayland display still set, a window could open there and the refusal would not be
    // tested.
    environment.Unset("WAYLAND_DISPLAY");
    environment.Set("DISPLAY", c.display);
    WindowOpenError error;
    EXPECT_EQ(Window::Open({.title = "test", .hidden = true, .vsync = false}, &error), nullptr) << c.reason;
    EXPECT_TRUE(error.noDisplay) << c.reason;
    EXPECT_NE(error.reason.find(c.reason), std::string::npos) << error.reason;
    EXPECT_NE(error.reason.find("no display"), std::string::npos) << error.reason;
  }
}

TEST(WindowOpen, TheOffscreenDriverDrawsWithoutADisplayWhenAskedFor) {
  testing_support::ScopedEnvironment environment;
  environment.Unset("DISPLAY");
  environment.Unset("WAYLAND_DISPLAY");
  for (bool byEnvironment : {false, true}) {
    environment.Set("SDL_VIDEODRIVER", byEnvironment ? std::optional<std::string>("offscreen") : std::nullopt);
    WindowOpenError error;
    // Exactly one of the two ways asks for the offscreen driver in each turn: first the option
    // with SDL_VIDEODRIVER unset, then the variable with the option off.
    auto window = Window::Open({.title = "test", .hidden = true, .vsync = false, .offscreen = !byEnvironment}, &error);
    // A refusal for lack of a display is not skipped but fails on the next line, because that is
    // the very thing this test rules out.
    if (!window && !error.noDisplay) GTEST_SKIP() << error.reason;
    ASSERT_NE(window, nullptr) << error.reason;
    EXPECT_EQ(window->videoDriver(), "offscreen");
  }
}

// The player's own mappings: a gamecontrollerdb.txt file and SDL_GAMECONTROLLERCONFIG.
TEST(WindowOpen, ThePlayersControllerMappingsAreLoaded) {
  // Two different ids, so a mapping found later can be traced to the source it came from.
  constexpr const char* kFromFile = "03000000aaaa00000111000001000000";
  constexpr const char* kFromEnvironment = "03000000bbbb00000222000001000000";
  const std::string buttons = ",a:b0,b:b1,start:b7,dpleft:h0.8,dpright:h0.2,dpup:h0.1,dpdown:h0.4,leftx:a0,lefty:a1,platform:Linux,";
  testing_support::TempFolder folder;
  testing_support::WriteFileBytes(folder / "gamecontrollerdb.txt",
                                  "# the player's pads\n" + std::string(kFromFile) + ",File Pad" + buttons + "\n");
  testing_support::ScopedEnvironment environment;
  // Must be set before the window opens, because SDL reads this variable when its controller
  // support starts.
  environment.Set("SDL_GAMECONTROLLERCONFIG", std::string(kFromEnvironment) + ",Environment Pad" + buttons);
  WindowOpenError error;
  auto window = Window::Open({.title = "test", .hidden = true, .vsync = false, .offscreen = true,
                              .controllerMappings = folder / "gamecontrollerdb.txt"}, &error);
  if (!window) GTEST_SKIP() << error.reason;
  // Counts the file's one mapping; neither the comment line nor the mapping from the environment
  // adds to it.
  EXPECT_EQ(window->controllerMappingsAdded(), 1);
  EXPECT_NE(Window::ControllerMapping(kFromFile).find("File Pad"), std::string::npos);
  EXPECT_NE(Window::ControllerMapping(kFromEnvironment).find("Environment Pad"), std::string::npos);
  EXPECT_EQ(Window::ControllerMapping("03000000cccc00000333000001000000"), "");
}

TEST(WindowOpen, AMissingMappingsFileOrIconIsNoFault) {
  testing_support::TempFolder folder;
  auto window = Window::Open({.title = "test", .hidden = true, .vsync = false, .offscreen = true,
                              .icon = folder / "none.png", .controllerMappings = folder / "none.txt"});
  if (!window) GTEST_SKIP() << "no window on this machine";
  // The window still opened, and a missing file counts as no mappings added.
  EXPECT_EQ(window->controllerMappingsAdded(), 0);
}

}  // namespace
