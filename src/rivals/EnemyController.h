// The pursuer behind the runner. This slice holds the restart the revive and the run start call;
// the follow queue, the near and far moves and the clips come later.
#pragma once

#include "platform/Component.h"

class EnemyController : public platform::ComponentT<EnemyController> {
 public:
  const char* TypeName() const override { return "EnemyController"; }

  // Back behind the runner at the near or far point, following from now on; the run clip plays
  // unless `firstStart`.
  void ReStart(bool firstStart);
  // Every child of the pursuer on (not while the bonus road runs), or off.
  void ShowMesh();
  void HideMesh();
  // Back at the near or far point behind the runner (at `pointX` when newPointX).
  void SetNearFarPoint(bool newPointX);
};
