// The settings dialog's controls: each flips or sets its Modules field, shows the new value, takes
// effect and saves every setting at once.
#include "ui/localisation/MessageSetting.h"

#include <algorithm>
#include <cmath>

#include "state/Modules.h"
#include "state/ModulesAddresses.h"
#include "state/ModulesEffects.h"
#include "state/ModulesSave.h"
#include "ui/frontend/ModulesInput.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/MessageListLanguage.h"
#include "ui/online/ModulesAds.h"
#include "platform/Animator.h"
#include "platform/Camera.h"
#include "platform/DeviceServices.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Location.h"
#include "platform/Log.h"
#include "platform/SettingsStore.h"

namespace {

using localisation::AllLanguages;
using Message = localisation::Message;

// Takes a pointer to member, so a caller can choose a message first, as OnOff and EffectLevel do,
// and the text is looked up for the language current at the call.
const std::string& Say(const Message AllLanguages::*message) {
  return localisation::Text(AllLanguages::Get().*message, Modules::indexLanguage);
}

// Only 1 counts as on; any other value reads as off. The on/off buttons for volume and curved
// world agree with this, since they turn anything but 1 into 1.
const Message AllLanguages::*OnOff(int value) { return value == 1 ? &AllLanguages::menuOn : &AllLanguages::menuOff; }

// The scale runs downwards: 0 is the fullest effect level and 2 the most reduced. A value outside
// 0 to 2 reads as low.
const Message AllLanguages::*EffectLevel(int value) {
  switch (value) {
    case 0: return &AllLanguages::menuHigh;
    case 1: return &AllLanguages::menuMedium;
    default: return &AllLanguages::menuLow;
  }
}

// A label that is not there is skipped, so the dialog works without it. The font slot is set with
// every text because the language may have changed since the last call; language 7 uses slot 7 of
// the title fonts.
void SetLabel(const platform::Ref<platform::Text>& ref, const std::string& text) {
  platform::Text* label = ref.Get();
  if (label == nullptr) return;
  label->fontSlot = localisation::FontSlotA(Modules::indexLanguage);
  label->SetText(text);
}

void ClickSound() { Modules::PlayAudioClipFree(Modules::audioButton, false); }

}  // namespace

void MessageSetting::RegisterMethods(platform::MethodTable& t) {
  t.Add("StartShowMessage", &MessageSetting::StartShowMessage);
  // The language notice runs the same method as opening the dialog, so a choice in the language
  // list rewrites all labels and values here.
  t.Add(localisation::kLanguageChangedNotice, &MessageSetting::StartShowMessage);
  t.Add("ButtonLanguageClick", &MessageSetting::ButtonLanguageClick);
  t.Add("ButtonVolumeBGClick", &MessageSetting::ButtonVolumeBGClick);
  t.Add("ButtonVolumeATClick", &MessageSetting::ButtonVolumeATClick);
  t.Add("ButtonReducedEffects", &MessageSetting::ButtonReducedEffects);
  t.Add("SliderSensitivity", &MessageSetting::SliderSensitivity);
  t.Add("ButtonCountryEnemy", &MessageSetting::ButtonCountryEnemy);
  t.Add("ButtonCurvedWorld", &MessageSetting::ButtonCurvedWorld);
  t.Add("ButtonLocation", &MessageSetting::ButtonLocation);
  t.Add("ButtonPrivacyPolicy", &MessageSetting::ButtonPrivacyPolicy);
  t.Add("ButtonQuitGame", &MessageSetting::ButtonQuitGame);
  t.Add("ButtonCloseMessage", &MessageSetting::ButtonCloseMessage);
}

