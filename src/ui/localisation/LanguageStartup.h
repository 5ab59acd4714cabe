// Start-up of the language tables: start-up code calls this once, before any screen shows text.
#pragma once

namespace localisation {

// Builds the tables with the invitation bonus Modules holds now (it goes into the invitation note).
void InitialiseLanguages();

}  // namespace localisation
