// The session layer's implementations of the interfaces the world and the pages call upward
// (state/RunServices.h): the run lifecycle, the power-up time panels and the run's events.
#pragma once

namespace session {

// Installs them (idempotent). The game scene's registration does it; so does every test and
// benchmark main, since their scenes may be built without that registration.
void InstallServices();

}  // namespace session
