// Start-up of the language tables.
#include "localisation/LanguageStartup.h"

#include "core/Modules.h"
#include "localisation/AllLanguages.h"
#include "localisation/LanguageResources.h"
#include "platform/FontLibrary.h"

namespace localisation {

void InitialiseLanguages() {
  AllLanguages::Initialise(Modules::coinBonusInvite);
  platform::FontLibrary::SetSlotResolver(&FontForSlot);  // texts draw their slot's language font
}

}  // namespace localisation
