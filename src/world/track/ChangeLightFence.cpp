// The fence light's colour cycle.
#include "world/track/ChangeLightFence.h"

#include "platform/Random.h"

// Runs as a chain of delayed calls by name: Start arms the first, and each UpdateNewLight picks a
// colour from the two flags and arms the next.
void ChangeLightFence::RegisterMethods(platform::MethodTable& t) {
  t.Add("UpdateNewLight", &ChangeLightFence::UpdateNewLight);
}

void ChangeLightFence::Start() {
  lightRedNow = true;
  ScheduleChange();
}

void ChangeLightFence::UpdateNewLight() {
  if (lightRedNow) {
    shownMaterial = lightGreen;
    lightRedNow = false;
    // The flag stays set through red; clearing it at green lets yellow follow this green.
    lightYellowNow = false;
  } else if (!lightYellow.empty() && !lightYellowNow) {
    shownMaterial = lightYellow;
    lightYellowNow = true;
  } else {
    shownMaterial = lightRed;
    lightRedNow = true;
  }
  ScheduleChange();
}

void ChangeLightFence::ScheduleChange() {
  Invoke("UpdateNewLight", platform::Random::Range(timeChange.x, timeChange.y));
}