void MessageSetting::StartShowMessage() {
  platform::Log().debug("MessageSetting.StartShowMessage: language {}", Modules::indexLanguage);
  const auto& flags = flagSprites;
  // An index outside the tables shows the English flag, matching the texts, which also fall back
  // to English. If flagSprites has no element for the language, the icon keeps the sprite it had.
  const auto language = static_cast<std::size_t>(localisation::LanguageOrEnglish(Modules::indexLanguage));
  if (platform::Image* flag = iconFlag.Get(); flag != nullptr && language < flags.size()) flag->sprite = flags[language];
  SetLabel(textTitle, Say(&AllLanguages::menuSetting));
  SetLabel(textLanguage, Say(&AllLanguages::menuLanguage));
  SetLabel(textBGMusic, Say(&AllLanguages::menuBGMusic));
  SetLabel(textAGMusic, Say(&AllLanguages::menuActionSound));
  SetLabel(textLevelEffect, Say(&AllLanguages::menuLevelEffect));
  SetLabel(textSkyEffect, Say(&AllLanguages::menuSkyEffect));
  SetLabel(textSensitivity, Say(&AllLanguages::menuSensitivity));
  SetLabel(textCompetitor, Say(&AllLanguages::menuCompititor));
  SetLabel(textCurvedWorld, Say(&AllLanguages::menuCurvedWorld));
  SetLabel(textLocation, Say(&AllLanguages::menuLocation));
  SetLabel(textButtonPrivacyPolicy, Say(&AllLanguages::menuPrivacyPolicy));
  SetLabel(textButtonQuitGame, Say(&AllLanguages::menuQuitGame));
  ShowValues();
  // The position is set without notifying, so that merely showing the dialog does not run
  // SliderSensitivity and save again. The stored whole percent becomes a fraction: 35 gives 0.35.
  if (platform::Slider* slider = sliderSensitivity.Get())
    slider->SetValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.0f);
}

// Redraws every value from the stored settings instead of just the changed one, so a button
// handler must write its setting before calling this.
void MessageSetting::ShowValues() {
  SetLabel(valueLanguage, localisation::Text(AllLanguages::Get().listLangShort, Modules::indexLanguage));
  SetLabel(valueVolumeBG, Say(OnOff(Modules::volumeBackground)));
  SetLabel(valueVolumeAT, Say(OnOff(Modules::volumeAction)));
  SetLabel(valueReducedEffect, Say(EffectLevel(Modules::reducedEffect)));
  SetLabel(valueSkyEffect, Say(OnOff(Modules::skyEffect)));
  SetLabel(valueCountryEnemy,
           Say(Modules::countryEnemy == 1 ? &AllLanguages::menuCountry : &AllLanguages::menuFriend));
  SetLabel(valueCurvedWorld, Say(OnOff(Modules::curvedWorld)));
  SetLabel(valueLocation, Say(OnOff(LocationSwitchedOn() ? 1 : 0)));
}

void MessageSetting::ButtonLanguageClick() {
  ClickSound();
  platform::GameObject& list = *listLanguages;
  // From here on Update leaves Escape to the list, because the list is active.
  list.SetActive(true);
  if (auto* animator = list.GetComponent<platform::Animator>()) animator->SetTrigger("TriOpen");
  // Rebuilt at each opening, so the title is in the language current now.
  if (auto* dialog = list.GetComponent<MessageListLanguage>()) dialog->StartShowMessage();
}

void MessageSetting::ButtonVolumeBGClick() {
  // Written before the music is started again, so that the restart works with the new value.
  Modules::volumeBackground = Modules::volumeBackground == 1 ? 0 : 1;
  ShowValues();
  // The music starts again at the new volume (0 keeps it playing, silent).
  if (platform::Camera* camera = platform::Camera::Main())
    Modules::PlayAudioClipLoop(Modules::audioBackgrond, *camera->gameObject());
  Modules::SaveSettingValue();
  ClickSound();
}

void MessageSetting::ButtonVolumeATClick() {
  Modules::volumeAction = Modules::volumeAction == 1 ? 0 : 1;
  ShowValues();
  Modules::SaveSettingValue();
  ClickSound();  // silent when the effects were just switched off
}

// Each press shows the new level at once. A stored value outside 0 to 2 becomes 2 and joins the
// cycle there.
void MessageSetting::ButtonReducedEffects() {
  // High (0) -> Low (2) -> Medium (1) -> High.
  Modules::reducedEffect = Modules::reducedEffect == 2 ? 1 : Modules::reducedEffect == 1 ? 0 : 2;
  ShowValues();
  Modules::SaveSettingValue();
  ClickSound();
}

