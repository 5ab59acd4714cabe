// The character content reader: the input is one model file (a binary glTF), read as the only
// model of a character folder, with its game data, bones, meshes and clips validated.
#include "FuzzSupport.h"
#include "content/CharacterContentValidator.h"

namespace {

fuzz::ScratchCleanup cleanup;

const std::filesystem::path& Characters() {
  static const std::filesystem::path folder = fuzz::ScratchFolder() / "characters";
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteFile(Characters() / "M.glb", fuzz::Text(data, size));
  content::ReadCharacterContent(Characters());
  return 0;
}
