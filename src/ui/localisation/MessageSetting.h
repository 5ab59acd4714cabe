// The settings dialog: language, music, sound effects, effect level, swipe sensitivity, the
// rivals' source, world bending, location services, the privacy policy and quitting. Every change takes effect and is
// saved at once; Escape closes the dialog (after the language list, when that is open over it).
#pragma once

#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Ref.h"
#include "platform/Slider.h"
#include "platform/Sprite.h"
#include "platform/Text.h"
#include "ui/localisation/LocalisedText.h"

class MessageSetting : public platform::ComponentT<MessageSetting> {
 public:
  // The settings-store entry that overrides the privacy policy's address (a string).
  static constexpr std::string_view kPrivacyPolicyKey = "PrivacyPolicyAddress";

  using TextRef = platform::Ref<platform::Text>;
  TextRef valueLanguage{"valueLanguage"}, valueVolumeBG{"valueVolumeBG"}, valueVolumeAT{"valueVolumeAT"},
      valueReducedEffect{"valueReducedEffect"}, valueSkyEffect{"valueSkyEffect"}, valueCountryEnemy{"valueCountryEnemy"},
      valueCurvedWorld{"valueCurvedWorld"}, valueLocation{"valueLocation"};
  platform::Ref<platform::Image> iconFlag{"iconFlag"};
  std::vector<platform::SpriteRef> flagSprites;  // by language: what iconFlag shows
  platform::Ref<platform::Slider> sliderSensitivity{"sliderSensitivity"};
  platform::Ref<platform::GameObject> listLanguages{"listLanguages"};
  platform::Ref<platform::GameObject> curvedWorld{"curvedWorld"};  // carries the world bending; may be absent
  TextRef textTitle{"textTitle"}, textLanguage{"textLanguage"}, textBGMusic{"textBGMusic"}, textAGMusic{"textAGMusic"},
      textLevelEffect{"textLevelEffect"}, textSkyEffect{"textSkyEffect"}, textSensitivity{"textSensitivity"},
      textCompetitor{"textCompetitor"}, textCurvedWorld{"textCurvedWorld"}, textLocation{"textLocation"},
      textButtonPrivacyPolicy{"textButtonPrivacyPolicy"}, textButtonQuitGame{"textButtonQuitGame"};

  // Fills every label and value in the current language and sets the slider.
  void StartShowMessage();
  void ButtonLanguageClick();
  void ButtonVolumeBGClick();
  void ButtonVolumeATClick();
  void ButtonReducedEffects();
  // Bound to the slider: the sensitivity from its 0-1 value, applied to the swipes and saved.
  void SliderSensitivity(float value);
  void ButtonCountryEnemy();
  void ButtonCurvedWorld();
  // The player's location switch (the settings entry platform::kLocationSwitchKey): on, the next
  // start asks where the device is for the country board.
  void ButtonLocation();
  static bool LocationSwitchedOn();
  void ButtonPrivacyPolicy();
  void ButtonQuitGame();
  void ButtonCloseMessage();

  // The privacy policy's address: the settings-store entry kPrivacyPolicyKey when set, else the
  // promotion server's "privacy-policy.html".
  static std::string PrivacyPolicyAddress();

  void Update() override;

  static void RegisterMethods(platform::MethodTable& t);
  const char* TypeName() const override { return "MessageSetting"; }

 private:
  void ShowValues();
};
