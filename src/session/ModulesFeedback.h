// The feedback helpers of Modules that show pages' parts during a run: the power-up time panels at
// the screen's sides and the bonus-road banner (the rest, which needs only the shared state, is
// in state/ModulesEffects.h).
#pragma once

#include <string_view>

#include "state/TypeItems.h"
#include "platform/AudioClip.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

namespace Modules {

// Shows the time panel of a timed power-up. A panel of that kind already shown is reopened and
// its countdown restarted. Otherwise a new panel takes the lowest free slot: even slots form the
// left column, odd slots the right, slot / 2 is the row (60 units apart). While the player owns
// a head start or a score booster the left column stays free for the in-run item buttons.
// The panels come from pools made at load (FillPanelPools), one per column, beside the
// container; a removed panel goes back into its pool. An empty pool makes a new copy, which
// joins the pool when it is removed.
void SetPanelShowItem(TypeItems codeItem, const platform::SpriteRef& icon);

// Fills both columns' pools with `perColumn` switched-off copies of their templates (the six
// timed power-ups can all stand in one column, and one more may be on its way out).
inline constexpr int kPanelsPerColumn = 7;
void FillPanelPools(int perColumn = kPanelsPerColumn);
// Every panel shown goes back into its pool at once (a run's reset).
void ReturnPanelsToPools();

// Shows the two-line banner of the bonus road (kind 2, the only kind there is): orange lines
// reading the bonus and road texts of the current language, and plays its run animation.
void ShowMessageBonusRoad(int typeMessage);

}  // namespace Modules
