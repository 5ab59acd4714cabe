// The resource list of the game scene: at start it publishes the language icons and fonts, the
// item and reward icons, the mission and challenge catalogues, the sound players and every
// sound clip into the shared holders. The request for 60 frames per second without vertical
// sync only reaches the log until the window's frame pacing exists.
#pragma once

#include <vector>

#include "state/ModulesResources.h"
#include "ui/localisation/AllLanguages.h"
#include "platform/AudioClip.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

// Keeps `then` only for the clip entries of the resource list.
#define TRUNDELO_RESOURCE_IF_CLIP_AudioClipRef(then) then
#define TRUNDELO_RESOURCE_IF_CLIP_SpriteList(then)
#define TRUNDELO_RESOURCE_IF_CLIP_MissionsList(then)
#define TRUNDELO_RESOURCE_IF_CLIP_ChallengeList(then)
#define TRUNDELO_RESOURCE_IF_CLIP_SpriteRef(then)
#define TRUNDELO_RESOURCE_IF_CLIP_AudioSourceList(then)

class ListResourcesGame : public platform::ComponentT<ListResourcesGame> {
 public:
  static constexpr int kTargetFrameRate = 60;

  std::vector<localisation::IconHandle> listIconLang;   // flag icon per language
  std::vector<localisation::FontHandle> listFontLangA;  // title font per language
  std::vector<localisation::FontHandle> listFontLangB;  // running-text font per language
  std::vector<platform::SpriteRef> listIconItem;
  std::vector<platform::SpriteRef> listIconBonus;
  Modules::MissionsList listMissions;
  Modules::ChallengeList listChallenge;
  platform::SpriteRef iconHeadStart;
  platform::SpriteRef iconScoreBooster;
  platform::SpriteRef iconAvatarNull;
  platform::Ref<platform::Text> textWaitAMoment{"textWaitAMoment"};
  // Sound players made on this object at start and published as Modules::audioSource.
  int countAudioSource = 8;

  // One clip per sound of Modules, under the same names.
#define TRUNDELO_RESOURCE_CLIP_FIELD(type, name, initial, meaning) \
  TRUNDELO_RESOURCE_IF_CLIP_##type(platform::AudioClipPtr name;)
  TRUNDELO_MODULES_RESOURCES(TRUNDELO_RESOURCE_CLIP_FIELD)
#undef TRUNDELO_RESOURCE_CLIP_FIELD

  void Start() override;

  const char* TypeName() const override { return "ListResourcesGame"; }
};
