// How the fields of Modules are declared. Each role header lists its fields once, in an X-macro
// of (type, name, program-start value, meaning); this header turns such a list into inline
// variables, and the reset and the by-name registry expand the very same lists, so a field's
// declaration, its reset and its registry entry cannot drift apart.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "platform/AudioClip.h"
#include "platform/AudioSource.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Text.h"

namespace Modules {

// Short names for the field types, so that the lists read like tables.
using platform::SpriteRef;
using platform::Vec2;
using platform::Vec4;
using StringList = std::vector<std::string>;
using FloatList = std::vector<float>;
using SpriteList = std::vector<platform::SpriteRef>;
using ObjectRef = platform::Ref<platform::GameObject>;
using ObjectRefList = std::vector<ObjectRef>;
using TextRef = platform::Ref<platform::Text>;
using ImageRef = platform::Ref<platform::Image>;
using AudioSourceRef = platform::Ref<platform::AudioSource>;
using AudioSourceList = std::vector<AudioSourceRef>;
using AudioClipRef = platform::AudioClipPtr;

// The role of a field: which header holds it.
enum class FieldRole { progress, settings, run, tunables, addresses, social, resources, scene };

// What the return to the main page does with a field of the current run.
enum class RunReset {
  restored,  // put back to its program-start value
  kept,      // left as it is
  byOwner,   // reset by the feature that owns it (the tutorial, missions, challenges)
};

namespace detail {

// The program-start value of a scene reference is an empty reference labelled with the field's
// name, so that a content error names the field.
struct Labelled {
  explicit constexpr Labelled(int /*tag*/) {}  // never made from {}, which means an empty value
};
inline constexpr Labelled labelled{0};

template <class T>
constexpr T Initial(std::type_identity_t<T> value, const char* /*name*/) {
  return value;
}
template <class T>
T Initial(Labelled, const char* name) {
  return T(name);
}

}  // namespace detail
}  // namespace Modules

// X-macro expansions shared by the role headers. `meaning` is the field's comment.
#define TRUNDELO_MODULES_DECLARE(type, name, initial, meaning) \
  inline type name = ::Modules::detail::Initial<type>(initial, #name);
#define TRUNDELO_MODULES_DECLARE_RUN(type, name, initial, reset, meaning) \
  TRUNDELO_MODULES_DECLARE(type, name, initial, meaning)
