/*
 * Swaps the page given by the caller for the main or the results page by activating the new one
 * before hiding the old, then hands over to the controller on the new page's camera. Play and Home
 * share the swap to the main page; Rank carries out its own.
 */
#include "ui/progression/PageNavigation.h"

#include "platform/ContentError.h"
#include "platform/RequiredParts.h"
#include "state/Modules.h"
#include "state/RunState.h"
#include "state/ModulesEffects.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/online/PageAchievement.h"

namespace page_navigation {

namespace {

PageMainGame& MainPage() {
  PageMainGame* page = PageMainGame::OnMainCamera();
  if (page == nullptr) throw platform::ContentError("the main page has no 'MainCamera' with its PageMainGame");
  return *page;
}

void ShowMainInsteadOf(platform::GameObject& page) {
  Modules::containMainGame->SetActive(true);
  page.SetActive(false);
}

}  // namespace

void Play(platform::GameObject& page) {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  Modules::RunState::AskForAutoPlay();
  ShowMainInsteadOf(page);
  // The request for automatic play is made before this branch, so it already stands when either
  // call enters the main page's code.
  if (Modules::statusGame == StatusGame::over)
    MainPage().ResetGame();
  else
    MainPage().CheckTapNow();
}

void Home(platform::GameObject& page) {
  Modules::PlayButtonSound();
  ShowMainInsteadOf(page);
  MainPage().ResetGame();
}

void Rank(platform::GameObject& page) {
  platform::GameObject& results = *Modules::containAchievement;
  results.SetActive(true);
  page.SetActive(false);
  platform::GameObject* camera = results.FindDescendant("MainCamera");
  if (camera == nullptr) throw platform::ContentError("the results page has no 'MainCamera'");
  platform::RequiredComponent<PageAchievement>(*camera, "PageAchievement").CallStart();
}

}  // namespace page_navigation
