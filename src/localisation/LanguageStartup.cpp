// Start-up of the language tables.
#include "localisation/LanguageStartup.h"

#include "core/Modules.h"
#include "localisation/AllLanguages.h"

namespace localisation {

void InitialiseLanguages() { AllLanguages::Initialise(Modules::coinBonusInvite); }

}  // namespace localisation
