// Contacts of the runner: classification, reactions, push-back, crash and the save-me offer.
// Not built yet.
#include "runner/HeroController.h"

void HeroController::OnCollisionEnter(const platform::Collision&) {}
void HeroController::OnCollisionExit(const platform::Collision&) {}
void HeroController::OnTriggerEnter(platform::Collider&) {}
