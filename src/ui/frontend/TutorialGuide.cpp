/*
 * Leads a new player through the move lessons, with Modules::stepGuide holding the number of the
 * move awaited. OnAction lets only that move advance the step and shows the next prompt from a
 * table; after the last move it goes on to the head-start lesson or straight to Complete. Complete
 * saves the flag and starts the timer that ends in RemoveGuide.
 */
#include "ui/frontend/TutorialGuide.h"

#include "platform/Image.h"
#include "platform/RequiredParts.h"
#include "platform/Text.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesSave.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/localisation/LanguageResources.h"

using platform::GameObject;
using platform::RequiredChild;
using platform::RequiredComponent;

namespace {

// Seconds the closing prompt stays before the panel goes.
constexpr float kGuideEndSeconds = 1.0f;

// Holds a member pointer, not a text, so the constant table needs no language data until a prompt
// is shown.
struct LessonAfterMove {
  const localisation::Message localisation::AllLanguages::*prompt;
  float arrowZ;  // negative: the arrow is hidden
};

// The prompt after each move lesson: left, right, up, down.
constexpr LessonAfterMove kLessonAfterMove[] = {
    {&localisation::AllLanguages::playSwipeRight, 180.0f},
    {&localisation::AllLanguages::playSwipeUp, 270.0f},
    {&localisation::AllLanguages::playSwipeDown, 90.0f},
    {&localisation::AllLanguages::playUseHoverboard, -1.0f},
};

}  // namespace

// Complete passes this same string to Invoke, so the two must match.
void TutorialGuide::RegisterMethods(platform::MethodTable& table) {
  table.Add("RemoveGuide", &TutorialGuide::RemoveGuide);
}

TutorialGuide& TutorialGuide::Current() {
  return RequiredComponent<TutorialGuide>(*Modules::panelGameGuide, "TutorialGuide");
}

void TutorialGuide::Begin() {
  Modules::SetAllowHoverbike(false);
  gameObject()->SetActive(true);
  if (GameObject* text = gameObject()->FindDescendant("TextGuide"))
    if (auto* label = text->GetComponent<platform::Text>())
      label->SetText(localisation::Text(localisation::AllLanguages::Get().playSwipeLeft, Modules::indexLanguage));
  Modules::RunState::PursuerFar();
}

void TutorialGuide::Restart() {
  if (!Modules::InTutorial()) return;
  Modules::stepGuide = 0;
  GameObject& guide = *gameObject();
  // The hoverboard lesson hides the arrow, so the children are switched on again before it is
  // reused.
  for (const auto& child : guide.children()) child->SetActive(true);
  RequiredComponent<platform::Text>(RequiredChild(guide, "TextGuide"), "Text").SetText("Swipe left");
  RequiredChild(guide, "ArrowGuide").transform().SetRotation(platform::Quat(1.0f, 0.0f, 0.0f, 0.0f));
  ShowHeadStartIcon(false);
}

void TutorialGuide::OnAction(Modules::GuideAction action) {
  // At step 1 only the action numbered 1 passes; a repeated 0 or an early 2 changes nothing.
  if (!Modules::InTutorial() || Modules::stepGuide != static_cast<int>(action)) return;
  Modules::stepGuide = static_cast<int>(action) + 1;
  if (action != Modules::GuideAction::doubleTap) {
    // The action's number is the table index, so the moves before doubleTap must be numbered 0 to
    // 3 in table order.
    const LessonAfterMove& next = kLessonAfterMove[static_cast<int>(action)];
    ShowPrompt(localisation::AllLanguages::Get().*next.prompt);
    GameObject& arrow = RequiredChild(*gameObject(), "ArrowGuide");
    if (next.arrowZ < 0.0f) {
      arrow.SetActive(false);
    } else {
      arrow.transform().SetEulerAngles(platform::Vec3(0.0f, 0.0f, next.arrowZ));
    }
    return;
  }
  // The hoverboard was the last move; with a head start in stock the head start is next.
  if (Modules::totalHeadStart < 1) {
    Complete();
    return;
  }
  Modules::SetAllowHoverbike(true);
  ShowPrompt(localisation::AllLanguages::Get().playUseHoverbike);
  ShowHeadStartIcon(true);
}

// The step moves to 6 on success, so a second press is refused.
bool TutorialGuide::OnHeadStart() {
  if (Modules::stepGuide != kHeadStartStep) return false;
  Modules::stepGuide = kHeadStartStep + 1;
  ShowHeadStartIcon(false);
  Complete();
  return true;
}

void TutorialGuide::Complete() {
  ShowPrompt(localisation::AllLanguages::Get().playBeginMove);
  // Saved now and not in RemoveGuide, so completion does not hang on the timer.
  Modules::gameGuide = "NO";
  Modules::SaveGameGuide();
  Invoke("RemoveGuide", kGuideEndSeconds);
}

void TutorialGuide::RemoveGuide() {
  gameObject()->SetActive(false);
  if (PageMainGame* page = PageMainGame::OnMainCamera()) page->ShowMissionsChallenge();
}

void TutorialGuide::ShowPrompt(const localisation::Message& prompt) {
  GameObject& text = RequiredChild(*gameObject(), "TextGuide");
  if (auto* label = text.GetComponent<platform::Text>())
    localisation::ShowMessage(*label, prompt, Modules::indexLanguage);
}

void TutorialGuide::ShowHeadStartIcon(bool shown) {
  // Only the Image component is switched, so Restart, which activates the objects, must hide the
  // icon as well.
  RequiredComponent<platform::Image>(RequiredChild(*gameObject(), "IconItemBuy"), "Image").SetEnabled(shown);
}
