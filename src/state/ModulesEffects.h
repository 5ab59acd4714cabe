// The in-run feedback of Modules that needs only the shared state: the sound players with the
// rising coin pitch, the music loop, the added-points effect and models attached to the running
// character's bones.
#pragma once

#include <string_view>

#include "platform/AudioClip.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Text.h"

namespace Modules {

// Shows "+pointAdd" in a copy of the added-points effect placed at `location` under `parent`
// (kept as its local position); the copy removes itself after `timeDestroy` seconds. Copies come
// from the template's effect pool when one was filled (state/EffectPool.h).
void ShowPanelEffectAddPoint(int pointAdd, platform::Vec3 location, platform::GameObject& parent, float timeDestroy);

// Plays a sound effect on the first idle player of the fixed pool `audioSource` (all busy: the
// first one is cut off). Coins (`typeCoin`) sound at most once per 0.1 s, and a chain of coins
// less than 0.5 s apart climbs in pitch from minPitchCoin by numChangePith up to maxPitchCoin.
// Nothing plays without a clip, with the effects switched off, or without a usable player.
void PlayAudioClipFree(const platform::AudioClipPtr& audio, bool typeCoin);
// The button press sound (`audioButton`) through PlayAudioClipFree.
void PlayButtonSound();

// Plays `audio` looping from its start on the sound player of `tran` (added when it has none),
// at the music volume volumeBackground: the music always plays, "off" is volume 0.
void PlayAudioClipLoop(const platform::AudioClipPtr& audio, platform::GameObject& tran);

// Puts a copy of the model template `itemAdd` on the bone that its attachment rule for
// `codeBody` names, under the name `nameItem`, posed by the rule (and scaled by it when
// `autoScale`). nullptr when the template has no rule for that body or the character lacks the
// bone: the character simply goes without the model.
platform::GameObject* SetModelUseItem(platform::GameObject& tran, std::string_view codeBody,
                                      const platform::GameObject& itemAdd, std::string_view nameItem,
                                      bool autoScale);
// Poses `model`, a copy of `itemAdd` kept on its bone, again as SetModelUseItem poses a new copy
// (the bone's scale of now allowed for). False, with the model left as it was, when the rule for
// `codeBody` is missing or names a bone of `tran` other than the model's parent.
bool PoseModelUseItem(platform::GameObject& model, platform::GameObject& tran, std::string_view codeBody,
                      const platform::GameObject& itemAdd, bool autoScale);
// Destroys at once the first descendant of `tran` named `nameItem`, if any.
void RemoveModelUseItem(platform::GameObject& tran, std::string_view nameItem);
// Switches off the first descendant of `tran` named `nameItem` and returns it (nullptr if absent).
platform::GameObject* HideModelUseItem(platform::GameObject& tran, std::string_view nameItem);

// Fills the pool of sound players at load: `count` players on `holder`, published in
// `audioSource` in order. Playing a sound later never adds one.
void FillAudioSourcePool(platform::GameObject& holder, int count);

// Sets `local` as the object's local position relative to its parent, with no local rotation
// (for a UI element, the anchored position that puts its pivot there).
void PlaceLocally(platform::GameObject& object, platform::Vec3 local);
// Sets `prefix` followed by `number` without allocating beyond the text's own storage.
void SetNumberText(platform::Text& text, const char* prefix, int number);

}  // namespace Modules
