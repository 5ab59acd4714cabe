/*
 * Lays out two offer dialogs and a login code screen, and connects the login screen to the
 * Facebook controller. Both offers share one layout routine, which hands its labels back so that a
 * message component, chosen by type, can be attached to the same dialog; click handlers are named
 * as strings, so they must match methods of that component. The network step runs last: it needs
 * the results page with its PageAchievement, takes the friends list template from there, and
 * throws ContentError when either is absent.
 */
#include "content/SocialScenes.h"

#include <string>

#include "content/MainPageParts.h"
#include "content/SceneWidgets.h"
#include "platform/Button.h"
#include "platform/ContentError.h"
#include "platform/Text.h"
#include "state/Modules.h"
#include "ui/online/FacebookController.h"
#include "ui/online/PageAchievement.h"
#include "ui/online/SocialDialogs.h"

namespace content {

using namespace platform;
using namespace widgets;
using namespace content::main_page;

namespace {

// Carries the labels from Offer to Attach, because the component that will fill them in is added
// only after the layout exists.
struct OfferParts {
  GameObject* dialog;
  Text* title;
  Text* note;
  Text* button;
};

// An offer: the title, the icon over a burst, the note, the action button and the close button,
// whose clicks go to the dialog's own component.
OfferParts Offer(GameObject* dialogs, const char* name, const char* icon, Vec4 accent, const char* action) {
  GameObject* dialog = Dialog(dialogs, name, Vec2(400.0f, 520.0f), accent);
  GameObject* panel = dialog->FindChild("Panel");
  Text* title = Label(panel, "TextTitle", kTop, Vec2(300.0f, 50.0f), Vec2(0.0f, -40.0f), 30);
  AddOutline(*title, 2.0f);
  // The burst and the icon share one anchor and offset. The burst is made first, so the icon, a
  // later sibling, draws over it.
  AddImage(*Rect(panel, "Burst", kTop, Vec2(200.0f), Vec2(0.0f, -170.0f)), Vec4(1.0f, 1.0f, 1.0f, 0.18f), "Burst");
  Picture(panel, "Icon", kTop, Vec2(110.0f), Vec2(0.0f, -170.0f), icon);
  Text* note = Label(panel, "TextNote", kMiddle, Vec2(330.0f, 100.0f), Vec2(0.0f, -50.0f), 20);
  AddShadow(*note, Vec2(1.0f, -1.5f));
  Button* go = ButtonTo(panel, "ButtonAction", kBottom, Vec2(230.0f, 64.0f), Vec2(0.0f, 60.0f), dialog, action, accent);
  Text* caption = Label(go->gameObject(), "Text", kMiddle, Vec2(210.0f, 50.0f), Vec2(0.0f, 2.0f), 24);
  AddOutline(*caption, 1.5f);
  CloseButton(panel, dialog, dialog, "ButtonCloseClick");
  return {dialog, title, note, caption};
}

// Accepts any component type with textTitle, textNote and textButton. The compiler checks those
// fields, but not the click handler's name, which Offer received as plain text.
template <class Message>
void Attach(OfferParts parts) {
  auto* message = parts.dialog->AddComponent<Message>();
  message->textTitle = parts.title;
  message->textNote = parts.note;
  message->textButton = parts.button;
}

// The login code screen: where to go, the code in large letters, the waiting line and cancel.
GameObject* LoginDialog(GameObject* parent) {
  GameObject* dialog = Dialog(parent, "LoginFBBox", Vec2(440.0f, 560.0f), palette::kSky);
  GameObject* panel = dialog->FindChild("Panel");
  auto* login = dialog->AddComponent<MessageLoginFB>();
  login->textTitle = Label(panel, "TextTitle", kTop, Vec2(380.0f, 50.0f), Vec2(0.0f, -40.0f), 28);
  AddOutline(*login->textTitle, 2.0f);
  login->textVisit = Label(panel, "TextVisit", kTop, Vec2(380.0f, 56.0f), Vec2(0.0f, -112.0f), 20);
  GameObject* addressBack = Rect(panel, "AddressBack", kTop, Vec2(390.0f, 56.0f), Vec2(0.0f, -176.0f));
  AddImage(*addressBack, kDarkPill, "Pill");
  login->textAddress = Label(addressBack, "TextAddress", kMiddle, Vec2(370.0f, 44.0f), Vec2(0.0f), 26, palette::kSun);
  login->textEnter = Label(panel, "TextEnter", kTop, Vec2(380.0f, 40.0f), Vec2(0.0f, -236.0f), 20);
  GameObject* codeBack = Rect(panel, "CodeBack", kTop, Vec2(340.0f, 96.0f), Vec2(0.0f, -310.0f));
  AddImage(*codeBack, palette::kPaper, "PanelRound");
  login->textCode = Label(codeBack, "TextCode", kMiddle, Vec2(320.0f, 84.0f), Vec2(0.0f), 60, palette::kInk);
  // Best fit lets the text size follow the box, so the code is not tied to size 60.
  login->textCode->bestFit = true;
  login->textWaiting = Label(panel, "TextWaiting", kTop, Vec2(380.0f, 30.0f), Vec2(0.0f, -384.0f), 16, palette::kMint);
  Button* cancel = ButtonTo(panel, "ButtonCancel", kBottom, Vec2(220.0f, 60.0f), Vec2(0.0f, 54.0f), dialog,
                            "ButtonCancelClick", palette::kCoral);
  login->textButton = Label(cancel->gameObject(), "Text", kMiddle, Vec2(200.0f, 46.0f), Vec2(0.0f, 2.0f), 24);
  AddOutline(*login->textButton, 1.5f);
  return dialog;
}

}  // namespace

// The handler name and the Message type belong together: change one and the other must follow, or
// the action button finds no method.
GameObject* ShareDialog(GameObject* dialogs) {
  OfferParts parts = Offer(dialogs, "ShareFBBox", "IconShare", palette::kSky, "ButtonShareClick");
  Attach<MessageShareFB>(parts);
  return parts.dialog;
}

GameObject* InviteDialog(GameObject* dialogs) {
  OfferParts parts = Offer(dialogs, "InviteFBBox", "IconInvite", palette::kMint, "ButtonInviteClick");
  Attach<MessageInviteFB>(parts);
  return parts.dialog;
}

// The page checks come before anything is created, so a throw leaves no new controller or dialog
// behind.
void BuildSocialNetwork() {
  GameObject* results = Modules::containAchievement.Get();
  if (results == nullptr) throw ContentError("the social network needs the results page");
  GameObject* camera = results->FindDescendant("MainCamera");
  // A missing camera and a camera without the component both end in the error below.
  auto* page = camera != nullptr ? camera->GetComponent<PageAchievement>() : nullptr;
  if (page == nullptr) throw ContentError("the results page has no PageAchievement");
  GameObject* object = Modules::facebookController.Get();
  FacebookController* controller = object != nullptr ? object->GetComponent<FacebookController>() : nullptr;
  // An existing controller is kept. Its list template and login box are still set anew, since both
  // belong to the pages just built.
  if (controller == nullptr) controller = GameObject::Create("FacebookController")->AddComponent<FacebookController>();
  controller->panelListFriend = page->listTempFriend;
  // Over every page (the canvas's last child), so that it shows wherever a login starts.
  controller->loginBox = LoginDialog(results->parent() != nullptr ? results->parent() : results);
}

}  // namespace content
