// The character content reader: the input is one model file, read beside a clip folder "clips/X"
// holding one small clip ("XIdle").
#include "FuzzSupport.h"
#include "content/CharacterContentValidator.h"

namespace {

fuzz::ScratchCleanup cleanup;

const std::filesystem::path& Characters() {
  static const std::filesystem::path folder = [] {
    std::filesystem::path path = fuzz::ScratchFolder() / "characters";
    fuzz::WriteFile(path / "clips/X/XIdle.json",
                    R"({"name": "XIdle", "wrap": "loop", "curves": [{"path": "hips", "property": "localPosition",
                        "keys": [{"t": 0, "v": [0, 1, 0]}, {"t": 1, "v": [0, 1.1, 0]}]}]})");
    return path;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::WriteFile(Characters() / "M.json", fuzz::Text(data, size));
  content::ReadCharacterContent(Characters());
  return 0;
}
