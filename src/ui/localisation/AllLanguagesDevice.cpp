// Texts of the device's services: the settings dialog's location switch.
#include "ui/localisation/AllLanguagesContent.h"

namespace localisation::detail {

void FillDeviceTexts(AllLanguages& t) {
  t.menuLocation = {
      "LOCATION",  // EN
      "МЕСТОПОЛОЖЕНИЕ",  // RU
      "POSITION",  // FR
      "STANDORT",  // DE
      "UBICACIÓN",  // ES
      "LOCALIZAÇÃO",  // PT
      "الموقع",  // SA
      "位置情報",  // JP
      "위치",  // KR
      "位置",  // CN
      "VỊ TRÍ",  // VN
  };
}

}  // namespace localisation::detail