void MessageSetting::SliderSensitivity(float value) {
  // NaN would pass through clamp unchanged, and converting it to int is undefined. Infinities are
  // dropped here too, not clamped to an end of the range.
  if (!std::isfinite(value)) return;
  // Stores a whole percent from 0 to 100: 0.354 becomes 35, and 1.7 is clamped to 100.
  Modules::valueSensitivity = static_cast<int>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 100.0f));  // halves to even
  Modules::UpdateValueSensitivity();
  Modules::SaveSettingValue();
}

void MessageSetting::ButtonCountryEnemy() {
  // Any value other than 0 becomes 0, and only 0 becomes 1.
  Modules::countryEnemy = Modules::countryEnemy != 0 ? 0 : 1;  // gathered anew at the next reset
  ShowValues();
  Modules::SaveSettingValue();
  ClickSound();
}

void MessageSetting::ButtonCurvedWorld() {
  Modules::curvedWorld = Modules::curvedWorld == 1 ? 0 : 1;
  // Applies the setting at once by switching the object on or off. Without that object the setting
  // is still changed and saved.
  if (platform::GameObject* bending = curvedWorld.Get()) bending->SetActive(Modules::curvedWorld == 1);
  ShowValues();
  Modules::SaveSettingValue();
  ClickSound();
}

// The switch lives in the settings store and has no copy in Modules, so it is read afresh at each
// call. A missing engine, store or key counts as off, and only 1 counts as on.
bool MessageSetting::LocationSwitchedOn() {
  platform::Engine* engine = platform::Engine::TryGet();
  const auto* store = engine != nullptr ? engine->FindSystem<platform::SettingsStore>() : nullptr;
  return store != nullptr && store->GetInt(platform::kLocationSwitchKey, 0) == 1;
}

void MessageSetting::ButtonLocation() {
  auto* store = platform::Engine::Get().FindSystem<platform::SettingsStore>();
  // Without a store the press does nothing: no new value, no sound.
  if (store == nullptr) return;
  // Written straight to the store, which is why SaveSettingValue is not called here. ShowValues
  // then reads the value back through LocationSwitchedOn.
  store->SetInt(platform::kLocationSwitchKey, LocationSwitchedOn() ? 0 : 1);
  ShowValues();
  ClickSound();
}

// A non-empty address in the settings store takes precedence. A missing engine, store or key, or
// an empty stored text, leads to the page under promotionServerBase.
std::string MessageSetting::PrivacyPolicyAddress() {
  platform::Engine* engine = platform::Engine::TryGet();
  const auto* store = engine != nullptr ? engine->FindSystem<platform::SettingsStore>() : nullptr;
  if (store != nullptr && store->HasKey(kPrivacyPolicyKey)) {
    std::string stored = store->GetString(kPrivacyPolicyKey);
    if (!stored.empty()) return stored;
  }
  return Modules::JoinAddress(Modules::promotionServerBase, "privacy-policy.html");
}

void MessageSetting::ButtonPrivacyPolicy() {
  ClickSound();
  const std::string address = PrivacyPolicyAddress();
  auto* device = platform::Engine::Get().FindSystem<platform::DeviceServices>();
  // The test for a missing device service comes first, so OpenUrl is not called on a null pointer;
  // both failures end in the same warning.
  if (device == nullptr || !device->OpenUrl(address)) platform::Log().warn("the privacy policy '{}' could not be opened", address);
}

void MessageSetting::ButtonQuitGame() {
  ClickSound();
  Modules::QuitThroughBackKeyAdvert();  // the second network's advert first, when it has one
}

void MessageSetting::ButtonCloseMessage() {
  ClickSound();
  // Only the closing animation is triggered here; without an animator the press just makes its
  // sound.
  if (auto* animator = gameObject()->GetComponent<platform::Animator>()) animator->SetTrigger("TriClose");
}

// Escape closes the dialog; while the language list is open over it, Escape is the list's.
void MessageSetting::Update() {
  if (!platform::Input::GetKeyDown(platform::Key::escape)) return;
  // Both dialogs watch the same key, so without this test one press of Escape would close the list
  // and the settings together.
  if (const platform::GameObject* list = listLanguages.Get(); list != nullptr && list->activeInHierarchy()) return;
  ButtonCloseMessage();
}
