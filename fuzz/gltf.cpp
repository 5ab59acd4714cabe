// Models dropped into content/characters: any bytes are read into a model and built into objects,
// or refused with a content error, never more.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/ContentError.h"
#include "platform/Engine.h"
#include "platform/GltfModel.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static platform::Engine engine;
  try {
    const platform::GltfModel model = platform::ReadGltf(std::as_bytes(std::span(data, size)));
    platform::GameObject* root = platform::GameObject::CreateTemplate("Fuzz");
    platform::BuildGltfObjects(model, *root);
    platform::GameObject::DestroyImmediate(root);
  } catch (const platform::ContentError&) {
  }
  return 0;
}
