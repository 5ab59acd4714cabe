// The run's mission, challenge and reward panels as the main page holds them, published in
// Modules: the mission panel ("IconMissions", "TextMissions/TextMissions"), the challenge panel
// ("Content" with its first letter "Text") and the reward panel (child 1: icon, amount, title).
#pragma once

#include <memory>

#include "state/Modules.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Text.h"

namespace runpanels {

struct RunPanels {
  platform::GameObject* missions = nullptr;
  platform::GameObject* challenge = nullptr;
  platform::GameObject* challengeContent = nullptr;
  platform::GameObject* bonus = nullptr;
  platform::Image* bonusIcon = nullptr;
  platform::Text* bonusAmount = nullptr;
  platform::GameObject* bonusTitle = nullptr;
};

inline RunPanels BuildRunPanels() {
  using platform::GameObject;
  RunPanels panels;
  panels.missions = GameObject::Create("PanelMissions");
  GameObject::Create("IconMissions", panels.missions)->AddComponent<platform::Image>();
  GameObject::Create("TextMissions", GameObject::Create("TextMissions", panels.missions))->AddComponent<platform::Text>();
  panels.missions->SetActive(false);
  Modules::panelMissions = panels.missions;

  panels.challenge = GameObject::Create("PanelChallenge");
  panels.challengeContent = GameObject::Create("Content", panels.challenge);
  GameObject::Create("Text", panels.challengeContent)->AddComponent<platform::Text>();
  panels.challenge->SetActive(false);
  Modules::panelChallenge = panels.challenge;

  panels.bonus = GameObject::Create("PanelBonus");
  GameObject::Create("Background", panels.bonus);
  GameObject* holder = GameObject::Create("Holder", panels.bonus);
  panels.bonusIcon = GameObject::Create("Icon", holder)->AddComponent<platform::Image>();
  panels.bonusAmount = GameObject::Create("Amount", holder)->AddComponent<platform::Text>();
  panels.bonusTitle = GameObject::Create("Title", holder);
  panels.bonusTitle->AddComponent<platform::Text>();
  panels.bonus->SetActive(false);
  Modules::panelBonus = panels.bonus;

  for (int i = 0; i < 5; ++i) Modules::listIconBonus.push_back(std::make_shared<platform::Sprite>());
  return panels;
}

}  // namespace runpanels
