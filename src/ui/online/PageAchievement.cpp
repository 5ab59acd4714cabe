// The page's opening, before the page's behaviour exists.
#include "ui/online/PageAchievement.h"

#include "platform/Log.h"

void PageAchievement::CallStart() { platform::Log().debug("PageAchievement.CallStart: the page is not built yet"); }
