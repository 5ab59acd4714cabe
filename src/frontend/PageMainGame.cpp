// Operations of the main page that other subsystems call before the page's own behaviour exists.
// Each logs that it was reached.
#include "frontend/PageMainGame.h"

#include "platform/Log.h"

void PageMainGame::ChangeAllLanguage() {
  platform::Log().debug("PageMainGame.ChangeAllLanguage: the main page is not built yet");
}
