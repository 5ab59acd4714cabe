// One entry of the character page's lists: pressing it tells the page which character or board
// it stands for and highlights it; a normal entry darkens its thumbnail.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Sprite.h"

class ChangeImageClick : public platform::ComponentT<ChangeImageClick> {
 public:
  const char* TypeName() const override { return "ChangeImageClick"; }
  static void RegisterMethods(platform::MethodTable& table);

  std::string codeObject;  // the code of the character or board
  platform::SpriteRef spriteFrontButton, spriteOriginButton;
  platform::Vec4 colorFontButton{1.0f}, colorOriginButton{1.0f};

  // A by-name call of `nameFunction` with the code on the main camera's components (where the
  // page lives), then the highlight.
  void ButtonClick(const std::string& nameFunction);
  // The highlighted look: the thumbnail (first child) lit on the default layer, a board spinning.
  void OpenImageFront();
  // The normal look: the thumbnail on the night layer, a board's spin stopped where it is.
  void CloseImageFront();

 private:
  void Look(const platform::SpriteRef& sprite, platform::Vec4 colour);
};
