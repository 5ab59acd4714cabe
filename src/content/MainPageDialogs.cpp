// The main page's dialogs: save-me, buy keys, the gift, pause and its resume countdown, the rate
// prompt, settings, the language list, and the dialogs of later pages (title, icon, close).
#include <array>
#include <memory>
#include <string>

#include "content/FreeRewardDialogs.h"
#include "content/MainPageParts.h"
#include "content/MissionContent.h"
#include "content/SceneWidgets.h"
#include "content/SocialScenes.h"
#include "content/SpriteAtlas.h"
#include "state/Modules.h"
#include "state/ModulesEffects.h"
#include "ui/frontend/MessagePauseGame.h"
#include "ui/frontend/MessageSaveMe.h"
#include "ui/frontend/PageMainGame.h"
#include "ui/frontend/RunDialogs.h"
#include "world/track/CurvedController.h"
#include "ui/localisation/LocalisedText.h"
#include "ui/localisation/AllLanguages.h"
#include "ui/localisation/ButtonLanguage.h"
#include "ui/localisation/LanguageResources.h"
#include "ui/localisation/MessageListLanguage.h"
#include "ui/localisation/MessageSetting.h"
#include "platform/AnimationClip.h"
#include "platform/Animator.h"
#include "platform/Button.h"
#include "platform/LayoutElement.h"
#include "platform/MethodRegistry.h"
#include "platform/RectMask.h"
#include "platform/RectTransform.h"
#include "platform/ScrollView.h"
#include "platform/Slider.h"
#include "platform/VerticalLayoutGroup.h"

namespace content::main_page {

using namespace platform;
using namespace widgets;

namespace {

// A language row of the list: marked (a check, a brighter face) while its language is current.
class LanguageRowMark : public ComponentT<LanguageRowMark> {
 public:
  // The tick inside the same row, set by LanguageListDialog when it builds the row template.
  Ref<GameObject> check{"check"};
  // The same colour the builder gives the row's face, so a row that is not current keeps its built
  // look.
  Vec4 normal = palette::kPanelDeep;
  Vec4 current{0.16f, 0.42f, 0.78f, 1.0f};  // a deep sky blue: the white name stays readable on it

