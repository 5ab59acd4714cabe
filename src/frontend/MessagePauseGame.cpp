// Operations of the pause dialog that other subsystems call before the dialog's own behaviour
// exists. Each logs that it was reached.
#include "frontend/MessagePauseGame.h"

#include "platform/Log.h"

void MessagePauseGame::UpdateLanguages() {
  platform::Log().debug("MessagePauseGame.UpdateLanguages: the pause dialog is not built yet");
}
