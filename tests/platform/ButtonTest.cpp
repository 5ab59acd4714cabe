// Buttons: handlers bound by name with their arguments, code listeners, interactability and the
// pressed look.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Button.h"
#include "platform/Engine.h"
#include "UiTestSupport.h"

namespace {

using namespace platform;
using namespace uitest;

// Checks what a click on a button sets off and how the button shows its state. The receiver writes
// down each call as text, so a test binds its methods by name, clicks, and compares the list with
// what it expects. A click runs the named bindings in the order they were added and then the code
// listeners. The pointer tests call the button's handlers directly and read the tint of the image,
// with no engine frame in between.
class Receiver : public ComponentT<Receiver> {
 public:
  std::vector<std::string> calls;
  void Plain() { calls.push_back("Plain"); }
  void Count(int v) { calls.push_back("Count " + std::to_string(v)); }
  void Volume(float v) { calls.push_back("Volume " + std::to_string(v)); }
  void ButtonHeroClick(const std::string& hero) { calls.push_back("ButtonHeroClick " + hero); }
  void Toggle(bool on) { calls.push_back(on ? "Toggle on" : "Toggle off"); }
  // Throws so that a test can show the click surviving a handler that fails.
  void Fail() { throw ContentError("receiver failed"); }
  // Bindings find a method by the text given here, and its parameter type decides which argument
  // is accepted. A method left out of the table cannot be reached by name.
  static void RegisterMethods(MethodTable& t) {
    t.Add("Plain", &Receiver::Plain);
    t.Add("Count", &Receiver::Count);
    t.Add("Volume", &Receiver::Volume);
    t.Add("ButtonHeroClick", &Receiver::ButtonHeroClick);
    t.Add("Toggle", &Receiver::Toggle);
    t.Add("Fail", &Receiver::Fail);
  }
  const char* TypeName() const override { return "Receiver"; }
};

class ButtonTest : public testing::Test {
 protected:
  // Members are set up in this order and build on each other: the engine has to exist before any
  // object, the canvas before the image, and the image before its button.
  Engine engine;
  GameObject* canvas = MakeCanvas();
  Image* image = MakeImage(canvas, "HeroButton", {240, 400}, {200, 80});
  Button* button = image->gameObject()->AddComponent<Button>();
  Receiver* receiver = GameObject::Create("Menu")->AddComponent<Receiver>();
};

TEST_F(ButtonTest, ClickSendsEachBindingWithItsArgument) {
  // Each row gives a method, an argument of the type it takes, and the text the receiver records.
  // std::to_string writes floats with six decimals, so 0.5 is recorded as 0.500000.
  const struct {
    const char* method;
    MessageArg arg;
    const char* expected;
  } cases[] = {
      {"Plain", {}, "Plain"},
      {"Count", 3, "Count 3"},
      {"Volume", 0.5f, "Volume 0.500000"},
      {"ButtonHeroClick", std::string("Hero2"), "ButtonHeroClick Hero2"},
      {"Toggle", true, "Toggle on"},
  };
  for (const auto& c : cases) button->AddOnClick(receiver->gameObject(), c.method, c.arg);
  EXPECT_TRUE(button->Click());
  ASSERT_EQ(receiver->calls.size(), std::size(cases));
  for (std::size_t i = 0; i < std::size(cases); ++i) EXPECT_EQ(receiver->calls[i], cases[i].expected);
}

TEST_F(ButtonTest, FaultyBindingsAreLoggedAndTheRestStillRun) {
  LogCapture log;
  GameObject* gone = GameObject::Create("Gone");
  // Four bindings that fail in different ways come before the good one: an unknown method, a wrong
  // argument type, a throwing handler and a lost target. The good one runs only if none of them
  // ends the click.
  button->AddOnClick(receiver->gameObject(), "NoSuchMethod");
  button->AddOnClick(receiver->gameObject(), "Count", std::string("not an int"));
  button->AddOnClick(receiver->gameObject(), "Fail");
  button->AddOnClick(gone, "Plain");
  button->AddOnClick(receiver->gameObject(), "Plain");
  // Destroyed after binding, so the binding had a real target when it was added and has to notice
  // the loss at the click.
  GameObject::DestroyImmediate(gone);

  // The result says that the button accepted the click, not that every binding worked.
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(receiver->calls, std::vector<std::string>{"Plain"});
  EXPECT_TRUE(log.Contains(spdlog::level::debug, "NoSuchMethod"));
  EXPECT_TRUE(log.Contains(spdlog::level::debug, "takes an int, not a string"));
  EXPECT_TRUE(log.Contains(spdlog::level::debug, "receiver failed"));
  EXPECT_TRUE(log.Contains(spdlog::level::debug, "has no target"));
}

TEST_F(ButtonTest, ListenersRunAfterBindingsAndCanBeRemoved) {
  std::vector<std::string> order;
  button->AddOnClick(receiver->gameObject(), "Plain");
  int first = button->clickListeners.AddListener([&] { order.push_back("first"); });
  // Records how many calls the receiver has at this moment. "second 1" on the first click proves
  // that the binding ran before the listeners, and "second 2" that removing the first listener
  // left this one in place.
  button->clickListeners.AddListener([&] { order.push_back("second " + std::to_string(receiver->calls.size())); });
  button->Click();
  button->clickListeners.RemoveListener(first);
  button->Click();
  EXPECT_EQ(order, (std::vector<std::string>{"first", "second 1", "second 2"}));
}

TEST_F(ButtonTest, NonInteractableOrDisabledButtonsIgnoreClicks) {
  int clicks = 0;
  button->clickListeners.AddListener([&] { ++clicks; });
  button->AddOnClick(receiver->gameObject(), "Plain");
  button->SetInteractable(false);
  EXPECT_FALSE(button->Click());
  // Each obstacle is lifted before the next is set, so every refused click has just one cause: not
  // interactable, disabled, or on an inactive object.
  button->SetInteractable(true);
  button->SetEnabled(false);
  EXPECT_FALSE(button->Click());
  button->SetEnabled(true);
  button->gameObject()->SetActive(false);
  EXPECT_FALSE(button->Click());
  EXPECT_EQ(clicks, 0);
  EXPECT_TRUE(receiver->calls.empty());

  button->gameObject()->SetActive(true);
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, StateTintsTheTargetGraphic) {
  button->colors.pressed = {0.5f, 0.5f, 0.5f, 1.0f};
  button->colors.disabled = {1.0f, 1.0f, 1.0f, 0.25f};
  EXPECT_EQ(image->tint(), button->colors.normal);
  PointerEvent press{0, {240, 400}, {240, 400}, {}};
  button->OnPointerDown(press);
  EXPECT_EQ(button->state(), SelectionState::pressed);
  EXPECT_EQ(image->tint(), Vec4(0.5f, 0.5f, 0.5f, 1.0f));
  // Sliding off the button shows it unpressed; coming back presses it again.
  button->OnPointerMove({0, {10, 10}, {240, 400}, {}});
  EXPECT_EQ(image->tint(), button->colors.normal);
  // The press began at (240, 400). (10, 10) lies far outside the 200 by 80 button and (250, 410)
  // inside it, and the press is kept in between, so returning needs no new pointer down.
  button->OnPointerMove({0, {250, 410}, {240, 400}, {}});
  EXPECT_EQ(image->tint(), Vec4(0.5f, 0.5f, 0.5f, 1.0f));
  button->OnPointerUp(press);
  EXPECT_EQ(image->tint(), button->colors.normal);
  // The disabled tint shows at once, without a frame or a pointer event.
  button->SetInteractable(false);
  EXPECT_EQ(image->tint(), Vec4(1.0f, 1.0f, 1.0f, 0.25f));
  // The base colour, which animators own, is untouched by the tint.
  EXPECT_EQ(image->color(), Vec4(1.0f));
}

TEST_F(ButtonTest, CopiesRetargetInsideTheCopyAndLeaveListenersBehind) {
  // A row template whose button reports to a component of the row itself.
  GameObject* row = GameObject::CreateTemplate("Row");
  auto* rowReceiver = row->AddComponent<Receiver>();
  GameObject* rowButtonObject = GameObject::Create("Button", row);
  auto* rowButton = rowButtonObject->AddComponent<Button>();
  // The target is the root of the template and the button is its child. Copying has to turn this
  // reference into the copied root, or every row would report to the template.
  rowButton->AddOnClick(row, "ButtonHeroClick", std::string("Hero7"));
  rowButton->clickListeners.AddListener([] { FAIL() << "listener of the template ran"; });

  GameObject* copy = GameObject::Instantiate(*row, canvas);
  auto* copyButton = copy->FindChild("Button")->GetComponent<Button>();
  ASSERT_TRUE(copyButton);
  // Listeners are code that may hold references to the template's objects, so a copy starts with
  // none, while named bindings are carried over.
  EXPECT_EQ(copyButton->clickListeners.size(), 0u);
  copyButton->Click();
  EXPECT_EQ(copy->GetComponent<Receiver>()->calls, std::vector<std::string>{"ButtonHeroClick Hero7"});
  EXPECT_TRUE(rowReceiver->calls.empty());
}

TEST_F(ButtonTest, InteractabilityIsSettableByName) {
  // The button offers this setter under its name, so a message or another button's binding can
  // switch it off.
  EXPECT_TRUE(button->gameObject()->SendMessage("SetInteractable", false));
  EXPECT_FALSE(button->interactable());
}

TEST_F(ButtonTest, AHandlerMayDestroyTheButton) {
  class Closer : public ComponentT<Closer> {
   public:
    // Deletes the button while its own Click is still running further up the call stack.
    void Close() { GameObject::DestroyImmediate(GameObject::Find("HeroButton")); }
    static void RegisterMethods(MethodTable& t) { t.Add("Close", &Closer::Close); }
    const char* TypeName() const override { return "Closer"; }
  };
  auto* closer = GameObject::Create("Closer")->AddComponent<Closer>();
  button->AddOnClick(closer->gameObject(), "Close");
  // Added after Close, so by its turn the button is gone. Click must not go on through the
  // bindings of a destroyed button, yet it still returns true because the click was accepted.
  button->AddOnClick(receiver->gameObject(), "Plain");
  EXPECT_TRUE(button->Click());
  EXPECT_EQ(GameObject::Find("HeroButton"), nullptr);
  EXPECT_TRUE(receiver->calls.empty());
}

}  // namespace
