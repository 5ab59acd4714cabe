// The pickup's operations called from outside the track.
#include "track/ItemInformation.h"

void ItemInformation::ResetItem() {
  startNow = false;
  if (platform::GameObject* model = meshShow.Get()) model->transform().SetEulerAngles(platform::Vec3(0.0f));
}
