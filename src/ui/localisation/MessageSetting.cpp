// The settings dialog's refill, reached before the dialog's own behaviour exists: it logs that it
// was reached.
#include "ui/localisation/MessageSetting.h"

#include "platform/Log.h"

void MessageSetting::StartShowMessage() {
  platform::Log().debug("MessageSetting.StartShowMessage: the settings dialog is not built yet");
}
