/*
 * Applies a button's look in one pass, with the icon sharing the text's colour.
 */
#include "ui/progression/ButtonStatus.h"

#include "platform/Button.h"
#include "platform/GameObject.h"

void ButtonStatus::Apply(bool interactable, platform::Vec4 background, platform::Vec4 foreground) {
  if (auto* button = gameObject()->GetComponent<platform::Button>()) button->SetInteractable(interactable);
  // Used without a test, so myBackground must be set.
  myBackground->SetColor(background);
  if (platform::Text* text = myText.Get()) text->SetColor(foreground);
  if (platform::Image* icon = myIcon.Get()) icon->SetColor(foreground);
}
