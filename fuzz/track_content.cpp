// The track content reader. The input is a segment file, read with a fixed scenes.json listing
// it; or scenes.json, the line "#SEGMENTS#" and a segment file (scenes.json must list
// "segments/a.json" to reach it).
#include "FuzzSupport.h"
#include "content/TrackContentValidator.h"

namespace {

constexpr std::string_view kSeparator = "\n#SEGMENTS#\n";
constexpr std::string_view kScenes = R"({"scheduler": {"listIndexScenesNormal": [0, 1], "listIndexScenesBonus": [1]},
 "segmentFiles": ["segments/a.json"],
 "scenes": [{"name": "one", "codes": ["A00"]}, {"name": "two", "codes": ["A00"]}]})";

fuzz::ScratchCleanup cleanup;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input = fuzz::Text(data, size);
  const std::size_t split = input.find(kSeparator);
  const std::filesystem::path& folder = fuzz::ScratchFolder();
  if (split == std::string_view::npos) {
    fuzz::WriteFile(folder / "scenes.json", kScenes);
    fuzz::WriteFile(folder / "segments/a.json", input);
  } else {
    fuzz::WriteFile(folder / "scenes.json", input.substr(0, split));
    fuzz::WriteFile(folder / "segments/a.json", input.substr(split + kSeparator.size()));
  }
  content::ReadTrackContent(folder);
  return 0;
}
