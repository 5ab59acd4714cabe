// The shared operation of the swipe thresholds, applied to the main page on the main camera.
#pragma once

namespace Modules {

// Swipe thresholds from the sensitivity setting (0 to 100): d = (50 - sensitivity) / 5, rounded
// halves to even, added to the page's configured thresholds.
void UpdateValueSensitivity();

}  // namespace Modules
