// The save-me dialog's start, before the dialog's behaviour exists.
#include "frontend/MessageSaveMe.h"

#include "platform/Log.h"

void MessageSaveMe::StartShowMessage() {
  platform::Log().debug("MessageSaveMe.StartShowMessage: the save-me dialog is not built yet");
}
