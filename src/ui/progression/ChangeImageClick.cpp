/*
 * Switches a list entry between its highlighted and normal looks. A press first sends the entry's
 * code to the main camera by name, then highlights the entry; both looks go through Look for the
 * button and then treat the first child as the thumbnail. Nothing here resets the other entries,
 * so that takes a CloseImageFront call on them.
 */
#include "ui/progression/ChangeImageClick.h"

#include "platform/Camera.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/MethodRegistry.h"
#include "state/ModulesHelpers.h"
#include "world/cosmetic/Rotators.h"

using platform::GameObject;

void ChangeImageClick::RegisterMethods(platform::MethodTable& table) {
  table.Add("ButtonClick", &ChangeImageClick::ButtonClick);
  table.Add("OpenImageFront", &ChangeImageClick::OpenImageFront);
  table.Add("CloseImageFront", &ChangeImageClick::CloseImageFront);
}

void ChangeImageClick::ButtonClick(const std::string& nameFunction) {
  if (platform::Camera* camera = platform::Camera::Main()) camera->gameObject()->SendMessage(nameFunction, codeObject);
  OpenImageFront();
}

void ChangeImageClick::Look(const platform::SpriteRef& sprite, platform::Vec4 colour) {
  if (auto* image = gameObject()->GetComponent<platform::Image>()) {
    // An unset sprite keeps the current picture; the colour is applied either way.
    if (sprite) image->sprite = sprite;
    image->SetColor(colour);
  }
}

void ChangeImageClick::OpenImageFront() {
  Look(spriteFrontButton, colorFontButton);
  // An entry without a thumbnail gets just the button's look.
  if (gameObject()->children().empty()) return;
  GameObject& thumbnail = *gameObject()->children().front();
  Modules::SetLayer(thumbnail, "Default", true);
  if (auto* spin = thumbnail.GetComponent<RotateZModels>()) spin->StartRotate();
}

void ChangeImageClick::CloseImageFront() {
  Look(spriteOriginButton, colorOriginButton);
  if (gameObject()->children().empty()) return;
  GameObject& thumbnail = *gameObject()->children().front();
  Modules::SetLayer(thumbnail, "VOD-Night", true);
  if (auto* spin = thumbnail.GetComponent<RotateZModels>()) spin->startStatus = false;
}
