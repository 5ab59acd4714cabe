// The missions' and challenges' content: the mission item catalogue (icons and track models), the
// challenge letters A-Z as track models, the mission and challenge dialogs and the run's mission
// and challenge panels.
#pragma once

#include <string_view>

#include "platform/GameObject.h"
#include "state/ModulesResources.h"

class PageMainGame;

namespace content {

// The mission item kinds in the order the mission server's records name them (the server's
// default catalogue, server/catalogue.json, counts missionItemKinds = 5 of them): 0 star, 1 gift,
// 2 trophy, 3 crown, 4 music note.
inline constexpr std::string_view kMissionItemNames[] = {"Star", "Gift", "Trophy", "Crown", "Note"};

// Each kind's atlas icon and a template of its spinning model.
Modules::MissionsList MissionItemCatalogue();
// One entry per capital letter A-Z, each a template of its blocky 3-D letter.
Modules::ChallengeList ChallengeLetterCatalogue();

namespace main_page {
// The mission and challenge dialogs under `dialogs`, driven by the MissionsController and the
// ChallengeController added to `camera`; published in the page's missionsBox and challengeBox.
void BuildMissionDialogs(PageMainGame& page, platform::GameObject& dialogs, platform::GameObject& camera);
// The run's mission panel ("IconMissions" and the count in "TextMissions/TextMissions") and
// challenge panel (the word's letters under "Content", the first being "Text").
platform::GameObject* BuildMissionPanel(platform::GameObject& play, float y);
platform::GameObject* BuildChallengePanel(platform::GameObject& play, float y);
}  // namespace main_page

}  // namespace content