  // Compares the row with the current language on every late update instead of waiting for a
  // notice, so a change made anywhere shows by itself. With Modules::indexLanguage at 3, the row
  // whose indexLang is 3 shows its tick and the brighter face, and the others go back to normal.
  void LateUpdate() override {
    auto* row = gameObject()->GetComponent<ButtonLanguage>();
    if (row == nullptr) return;
    const bool chosen = row->indexLang == Modules::indexLanguage;
    // The tick is switched only when its state differs from the wanted one, so an unchanged row
    // causes no activation work; the face colour below is simply written again.
    if (GameObject* mark = check.Get(); mark != nullptr && mark->activeSelf() != chosen) mark->SetActive(chosen);
    if (auto* face = gameObject()->GetComponent<Image>()) face->SetColor(chosen ? current : normal);
  }
  const char* TypeName() const override { return "LanguageRowMark"; }
};

std::array<SpriteRef, localisation::kLanguageCount> FlagSprites() {
  // The position in this list is the flag's index in both dialogs that take it. The array is sized
  // by kLanguageCount: too many names fail to compile, while too few leave null pointers at the
  // end, so a new language needs its name added here at its own index.
  static constexpr std::array<const char*, localisation::kLanguageCount> kFlags{
      "FlagEN", "FlagRU", "FlagFR", "FlagDE", "FlagES", "FlagPT", "FlagAR", "FlagJA", "FlagKO", "FlagZH", "FlagVI"};
  std::array<SpriteRef, localisation::kLanguageCount> flags;
  for (std::size_t i = 0; i < flags.size(); ++i) flags[i] = SpriteAtlas::Resolve(kFlags[i]);
  return flags;
}

// A dialog title on the panel's title strip, outlined.
Text* Title(GameObject* panel, const char* name, float width, int size) {
  // The centre lies 40 below the panel's top edge, so the 50-high title covers 15 to 65 and
  // content below should start after that.
  Text* title = Label(panel, name, kTop, Vec2(width, 50.0f), Vec2(0.0f, -40.0f), size);
  AddOutline(*title, 2.0f);
  return title;
}

// A button caption: ink on light faces; white with a dark outline on the coloured ones, where
// white alone would not stand out.
Text* Caption(Button* button, Vec2 size, Vec2 position, int fontSize, Vec4 colour = palette::kPaper) {
  Text* text = Label(button->gameObject(), "Text", kMiddle, size, position, fontSize, colour);
  // The outline depends on an exact match with kPaper; a caption in a slightly different white
  // would get none.
  if (colour == palette::kPaper) AddOutline(*text, 1.5f);
  return text;
}

// The language list: a title, then a scroll view of one row per language (its flag, its name in
// its own script and font, a check on the current one); a row's press switches the language.
GameObject* LanguageListDialog(GameObject* dialogs) {
  GameObject* dialog = Dialog(dialogs, "ListLanguageBox", Vec2(400.0f, 700.0f), palette::kGrape);
  GameObject* panel = dialog->FindChild("Panel");
  // The component goes on the dialog's root rather than on its panel, because the root is the
  // object the close button is given.
  auto* list = dialog->AddComponent<MessageListLanguage>();
  list->textTitle = Title(panel, "TextTitle", 300.0f, 32);
  const auto flags = FlagSprites();
  list->flagSprites.assign(flags.begin(), flags.end());
  CloseButton(panel, dialog, dialog, "CloseListLanguage");

  // Centred 314 above the panel's bottom and 596 high, the view spans 16 to 612, which leaves the
  // upper part of the panel to the title and the close button.
  GameObject* view = Rect(panel, "ScrollView", kBottom, Vec2(372.0f, 596.0f), Vec2(0.0f, 314.0f));
  AddImage(*view, Vec4(0.0f, 0.0f, 0.0f, 0.22f), "PanelRound")->raycastTarget = true;  // drags start anywhere
  // Clips the rows that scroll past the view's edges; without it they would be drawn over the
  // title.
  view->AddComponent<RectMask>();
  GameObject* content = GameObject::Create("Content", view);
  auto* contentRect = content->AddComponent<RectTransform>();
  // The content is stretched across the view's width and hangs from its top edge. With the pivot
  // on that edge too, a change of height grows downwards and the first row stays in place.
  contentRect->anchorMin = Vec2(0.0f, 1.0f);
  contentRect->anchorMax = Vec2(1.0f, 1.0f);
  contentRect->pivot = Vec2(0.5f, 1.0f);
  // A width of 0 means no difference from the stretched anchors, so the content is as wide as the
  // view. The height is a starting value, since the layout group below fits it to the rows.
  contentRect->sizeDelta = Vec2(0.0f, 596.0f);
  auto* layout = content->AddComponent<VerticalLayoutGroup>();
  layout->padding = {8.0f, 8.0f, 8.0f, 8.0f};
  layout->spacing = 4.0f;
  // Eleven rows of 48 with ten gaps of 4 and 8 of padding at the top and bottom come to 528 + 40 +
  // 16 = 584, just under the view's 596. One more row makes 636, and the list then has something
  // to scroll.
  layout->fitContentHeight = true;
  auto* scroll = view->AddComponent<ScrollView>();
  scroll->content = contentRect;
  scroll->horizontal = false;

  // The name comes from MessageListLanguage, which shares it with this builder, so the row must
  // keep that name and stay under the content object handed over below.
  GameObject* item = Rect(content, MessageListLanguage::kTemplateName, kTop, Vec2(356.0f, 48.0f));
  // Tells the layout group how high a row is; it has to agree with the 48 of the row's own
  // rectangle.
  item->AddComponent<LayoutElement>()->preferredHeight = 48.0f;
  AddImage(*item, palette::kPanelDeep, "ButtonRound")->raycastTarget = true;
  Picture(item, "Avatar", kLeft, Vec2(52.0f, 36.0f), Vec2(40.0f, 0.0f), "FlagEN");
  Text* name = Label(item, "Name", kLeft, Vec2(220.0f, 36.0f), Vec2(186.0f, 0.0f), 24);
  name->alignment = UiAnchor::middleLeft;
  AddShadow(*name, Vec2(1.0f, -1.5f));
  GameObject* check = Rect(item, "Check", kRight, Vec2(36.0f), Vec2(-30.0f, 0.0f));
  AddImage(*check, palette::kMint, "Circle");
  Picture(check, "Glyph", kMiddle, Vec2(24.0f), Vec2(0.0f), "GlyphCheck");
  // Hidden to begin with; LanguageRowMark shows it once the row turns out to be the current
  // language.
  check->SetActive(false);
  // Holds the row's language index, which LanguageRowMark reads from the same object, so the two
  // components must stay together.
  item->AddComponent<ButtonLanguage>();
  auto* button = item->AddComponent<Button>();
  // The row is its own target, so a press reaches the ButtonLanguage beside the button.
  button->AddOnClick(item, "ClickButton");
  button->colors.pressed = Vec4(0.8f, 0.8f, 0.86f, 1.0f);
  item->AddComponent<LanguageRowMark>()->check = check;
  list->contentList = content;
  return dialog;
}

// One line of the settings dialog: its label on the left, at row `row` from the top.
Text* SettingLabel(GameObject* panel, const char* name, int row) {
  // Rows are 60 apart and start 112 below the top: row 0 lies at -112, row 5 at -412 and row 8 at
  // -592. SettingValue uses the same formula, so a change to one must be made in the other to keep
  // labels and values level.
  Text* label = Label(panel, name, kTop, Vec2(200.0f, 48.0f), Vec2(-92.0f, -112.0f - 60.0f * static_cast<float>(row)), 20);
  label->alignment = UiAnchor::middleLeft;
  AddShadow(*label, Vec2(1.0f, -1.5f));
  return label;
}

// The value of a line: a button on the right showing the value, calling `method` of the dialog.
Text* SettingValue(GameObject* panel, GameObject* dialog, const char* name, int row, const char* method, Vec4 colour) {
  // A null method makes a line that just shows its value: the button gets no target and an empty
  // method name, and is then disabled.
  Button* button = ButtonTo(panel, name, kTop, Vec2(150.0f, 48.0f), Vec2(108.0f, -112.0f - 60.0f * static_cast<float>(row)),
                            method != nullptr ? dialog : nullptr, method != nullptr ? method : "", colour);
  if (method == nullptr) button->SetInteractable(false);
  // Values that can be pressed are in ink; the locked one is in paper, which also brings the
  // outline that Caption adds for that colour.
  return Caption(button, Vec2(130.0f, 38.0f), Vec2(0.0f, 2.0f), 22, method != nullptr ? palette::kInk : palette::kPaper);
}

// The settings dialog: a line per setting (language with its flag, music, sound, effect level,
// the sky effect shown only, the sensitivity slider, the rivals' source, world bending, location
// services), then the
// privacy policy and quit buttons.
GameObject* SettingsDialog(GameObject* dialogs, GameObject* bending) {
  GameObject* settings = Dialog(dialogs, "MesSetting", Vec2(440.0f, 720.0f), palette::kSky);
  auto* dialog = settings->AddComponent<MessageSetting>();
  // The bending object lives under the camera, outside this dialog, so it is built first and
  // passed in for the settings to switch.
  dialog->curvedWorld = bending;
  GameObject* panel = settings->FindChild("Panel");
  dialog->textTitle = Title(panel, "TextTitle", 300.0f, 32);
  CloseButton(panel, settings, settings, "ButtonCloseMessage");

  dialog->textLanguage = SettingLabel(panel, "TextLanguage", 0);
  // Built by hand instead of through SettingValue because it holds a flag beside its caption. Its
  // -112 is row 0 of the common spacing and must move with it.
  Button* language = ButtonTo(panel, "ButtonLanguage", kTop, Vec2(150.0f, 48.0f), Vec2(108.0f, -112.0f), settings,
                              "ButtonLanguageClick", palette::kGrape);
  dialog->iconFlag = Picture(language->gameObject(), "Flag", kLeft, Vec2(44.0f, 30.0f), Vec2(34.0f, 2.0f), "FlagEN");
  const auto flags = FlagSprites();
  dialog->flagSprites.assign(flags.begin(), flags.end());
  dialog->valueLanguage = Caption(language, Vec2(70.0f, 38.0f), Vec2(30.0f, 2.0f), 22);
  dialog->textBGMusic = SettingLabel(panel, "TextBGMusic", 1);
  dialog->valueVolumeBG = SettingValue(panel, settings, "ButtonVolumeBG", 1, "ButtonVolumeBGClick", palette::kMint);
  dialog->textAGMusic = SettingLabel(panel, "TextAGMusic", 2);
  dialog->valueVolumeAT = SettingValue(panel, settings, "ButtonVolumeAT", 2, "ButtonVolumeATClick", palette::kMint);
  dialog->textLevelEffect = SettingLabel(panel, "TextLevelEffect", 3);
  dialog->valueReducedEffect = SettingValue(panel, settings, "ButtonReducedEffects", 3, "ButtonReducedEffects", palette::kSun);
  dialog->textSkyEffect = SettingLabel(panel, "TextSkyEffect", 4);
  // The one line without a method, so its value can be read but not pressed.
  dialog->valueSkyEffect = SettingValue(panel, settings, "ValueSkyEffect", 4, nullptr, palette::kPanelDeep);
  dialog->textSensitivity = SettingLabel(panel, "TextSensitivity", 5);
  // -412 is row 5 of the common spacing, -112 - 60 * 5, written out because the slider does not go
  // through SettingValue.
  GameObject* track = Rect(panel, "SliderSensitivity", kTop, Vec2(150.0f, 16.0f), Vec2(108.0f, -412.0f));
  AddImage(*track, Vec4(0.05f, 0.07f, 0.18f, 1.0f), "BarBack")->raycastTarget = true;
  auto* slider = track->AddComponent<Slider>();
  GameObject* fill = Fill(track, "Fill");
  AddImage(*fill, palette::kSky, "BarBack");
  GameObject* handle = Rect(track, "Handle", kLeft, Vec2(30.0f));
  handle->GetComponent<RectTransform>()->sizeDelta = Vec2(30.0f, 14.0f);
  AddImage(*handle, palette::kPaper, "Circle");
  slider->fillRect = fill->GetComponent<RectTransform>();
  slider->handleRect = handle->GetComponent<RectTransform>();
  // The slider passes its value, so it uses a listener instead of a call by name. The listener
  // keeps a plain pointer to the dialog component, which holds because the slider sits below the
  // object that carries that component.
  slider->valueListeners.AddListener([dialog](float value) { dialog->SliderSensitivity(value); });
  dialog->sliderSensitivity = slider;
  dialog->textCompetitor = SettingLabel(panel, "TextCompetitor", 6);
  dialog->valueCountryEnemy = SettingValue(panel, settings, "ButtonCountryEnemy", 6, "ButtonCountryEnemy", palette::kSky);
  dialog->textCurvedWorld = SettingLabel(panel, "TextCurvedWorld", 7);
  dialog->valueCurvedWorld = SettingValue(panel, settings, "ButtonCurvedWorld", 7, "ButtonCurvedWorld", palette::kMint);
  dialog->textLocation = SettingLabel(panel, "TextLocation", 8);
  dialog->valueLocation = SettingValue(panel, settings, "ButtonLocation", 8, "ButtonLocation", palette::kMint);

  Button* privacy = ButtonTo(panel, "ButtonPrivacyPolicy", kBottom, Vec2(190.0f, 58.0f), Vec2(-100.0f, 50.0f), settings,
                             "ButtonPrivacyPolicy", palette::kGrape);
  dialog->textButtonPrivacyPolicy = Caption(privacy, Vec2(170.0f, 44.0f), Vec2(0.0f, 2.0f), 20);
  Button* quit = ButtonTo(panel, "ButtonQuitGame", kBottom, Vec2(190.0f, 58.0f), Vec2(100.0f, 50.0f), settings,
                          "ButtonQuitGame", palette::kCoral);
  dialog->textButtonQuitGame = Caption(quit, Vec2(170.0f, 44.0f), Vec2(0.0f, 2.0f), 20);
  return settings;
}

// The object that carries the world bending, on the camera: the bend drifts within small limits
// while the runner plays; the settings switch it off and on.
GameObject* BuildCurvedWorld(GameObject& camera) {
  GameObject* object = GameObject::Create("CurvedWorld", &camera);
  auto* curved = object->AddComponent<CurvedController>();
  // The sideways bend may go equally far to either side, while the vertical one stays negative,
  // between -0.0012 and -0.0003, and so does not pass through flat.
  curved->minXBend = -0.0012f;
  curved->maxXBend = 0.0012f;
  curved->minYBend = -0.0012f;
  curved->maxYBend = -0.0003f;
  // Equal limits leave the bias a single permitted value, 0, although it is given the same drift
  // speed as the bend.
  curved->minXBias = curved->maxXBias = 0.0f;
  curved->minYBias = curved->maxYBias = 0.0f;
  const Vec2 drift(-0.000004f, 0.000004f);  // per physics step, times the game speed
  // One range serves the four speeds. At a game speed of 1 the fastest drift needs 0.0024 /
  // 0.000004 = 600 steps to cross the whole sideways range, and 225 to cross the vertical one.
  curved->speedXBend = curved->speedYBend = curved->speedXBias = curved->speedYBias = drift;
  return object;
}

// The countdown number: it shows 3, 2, 1 and then resumes, one step a second on unscaled time.
// The number is big and outlined, over a soft glow.
GameObject* CountdownNumberTemplate() {
  GameObject* number = GameObject::CreateTemplate("EffectCount");
  number->AddComponent<RectTransform>()->Place(kMiddle, Vec2(200.0f, 200.0f));
  AddImage(*number, Vec4(1.0f, 0.85f, 0.3f, 0.5f), "Glow");
  // Sits on the same object as the animator whose clip calls UpdateValueCount by name.
  auto* count = number->AddComponent<UpdateCountTime>();
  Text* digits = Label(number, "Number", kMiddle, Vec2(180.0f, 170.0f), Vec2(0.0f), 130, palette::kSun);
  AddOutline(*digits, 4.0f);
  count->myText = digits;
  auto* animator = number->AddComponent<Animator>();
  // The clip holds its last pose instead of looping, so the count runs through once.
  auto clip = std::make_shared<AnimationClip>("CountDown", 3.0f, WrapMode::clampForever);
  // The passes start at 0, 1 and 2 seconds. In each the number shrinks from 1.4 to its normal size
  // within 0.4 seconds, and the event follows at the end of that second, so the events fall at 1,
  // 2 and 3. A longer count needs the clip length and this limit changed together.
  for (float t = 0.0f; t < 3.0f; t += 1.0f) {
    clip->AddCurve("", CurveProperty::localScale, {Keyframe(t, Vec3(1.4f, 1.4f, 1.0f)), Keyframe(t + 0.4f, Vec3(1.0f))});
    clip->AddEvent(t + 1.0f, "UpdateValueCount");
  }
  animator->AddState("CountDown", clip, 1.0f, true);
  return number;
}

}  // namespace

// The dialogs of the page, each hidden until opened.
void BuildDialogs(PageMainGame& page, GameObject& canvas, GameObject* camera) {
  // The order of building is the order of siblings, and later ones are drawn over earlier ones:
  // settings come after the pause dialog that opens them, and the language list comes after
  // settings.
  GameObject* dialogs = Fill(&canvas, "Dialogs");

  GameObject* saveMe = Dialog(dialogs, "MesSaveMeBox", Vec2(380.0f, 380.0f), palette::kMint);
  GameObject* savePanel = saveMe->FindChild("Panel");
  auto* offer = saveMe->AddComponent<MessageSaveMe>();
  // This button is on the dialog's root, not on its panel, so a press that lands on the root
  // itself goes to PanelOutsideClick.
  saveMe->AddComponent<Button>()->AddOnClick(saveMe, "PanelOutsideClick");
  offer->textSaveMe = Title(savePanel, "TextSaveMe", 300.0f, 36);
  // A dark disc of the ring's size and place, created first so that it lies behind and shows
  // through where the ring has run down.
  AddImage(*Rect(savePanel, "CooldownBack", kMiddle, Vec2(150.0f), Vec2(0.0f, 30.0f)), palette::kPanelDeep, "Circle");
  GameObject* cooldown = Rect(savePanel, "IconCooldown", kMiddle, Vec2(150.0f), Vec2(0.0f, 30.0f));
  Image* ring = AddImage(*cooldown, palette::kMint, "Ring");
  // A radial fill lets the ring empty by angle; the offer gets the image itself, so it can change
  // the filled share as time passes.
  ring->fillMethod = FillMethod::radial360;
  ring->fillOrigin = 2;  // from the top, like a clock
  offer->iconCooldown = ring;
  Picture(savePanel, "IconKey", kMiddle, Vec2(84.0f), Vec2(0.0f, 30.0f), "IconKey");
  Button* revive = ButtonTo(savePanel, "ButtonSaveMe", kBottom, Vec2(220.0f, 70.0f), Vec2(0.0f, 62.0f), saveMe,
                            "ButtonSaveMeClick", palette::kSun);
  Picture(revive->gameObject(), "IconKey", kLeft, Vec2(46.0f), Vec2(44.0f, 2.0f), "IconKey");
  // Shifted 24 to the right of the centre to clear the key picture at the button's left.
  offer->textKey = Caption(revive, Vec2(120.0f, 50.0f), Vec2(24.0f, 2.0f), 34, palette::kInk);
  GameObject* owned = Rect(savePanel, "Owned", kTopRight, Vec2(96.0f, 32.0f), Vec2(-64.0f, -98.0f));
  AddImage(*owned, kDarkPill, "Pill");
  Picture(owned, "IconKey", kLeft, Vec2(28.0f), Vec2(16.0f, 0.0f), "IconKey");
  // A child of the panel, not of the pill it appears on. Both are anchored at the top right at
  // height -98, so moving the pill means moving this label as well.
  offer->totalTextKey = Label(savePanel, "TotalTextKey", kTopRight, Vec2(60.0f, 30.0f), Vec2(-48.0f, -98.0f), 18);
  offer->textButUpVideo = Label(savePanel, "TextButUpVideo", kBottom, Vec2(300.0f, 20.0f), Vec2(0.0f, 14.0f), 13,
                                 Vec4(1.0f, 1.0f, 1.0f, 0.45f));  // the share button's caption, shown disabled
  // Get() reads the page's reference at this moment, so butShareVideo must be set before the
  // dialogs are built; a later change would not reach the offer. The pause dialog takes it the
  // same way.
  offer->butShareVideo = page.butShareVideo.Get();
  Modules::mesSaveMeBox = saveMe;

  GameObject* buyKeys = Dialog(dialogs, "MesNotEnoughKey", Vec2(380.0f, 320.0f), palette::kSun);
  buyKeys->AddComponent<MessageBuyKeys>();
  GameObject* buyPanel = buyKeys->FindChild("Panel");
  // The texts of this dialog are kept in the page's fields rather than in MessageBuyKeys, so the
  // page can fill them in.
  page.textNeedKeys = Title(buyPanel, "TextNeedKeys", 330.0f, 28);
  Picture(buyPanel, "IconKey", kMiddle, Vec2(64.0f), Vec2(-50.0f, 20.0f), "IconKey");
  page.textTotalKeySave = Label(buyPanel, "TextTotalKeySave", kMiddle, Vec2(120.0f, 50.0f), Vec2(30.0f, 20.0f), 36,
                                palette::kSun);
  AddOutline(*page.textTotalKeySave, 2.0f);
  // The two buttons are 160 wide and centred at -88 and 88, which leaves a gap of 16 between them.
  Button* apply = ButtonTo(buyPanel, "ButtonApply", kBottom, Vec2(160.0f, 64.0f), Vec2(-88.0f, 54.0f), buyKeys,
                           "ButtonApply", palette::kMint);
  Picture(apply->gameObject(), "Glyph", kLeft, Vec2(30.0f), Vec2(26.0f, 2.0f), "GlyphCheck", palette::kInk);
  page.textButApply = Caption(apply, Vec2(110.0f, 50.0f), Vec2(16.0f, 2.0f), 24, palette::kInk);
  Button* cancel = ButtonTo(buyPanel, "ButtonCancel", kBottom, Vec2(160.0f, 64.0f), Vec2(88.0f, 54.0f), buyKeys,
                            "ButtonCancel", palette::kCoral);
  Picture(cancel->gameObject(), "Glyph", kLeft, Vec2(28.0f), Vec2(26.0f, 2.0f), "GlyphClose");
  page.textButCancel = Caption(cancel, Vec2(110.0f, 50.0f), Vec2(16.0f, 2.0f), 24);
  Modules::mesNotEnoughKey = buyKeys;

  GameObject* gift = Dialog(dialogs, "BonusFirstBox", Vec2(400.0f, 440.0f), palette::kCoral);
  gift->AddComponent<MessageBonusFirst>();
  GameObject* giftPanel = gift->FindChild("Panel");
  page.textTitleBonusFirst = Title(giftPanel, "TextTitle", 330.0f, 34);
  AddImage(*Rect(giftPanel, "Burst", kMiddle, Vec2(220.0f), Vec2(0.0f, 70.0f)), Vec4(1.0f, 0.85f, 0.35f, 0.45f),
           "Burst");
  // The pulse is on the gift alone; the burst behind it at the same centre keeps its size.
  AddPulse(*Picture(giftPanel, "IconGift", kMiddle, Vec2(110.0f), Vec2(0.0f, 70.0f), "IconGift")->gameObject(), 1.4f,
           0.06f);
  page.textContentBonusFirst = Label(giftPanel, "TextContent", kMiddle, Vec2(340.0f, 110.0f), Vec2(0.0f, -50.0f), 22);
  AddShadow(*page.textContentBonusFirst, Vec2(1.0f, -1.5f));
  Button* take = ButtonTo(giftPanel, "ButtonClose", kBottom, Vec2(220.0f, 66.0f), Vec2(0.0f, 56.0f), gift,
                          "ButtonCloseBox", palette::kSun);
  page.textButtonBonusFirst = Caption(take, Vec2(200.0f, 50.0f), Vec2(0.0f, 2.0f), 26, palette::kInk);
  Modules::bonusFirstBox = gift;

  GameObject* pause = Dialog(dialogs, "MesPauseGame", Vec2(360.0f, 400.0f), palette::kSky);
  auto* pauseDialog = pause->AddComponent<MessagePauseGame>();
  GameObject* pausePanel = pause->FindChild("Panel");
  Picture(pausePanel, "GlyphPause", kTop, Vec2(40.0f), Vec2(0.0f, -40.0f), "GlyphPause");
  // Resuming goes through the dialog's own close method, so there is no separate resume call to
  // keep in step.
  Button* resume = ButtonTo(pausePanel, "ButtonResume", kMiddle, Vec2(230.0f, 80.0f), Vec2(0.0f, 70.0f), pause,
                            "ButtonCloseClick", palette::kMint);
  Label(resume->gameObject(), "Text", kMiddle, Vec2(200.0f, 50.0f), Vec2(0.0f), 30, palette::kInk);
  Picture(resume->gameObject(), "Glyph", kMiddle, Vec2(46.0f), Vec2(0.0f, 3.0f), "GlyphPlay", palette::kInk);
  // The target is the camera object, not the pause dialog, because the method called here is not
  // the dialog's.
  Button* setting = ButtonTo(pausePanel, "ButtonSetting", kMiddle, Vec2(230.0f, 62.0f), Vec2(0.0f, -18.0f), camera,
                             "ButtonSettingClick");
  Picture(setting->gameObject(), "Icon", kLeft, Vec2(40.0f), Vec2(30.0f, 2.0f), "IconSettings");
  pauseDialog->textSetting = Caption(setting, Vec2(160.0f, 44.0f), Vec2(18.0f, 2.0f), 24);
  Button* home = ButtonTo(pausePanel, "ButtonHome", kMiddle, Vec2(230.0f, 62.0f), Vec2(0.0f, -94.0f), pause,
                          "ButtonHomeClick", palette::kCoral);
  // A second call on the same button, added after ButtonHomeClick: the dialog handles the press,
  // and the camera object is asked to reset the game. Both are needed, so replacing the button's
  // call must keep the pair.
  home->AddOnClick(camera, "ResetGame");
  Picture(home->gameObject(), "Icon", kLeft, Vec2(32.0f), Vec2(30.0f, 2.0f), "GlyphBack");
  pauseDialog->textGoHome = Caption(home, Vec2(160.0f, 44.0f), Vec2(18.0f, 2.0f), 24);
  pauseDialog->textButUpVideo = Label(pausePanel, "TextButUpVideo", kBottom, Vec2(300.0f, 20.0f), Vec2(0.0f, 14.0f), 13,
                                      Vec4(1.0f, 1.0f, 1.0f, 0.45f));
  pauseDialog->butShareVideo = page.butShareVideo.Get();
  // Made with Fill rather than Dialog, since it needs no panel or close button; that is why it is
  // switched off by hand below.
  GameObject* countdown = Fill(dialogs, "MesCountTime");
  AddImage(*countdown, Vec4(0.0f, 0.0f, 0.0f, 0.3f), "Vignette");
  auto* count = countdown->AddComponent<MessageTimeCount>();
  count->textStartIn = Label(countdown, "TextStartIn", kMiddle, Vec2(400.0f, 50.0f), Vec2(0.0f, 130.0f), 34);
  AddOutline(*count->textStartIn, 2.0f);
  countdown->SetActive(false);
  pauseDialog->countTimeResume = countdown;
  // A template kept aside from the dialogs' own tree; the pause dialog holds it together with the
  // overlay it belongs to.
  pauseDialog->effectCount = CountdownNumberTemplate();
  page.mesPauseGame = pause;
  page.mesCountTime = countdown;

  GameObject* rate = Dialog(dialogs, "RateBox", Vec2(380.0f, 360.0f), palette::kSun);
  auto* rateDialog = rate->AddComponent<MessageRate>();
  GameObject* ratePanel = rate->FindChild("Panel");
  rateDialog->textTitle = Title(ratePanel, "TextTitle", 280.0f, 32);
  GameObject* stars = Rect(ratePanel, "Stars", kTop, Vec2(300.0f, 56.0f), Vec2(0.0f, -110.0f));
  AddImage(*Rect(stars, "Glow", kMiddle, Vec2(340.0f, 110.0f)), Vec4(1.0f, 0.85f, 0.3f, 0.3f), "Glow");
  // The centres are 60 apart, from -120 to 120. The middle star, i == 2, is 60 wide instead of 50
  // and sits 4 higher; its edge at 30 still clears its neighbour's at 35.
  for (int i = 0; i < 5; ++i) {
    Image* star = Picture(stars, "Star" + std::to_string(i + 1), kMiddle, Vec2(i == 2 ? 60.0f : 50.0f),
                          Vec2(-120.0f + 60.0f * static_cast<float>(i), i == 2 ? 4.0f : 0.0f), "IconStar");
    // The first pulse value grows with the index, 1.6, 1.75, 1.9, 2.05 and 2.2, so the stars drift
    // out of step instead of beating together.
    AddPulse(*star->gameObject(), 1.6f + 0.15f * static_cast<float>(i), 0.08f);
  }
  // Added after the stars, so it glints on top of the middle one's upper right corner.
  Picture(stars, "Sparkle", kMiddle, Vec2(28.0f), Vec2(22.0f, 26.0f), "Sparkle");
  rateDialog->textNote = Label(ratePanel, "TextNote", kMiddle, Vec2(330.0f, 90.0f), Vec2(0.0f, -10.0f), 20);
  AddShadow(*rateDialog->textNote, Vec2(1.0f, -1.5f));
  Button* rateNow = ButtonTo(ratePanel, "ButtonRate", kBottom, Vec2(220.0f, 64.0f), Vec2(0.0f, 54.0f), rate,
                             "ButtonRateClick", palette::kSun);
  rateDialog->textButton = Caption(rateNow, Vec2(200.0f, 50.0f), Vec2(0.0f, 2.0f), 24, palette::kInk);
  CloseButton(ratePanel, rate, rate, "ButtonCloseClick");
  page.rateBox = rate;

  // The bending object is created while the argument is evaluated, before the dialog that refers
  // to it. The camera is dereferenced here, so it must not be null.
  page.mesSetting = SettingsDialog(dialogs, BuildCurvedWorld(*camera));
  BuildMissionDialogs(page, *dialogs, *camera);

  // Dialogs whose pages come later: present, hidden, and counted by the open-dialog check. Each
  // shows its title and icon already.
  using Tables = localisation::AllLanguages;
  // One row per dialog. The pointer to the reference lets a single loop fill fields of the page
  // and of Modules alike, and the pointer to a member names a text in the language tables without
  // choosing a language yet.
  struct Later {
    const char* name;
    PageMainGame::ObjectRef* ref;  // the page's own field, or Modules' for a dialog others read
    const localisation::Message Tables::*title;  // none: the page writes it
    const char* icon;
    Vec4 accent;
  };
  const Later later[] = {
      {"NetworkBox", &page.networkBox, &Tables::menuOnline, "IconOnline", palette::kSky},
      {"RoomBox", &page.roomBox, &Tables::menuOnline, "IconOnline", palette::kSky},
      {"FindOpponentsBox", &page.findOpponentsBox, nullptr, "IconOnline", palette::kGrape},
      {"ResultOnlineBox", &Modules::resultOnlineBox, nullptr, "IconTrophy", palette::kSun}};
  for (const Later& entry : later) {
    GameObject* dialog = Dialog(dialogs, entry.name, Vec2(400.0f, 520.0f), entry.accent);
    GameObject* panel = dialog->FindChild("Panel");
    // Rows without a title get no label here; FindOpponentsBox receives its own at the end of this
    // method.
    if (entry.title != nullptr)
      localisation::Localise(*Title(panel, "TextTitle", 300.0f, 30), entry.title);
    AddImage(*Rect(panel, "Burst", kTop, Vec2(200.0f), Vec2(0.0f, -170.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.18f), "Burst");
    Picture(panel, "Icon", kTop, Vec2(110.0f), Vec2(0.0f, -170.0f), entry.icon);
    // No close method is named here, unlike for the dialogs whose component has one of its own.
    CloseButton(panel, dialog);
    *entry.ref = dialog;
  }
  page.shareFBBox = ShareDialog(dialogs);
  page.inviteFBBox = InviteDialog(dialogs);
  // The page's counter labels are read here, so they must exist before this method runs, as must
  // those for the keys below.
  page.getSkisBox = GetSkisDialog(dialogs, page.textTotalSkis.Get());
  page.getKeysBox = GetKeysDialog(dialogs, page.textTotalKeys.Get());
  page.listLanguageBox = LanguageListDialog(dialogs);
  // Links between dialogs are made last, once both ends exist: settings were built before the
  // language list. The component is used without a check, so SettingsDialog must keep adding
  // MessageSetting to the object it returns.
  page.mesSetting->GetComponent<MessageSetting>()->listLanguages = page.listLanguageBox.Get();
  page.mesPauseGame->GetComponent<MessagePauseGame>()->settingsDialog = page.mesSetting.Get();
  // Must come after the loop, which is what sets findOpponentsBox.
  page.textFindOpponents = Title(page.findOpponentsBox->FindChild("Panel"), "TextFindOpponents", 300.0f, 28);
}

}  // namespace content::main_page
