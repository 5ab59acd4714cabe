// The page's opening, before the page's behaviour exists.
#include "ui/online/PageHighScore.h"

#include "platform/Log.h"

void PageHighScore::CallStart() { platform::Log().debug("PageHighScore.CallStart: the page is not built yet"); }
