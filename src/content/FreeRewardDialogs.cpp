// The free-reward dialogs: the title, the reward's icon over a burst, the note, the waiting bar
// with its status, the watch button (enabled while the bar is full) and the close button.
#include "content/FreeRewardDialogs.h"

#include <string>

#include "content/MainPageParts.h"
#include "content/SceneWidgets.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "ui/progression/ButtonStatus.h"
#include "ui/progression/CooldownReward.h"

namespace content::main_page {

using namespace platform;
using namespace widgets;

namespace {

// Builds one reward dialog and wires its widgets into a Cooldown component placed on the dialog's
// root object. The two public functions instantiate it with their own component type, so that type
// must offer every field assigned here. Widgets hang under the panel, while both buttons are given
// the dialog root, where the component sits, and a handler name.
template <class Cooldown>
GameObject* FreeRewardDialog(GameObject* dialogs, const char* name, const char* icon, Vec4 accent, Text* counter) {
  GameObject* dialog = Dialog(dialogs, name, Vec2(400.0f, 520.0f), accent);
  GameObject* panel = dialog->FindChild("Panel");
  auto* cooldown = dialog->AddComponent<Cooldown>();
  cooldown->messageBox = dialog;
  cooldown->textNumMenu = counter;
  cooldown->textTitle = Label(panel, "TextTitle", kTop, Vec2(300.0f, 50.0f), Vec2(0.0f, -40.0f), 30);
  AddOutline(*cooldown->textTitle, 2.0f);
  // Burst and icon share anchor and offset, so the 110-unit icon sits centred in the 200-unit
  // burst; move both together.
  AddImage(*Rect(panel, "Burst", kTop, Vec2(200.0f), Vec2(0.0f, -170.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.18f), "Burst");
  Picture(panel, "Icon", kTop, Vec2(110.0f), Vec2(0.0f, -170.0f), icon);
  cooldown->textInfo = Label(panel, "TextInfo", kMiddle, Vec2(330.0f, 70.0f), Vec2(0.0f, -40.0f), 18);
  GameObject* bar = Rect(panel, "Progress", kMiddle, Vec2(300.0f, 22.0f), Vec2(0.0f, -100.0f));
  AddImage(*bar, Vec4(0.03f, 0.05f, 0.16f, 0.8f), "BarBack");
  // The fill is 296 by 18 inside a 300 by 22 back, which leaves a 2-unit rim on each side.
  cooldown->runProgress = AddFillBar(*Rect(bar, "Fill", kMiddle, Vec2(296.0f, 18.0f)), palette::kMint);
  cooldown->textStatus = Label(panel, "TextStatus", kMiddle, Vec2(300.0f, 30.0f), Vec2(0.0f, -134.0f), 20, palette::kSun);
  // The handler is passed as a string, so the compiler does not check it against Cooldown's
  // methods.
  Button* view = ButtonTo(panel, "ButtonViewAds", kBottom, Vec2(220.0f, 60.0f), Vec2(0.0f, 56.0f), dialog,
                          "ButtonViewAdsClick", palette::kMint);
  Picture(view->gameObject(), "Glyph", kMiddle, Vec2(34.0f), Vec2(0.0f), "GlyphPlay");
  auto* look = view->gameObject()->AddComponent<ButtonStatus>();
  look->myBackground = view->gameObject()->GetComponent<Image>();
  // The lookup is by name and its result is used unchecked, so the "Glyph" picture must already
  // exist.
  look->myIcon = view->gameObject()->FindChild("Glyph")->GetComponent<Image>();
  look->enableColorBackground = palette::kMint;
  look->disableColorBackground = Vec4(0.42f, 0.45f, 0.55f, 1.0f);
  look->disableColorText = Vec4(0.78f, 0.8f, 0.86f, 1.0f);
  // Comes after the images and colours are assigned, so the button starts out disabled with its
  // look complete.
  look->Disable();
  cooldown->buttonView = view->gameObject();
  CloseButton(panel, dialog, dialog, "ButtonCloseClick");
  return dialog;
}

}  // namespace

GameObject* GetKeysDialog(GameObject* dialogs, Text* counter) {
  // The accent reaches only the dialog frame; the bar and watch button stay mint here too.
  return FreeRewardDialog<CooldownKey>(dialogs, "GetKeysBox", "IconKey", palette::kGrape, counter);
}

GameObject* GetSkisDialog(GameObject* dialogs, Text* counter) {
  return FreeRewardDialog<CooldownSkis>(dialogs, "GetSkisBox", "IconHoverboard", palette::kMint, counter);
}

}  // namespace content::main_page
