// Stand-in for the power-ups' pickup dispatch that the pickup contacts reach, so that this branch
// builds and runs on its own. It is a weak definition: the power-ups' own definition replaces it
// as soon as it is linked in. Remove this file once the power-ups have merged.
#include "platform/Log.h"
#include "runner/HeroController.h"

[[gnu::weak]] void HeroController::RunFunctionItem(TypeItems codeItem, float pointXItems, bool useBuy) {
  platform::Log().debug("HeroController.RunFunctionItem({}, {}, {}): the runner's behaviour is not built yet",
                        static_cast<int>(codeItem), pointXItems, useBuy);
}
