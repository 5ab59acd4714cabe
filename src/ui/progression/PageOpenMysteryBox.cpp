// The page's opening, before the page's behaviour exists.
#include "ui/progression/PageOpenMysteryBox.h"

#include "platform/Log.h"

void PageOpenMysteryBox::CallStart() { platform::Log().debug("PageOpenMysteryBox.CallStart: the page is not built yet"); }
