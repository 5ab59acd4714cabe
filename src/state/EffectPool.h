// Pools of short-lived effect copies (the "+points" labels, the rival-passed effect): switched-off
// copies of a template kept under a switched-off holder, taken for one showing and given back by
// their DestroyAfterTime when their time is up, so that showing an effect makes and destroys
// nothing once its pool is filled at load.
#pragma once

#include "platform/GameObject.h"

namespace effects {

// Makes the template's pool (once) and fills it up to `count` copies. With `shownUnder`, the
// parent the copies are taken under gets room in its child list for all of them, so that taking
// them never grows it.
void FillPool(const platform::GameObject& original, int count, platform::GameObject* shownUnder = nullptr);

// A copy of the template under `parent`, switched on, with a DestroyAfterTime (not armed) that
// gives it back to the pool: a pooled one when one is free, else one made now, which joins the
// pool when its time is up. Without a pool filled for that template the copy is made and, when
// its time is up, destroyed.
platform::GameObject& Take(const platform::GameObject& original, platform::GameObject& parent);

}  // namespace effects
