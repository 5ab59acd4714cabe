// The pursuer's restart, before the pursuer's behaviour exists.
#include "rivals/EnemyController.h"

#include "platform/Log.h"

void EnemyController::ReStart(bool firstStart) {
  platform::Log().debug("EnemyController.ReStart({}): the pursuer's behaviour is not built yet", firstStart);
}
