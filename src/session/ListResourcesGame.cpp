// Publishing of the game's content lists at the start of the game scene.
#include "session/ListResourcesGame.h"

#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

// Hands the lists, icons and clips held by this component over to the shared Modules and
// localisation holders, then puts the waiting text on screen as the last step that can fail.
void ListResourcesGame::Start() {
  localisation::AllLanguages::SetFlagIcons(listIconLang);
  localisation::AllLanguages::SetFonts(listFontLangA, listFontLangB);
  Modules::listIconItem = listIconItem;
  Modules::listIconBonus = listIconBonus;
  Modules::listMissions = listMissions;
  Modules::listChallenge = listChallenge;
  Modules::iconHeadStart = iconHeadStart;
  Modules::iconScoreBooster = iconScoreBooster;
  Modules::iconAvatarNull = iconAvatarNull;
  Modules::FillAudioSourcePool(*gameObject(), countAudioSource);
// The entry's type picks the filter macro: an AudioClipRef entry expands to Modules::name = name;
// with this component's field on the right, while a SpriteRef or list entry expands to nothing, so
// those are assigned by hand above.
#define TRUNDELO_PUBLISH_CLIP(type, name, initial, meaning) TRUNDELO_RESOURCE_IF_CLIP_##type(Modules::name = name;)
  TRUNDELO_MODULES_RESOURCES(TRUNDELO_PUBLISH_CLIP)
#undef TRUNDELO_PUBLISH_CLIP
  // A missing label is a content error: the start stops here.
  localisation::ShowMessage(*textWaitAMoment, localisation::AllLanguages::Get().menuWaitMoment,
                            Modules::indexLanguage, localisation::FontList::running);
  platform::Log().debug("ListResourcesGame: {} frames per second without vertical sync asked; "
                        "the window's frame pacing is not built yet", kTargetFrameRate);
}
