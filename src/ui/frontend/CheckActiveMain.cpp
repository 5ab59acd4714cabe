// The pool switch of the main page container.
#include "ui/frontend/CheckActiveMain.h"

#include "state/Modules.h"

namespace {

void SetPoolActive(bool active) {
  if (platform::GameObject* pool = Modules::poolTerrains.Get()) pool->SetActive(active);
}

}  // namespace

void CheckActiveMain::OnEnable() { SetPoolActive(true); }

void CheckActiveMain::OnDisable() { SetPoolActive(false); }
