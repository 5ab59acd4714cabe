// The ride stream's operations called from outside the track.
#include "track/HighItemsController.h"

void HighItemsController::ResetAllItems() {
  for (const auto& coin : listCoins) coin->SetActive(false);
  for (const auto& item : listItems) item->SetActive(false);
}
