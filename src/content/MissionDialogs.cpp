// The mission and challenge dialogs of the main page and the run's mission and challenge panels.
#include <algorithm>
#include <string>

#include "content/MainPageParts.h"
#include "content/MissionContent.h"
#include "content/SceneWidgets.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/LocalisedText.h"
#include "ui/progression/ChallengeController.h"
#include "ui/progression/MissionsController.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/RectTransform.h"
#include "platform/Text.h"

namespace content::main_page {

using namespace platform;
using namespace widgets;

namespace {

constexpr Vec2 kDialogSize{400.0f, 520.0f};
constexpr float kLetterWidth = 26.0f;

// Lays the panel's letters side by side, centred: the first is the content's "Text", the others
// are the copies the challenge's update makes of it.
class LetterRow : public ComponentT<LetterRow> {
 public:
  float letterWidth = kLetterWidth;
  float rowWidth = 290.0f;  // long words close up to fit

  void LateUpdate() override {
    const auto& letters = gameObject()->children();
    std::size_t shown = 0;
    for (const auto& letter : letters)
      if (!letter->destroyPending()) ++shown;
    if (shown == 0) return;
    const float step = std::min(letterWidth, rowWidth / static_cast<float>(shown));
    float x = -0.5f * step * static_cast<float>(shown - 1);
    for (const auto& letter : letters) {
      if (letter->destroyPending()) continue;
      if (auto* rect = letter->GetComponent<RectTransform>()) rect->anchoredPosition = Vec2(x, 0.0f);
      x += step;
    }
  }
  const char* TypeName() const override { return "LetterRow"; }
};

// A button's click calls the controller on the camera (both controllers share method names, so a
// call by name to the camera would reach both).
template <class Controller, class Method>
void ClickCalls(Button& button, Controller* controller, Method method) {
  Ref<Controller> target{"controller"};
  target = controller;
  button.clickListeners.AddListener([target, method] {
    if (Controller* c = target.Get()) (c->*method)();
  });
}

// What both dialogs hold: title, the line under it, the no-content text, the note, Apply/Cancel
// and the close button. Returns the content group, which the kind fills.
template <class Controller>
GameObject* OfferDialog(GameObject& dialogs, const std::string& name, const std::string& kind, Vec4 accent,
                        Controller* controller) {
  GameObject* dialog = Dialog(&dialogs, name, kDialogSize, accent);
  GameObject* panel = dialog->FindChild("Panel");
  controller->messageBox = dialog;
  Text* title = Label(panel, "TextTitle", kTop, Vec2(300.0f, 50.0f), Vec2(0.0f, -40.0f), 30);
  AddOutline(*title, 2.0f);
  controller->textTitle = title;
  Text* info = Label(panel, "TextInfo", kTop, Vec2(340.0f, 36.0f), Vec2(0.0f, -104.0f), 24, palette::kSun);
  AddShadow(*info, Vec2(1.0f, -1.5f));
  controller->textInfo = info;
  GameObject* content = Rect(panel, "Content", kMiddle, Vec2(360.0f, 200.0f), Vec2(0.0f, 20.0f));
  controller->parentContent = content;
  Text* none = Label(panel, "TextNoContent", kMiddle, Vec2(340.0f, 70.0f), Vec2(0.0f, 20.0f), 32,
                     Vec4(1.0f, 1.0f, 1.0f, 0.7f));
  AddOutline(*none, 1.5f);
  controller->textNoContent = none;
  Text* note = Label(panel, "TextNote", kBottom, Vec2(350.0f, 64.0f), Vec2(0.0f, 140.0f), 17);
  AddShadow(*note, Vec2(1.0f, -1.5f));
  controller->textNote = note;
  Button* apply = ButtonTo(panel, "ButtonApplyCancel" + kind, kBottom, Vec2(230.0f, 70.0f), Vec2(0.0f, 62.0f), nullptr, "",
                           controller->colorApply);
  controller->imageButApplyCancel = apply->gameObject()->GetComponent<Image>();
  Text* caption = Label(apply->gameObject(), "Text", kMiddle, Vec2(200.0f, 50.0f), Vec2(0.0f, 2.0f), 28);
  AddOutline(*caption, 1.5f);
  controller->textApplyCancel = caption;
  ClickCalls(*apply, controller, &Controller::ButtonApplyCancelClick);
  Button* close = CloseButton(panel, dialog, dialog, "");  // a target: no closing of its own
  close->onClick.clear();
  close->gameObject()->SetName("ButtonClose" + kind);
  ClickCalls(*close, controller, &Controller::ButtonCloseClick);
  return content;
}

// A square tile in the content with an icon and its "x" count under it.
void Tile(GameObject* content, const char* name, float x, Ref<Image>& icon, Ref<Text>& count) {
  GameObject* tile = Rect(content, name, kMiddle, Vec2(140.0f, 160.0f), Vec2(x, 0.0f));
  AddImage(*tile, palette::kPanelDeep, "PanelRound");
  AddImage(*Rect(tile, "Glow", kMiddle, Vec2(150.0f), Vec2(0.0f, 18.0f)), Vec4(1.0f, 0.9f, 0.5f, 0.28f), "Glow");
  icon = Picture(tile, "Icon", kMiddle, Vec2(86.0f), Vec2(0.0f, 18.0f), "IconStar");
  Text* number = Label(tile, "Count", kBottom, Vec2(130.0f, 40.0f), Vec2(0.0f, 26.0f), 30, palette::kSun);
  AddOutline(*number, 2.0f);
  count = number;
}

}  // namespace

void BuildMissionDialogs(PageMainGame& page, GameObject& dialogs, GameObject& camera) {
  auto* missions = camera.AddComponent<MissionsController>();
  GameObject* missionContent = OfferDialog(dialogs, "MissionsBox", "Missions", palette::kSky, missions);
  Tile(missionContent, "Require", -90.0f, missions->iconRequire, missions->numRequire);
  Picture(missionContent, "Arrow", kMiddle, Vec2(40.0f), Vec2(0.0f, 0.0f), "GlyphArrowRight", palette::kSun);
  Tile(missionContent, "Result", 90.0f, missions->iconResult, missions->numResult);
  page.missionsBox = missions->messageBox.Get();

  auto* challenge = camera.AddComponent<ChallengeController>();
  GameObject* challengeContent = OfferDialog(dialogs, "ChallengeBox", "Challenge", palette::kCoral, challenge);
  GameObject* word = Rect(challengeContent, "Word", kMiddle, Vec2(340.0f, 110.0f));
  AddImage(*word, palette::kPanelDeep, "PanelRound");
  AddImage(*Rect(word, "Glow", kMiddle, Vec2(360.0f, 140.0f)), Vec4(1.0f, 0.6f, 0.5f, 0.25f), "Glow");
  Text* letters = Label(word, "TextValueText", kMiddle, Vec2(320.0f, 90.0f), Vec2(0.0f), 64, palette::kSun);
  AddOutline(*letters, 3.0f);
  challenge->textValueText = letters;
  page.challengeBox = challenge->messageBox.Get();
}

// The mission panel: a dark rounded panel in the sky accent, the item's icon, the count.
GameObject* BuildMissionPanel(GameObject& play, float y) {
  GameObject* panel = Rect(&play, "PanelMissions", kTop, Vec2(200.0f, 56.0f), Vec2(0.0f, y));
  AddImage(*panel, palette::kSky, "PanelRound");
  GameObject* body = Fill(panel, "Body");
  body->GetComponent<RectTransform>()->Stretch(3.0f);
  AddImage(*body, Vec4(0.08f, 0.10f, 0.24f, 0.92f), "PanelRound");
  AddImage(*Rect(panel, "IconBack", kLeft, Vec2(44.0f), Vec2(28.0f, 0.0f)), palette::kSky, "Circle");
  Picture(panel, "IconMissions", kLeft, Vec2(34.0f), Vec2(28.0f, 0.0f), "IconStar");
  GameObject* holder = Rect(panel, "TextMissions", kMiddle, Vec2(130.0f, 44.0f), Vec2(24.0f, 0.0f));
  Text* count = Label(holder, "TextMissions", kMiddle, Vec2(130.0f, 44.0f), Vec2(0.0f), 26, palette::kSun);
  AddOutline(*count, 1.5f);
  panel->SetActive(false);
  return panel;
}

// The challenge panel: the flag icon, then the word's letters in a row under "Content".
GameObject* BuildChallengePanel(GameObject& play, float y) {
  GameObject* panel = Rect(&play, "PanelChallenge", kTop, Vec2(360.0f, 56.0f), Vec2(0.0f, y));
  AddImage(*panel, palette::kCoral, "PanelRound");
  GameObject* body = Fill(panel, "Body");
  body->GetComponent<RectTransform>()->Stretch(3.0f);
  AddImage(*body, Vec4(1.0f, 0.97f, 0.90f, 0.95f), "PanelRound");  // light, so that the dark letters show
  AddImage(*Rect(panel, "IconBack", kLeft, Vec2(44.0f), Vec2(28.0f, 0.0f)), palette::kCoral, "Circle");
  Picture(panel, "IconChallenge", kLeft, Vec2(34.0f), Vec2(28.0f, 0.0f), "IconChallenge");
  GameObject* content = Rect(panel, "Content", kMiddle, Vec2(290.0f, 44.0f), Vec2(24.0f, 0.0f));
  content->AddComponent<LetterRow>();
  // Letters still to find are dark blue, found ones yellow (outlined dark to stand out here).
  Text* letter = Label(content, "Text", kMiddle, Vec2(kLetterWidth, 44.0f), Vec2(0.0f), 30,
                       Vec4(0.0f, 40.0f / 255.0f, 70.0f / 255.0f, 1.0f));
  letter->bestFit = false;
  AddOutline(*letter, 1.5f, Vec4(1.0f, 1.0f, 1.0f, 0.9f));
  panel->SetActive(false);
  return panel;
}

}  // namespace content::main_page
