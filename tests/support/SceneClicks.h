// Presses and reads of named scene objects for tests that drive the shipped pages.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/Button.h"
#include "platform/GameObject.h"
#include "platform/Text.h"

namespace testing_support {

// Presses the button of the active object of that name (a failed assertion when there is none).
inline void Click(const std::string& name) {
  platform::GameObject* object = platform::GameObject::Find(name);
  ASSERT_NE(object, nullptr) << name;
  ASSERT_TRUE(object->GetComponent<platform::Button>()->Click()) << name;
}

// The text of the active object of that name, or what is missing.
inline std::string TextOf(const std::string& name) {
  platform::GameObject* object = platform::GameObject::Find(name);
  if (object == nullptr) return "(not shown)";
  const auto* text = object->GetComponent<platform::Text>();
  return text != nullptr ? text->text() : "(no text)";
}

}  // namespace testing_support
