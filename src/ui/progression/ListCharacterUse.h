// Keeps the character and board templates of the game scene and publishes them as the catalogue
// (Modules::listHeroUse, Modules::listSkisUse) when it starts.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class ListCharacterUse : public platform::ComponentT<ListCharacterUse> {
 public:
  const char* TypeName() const override { return "ListCharacterUse"; }

  std::vector<platform::Ref<platform::GameObject>> listHero;  // templates with a HeroController
  std::vector<platform::Ref<platform::GameObject>> listSkis;  // templates with a SkisController

  void Start() override;
};
