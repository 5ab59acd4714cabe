// Start-up of the language tables.
#include "ui/localisation/LanguageStartup.h"

#include "state/Modules.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "platform/FontLibrary.h"

namespace localisation {

void InitialiseLanguages() {
  AllLanguages::Initialise(Modules::coinBonusInvite);
  platform::FontLibrary::SetSlotResolver(&FontForSlot);  // texts draw their slot's language font
}

}  // namespace localisation
